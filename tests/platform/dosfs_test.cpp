#include "platform/dosfs.h"
#include "support/temp_folders.h"

#include <gtest/gtest.h>

using namespace platform;
using testsupport::TempFolder;

TEST(Dosfs, WildcardsIgnoreCase)
{
    struct Case { const char* name; const char* pattern; bool match; };
    const Case cases[] = {
        {"song.mid", "*.MID", true},   {"SONG.MID", "*.mid", true}, {"song.midi", "*.MID", false},
        {"README", "*.*", true},       {"E1L1.MAP", "E?L1.map", true}, {"E1L10.MAP", "E?L1.MAP", false},
        {"demo1.dmo", "demo?.dmo", true}, {"GAME", "GAME.*", true},  {"x.con", "*.CON", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dosfs::matches(QString::fromLatin1(c.name), QString::fromLatin1(c.pattern)), c.match)
            << c.name << " ~ " << c.pattern;
}

TEST(Dosfs, NamesResolveIgnoringCaseOnReadWriteCopyDeleteAndList)
{
    TempFolder t;
    t.write("Game/duke3d.cfg", "old");
    t.write("Game/Music/song.MID", "m");
    const QString game = t.file("GAME");

    EXPECT_EQ(dosfs::resolve(game + "/DUKE3D.CFG"), t.file("Game/duke3d.cfg"));
    EXPECT_EQ(*dosfs::readFile(game + "/Duke3d.Cfg"), QByteArray("old"));

    ASSERT_TRUE(dosfs::writeFile(game + "/DUKE3D.CFG", "new"));
    EXPECT_EQ(t.read("Game/duke3d.cfg"), QByteArray("new"));
    EXPECT_FALSE(t.has("Game/DUKE3D.CFG")) << "no twin file";

    ASSERT_TRUE(dosfs::copyFile(game + "/MUSIC/SONG.mid", game + "/E1L1.MID"));
    EXPECT_EQ(t.read("Game/E1L1.MID"), QByteArray("m"));
    EXPECT_EQ(dosfs::list(game, "*.mid"), QStringList{"E1L1.MID"});
    EXPECT_EQ(dosfs::list(game, "*", dosfs::Entries::Folders), QStringList{"Music"});

    EXPECT_TRUE(dosfs::removeFile(game + "/e1l1.mid"));
    EXPECT_FALSE(t.has("Game/E1L1.MID"));
    EXPECT_FALSE(dosfs::readFile(game + "/missing.cfg").has_value());
}
