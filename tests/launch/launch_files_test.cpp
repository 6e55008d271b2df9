#include "launch/launch_files.h"
#include "platform/dosfs.h"
#include "support/file_size_limit.h"
#include "support/huge_file.h"
#include "support/peak_memory.h"
#include "support/temp_folders.h"

#include <gtest/gtest.h>

using namespace launch;
using testsupport::TempFolder;

namespace {

struct GameAndRecord {
    TempFolder t;
    QString game = t.makeFolder("Game");
    QString source = t.makeFolder("Maps");
    LaunchFiles files{game, t.file("Back/Launch")};
    QList<CopyFailure> failures;

    bool install(const char* sourceName, const QByteArray& bytes, const char* target) {
        t.write(QStringLiteral("Maps/") + sourceName, bytes);
        return files.copy(source + "/" + sourceName, game + "/" + target,
                          [this](const CopyFailure& f) { failures << f; });
    }
    QStringList gameFiles() const { return platform::dosfs::list(game); }
};

} // namespace

TEST(LaunchFiles, UndoTakesOutWhatLaunchesPutThereAndGivesBackWhatTheyDisplaced) {
    GameAndRecord f;
    f.t.write("Game/DETHTOLL.MID", "the player's tune");
    f.t.write("Game/TILES000.ART", "the player's art");
    f.t.write("Game/SONG.MID", "the player's other tune");
    f.t.write("Game/e1l1.map", "the player's level");

    ASSERT_TRUE(f.install("CITY.MID", "map tune", "dethtoll.mid"));
    ASSERT_TRUE(f.install("CITY.00A", "map art 0", "tiles000.art"));
    ASSERT_TRUE(f.install("CITY.01A", "map art 1", "tiles001.art"));
    ASSERT_TRUE(f.install("CITY.MAP", "a level", "E1L1.MAP"));
    // A second launch before any clean-up: the player's file is still the one kept.
    ASSERT_TRUE(f.install("TOWN.00A", "town art 0", "tiles000.art"));
    EXPECT_EQ(f.t.read("Game/DETHTOLL.MID"), "map tune");
    EXPECT_EQ(f.t.read("Game/TILES000.ART"), "town art 0");
    EXPECT_EQ(f.t.read("Game/e1l1.map"), "a level") << "under the name the player gave it";
    EXPECT_EQ(f.files.installed(),
              QStringList({"DETHTOLL.MID", "TILES000.ART", "tiles001.art", "e1l1.map"}));

    EXPECT_TRUE(f.files.undo({kTileFiles}).isEmpty());
    EXPECT_EQ(f.t.read("Game/TILES000.ART"), "the player's art");
    EXPECT_EQ(f.t.read("Game/DETHTOLL.MID"), "map tune") << "only what the patterns name";

    EXPECT_TRUE(f.files.undo().isEmpty());
    EXPECT_EQ(f.gameFiles(), QStringList({"DETHTOLL.MID", "e1l1.map", "SONG.MID", "TILES000.ART"}));
    EXPECT_EQ(f.t.read("Game/DETHTOLL.MID"), "the player's tune");
    EXPECT_EQ(f.t.read("Game/e1l1.map"), "the player's level");
    EXPECT_EQ(f.t.read("Game/SONG.MID"), "the player's other tune");
    EXPECT_TRUE(f.files.installed().isEmpty());
    EXPECT_TRUE(f.failures.isEmpty());
}

TEST(LaunchFiles, AFileChangedSinceTheLaunchIsNotTheLaunchsToRemove) {
    GameAndRecord f;
    ASSERT_TRUE(f.install("CITY.MID", "map tune", "dethtoll.mid"));
    f.t.write("Game/dethtoll.mid", "put there by the player after the game");

    EXPECT_TRUE(f.files.undo().isEmpty());
    EXPECT_EQ(f.t.read("Game/dethtoll.mid"), "put there by the player after the game");
    EXPECT_TRUE(f.files.installed().isEmpty());
}

// The game wrote the file anew while it ran (a demo it recorded): that stays, and the player's
// own file it displaced stays kept to come back after a later launch, never dropped.
TEST(LaunchFiles, AFileTheGameWroteStaysAndThePlayersOwnIsNotLost) {
    GameAndRecord f;
    f.t.write("Game/demo1.dmo", "the player's demo");
    QString error;
    ASSERT_TRUE(f.files.remove(f.game + "/demo1.dmo", &error)) << error.toStdString();
    EXPECT_FALSE(f.t.has("Game/demo1.dmo"));
    f.t.write("Game/DEMO1.DMO", "recorded in this game");

    EXPECT_TRUE(f.files.undo().isEmpty());
    EXPECT_EQ(f.t.read("Game/DEMO1.DMO"), "recorded in this game");
    EXPECT_EQ(f.files.displaced(), QStringList{"demo1.dmo"});

    // A later launch takes that recording out for its game; afterwards the player's is back.
    ASSERT_TRUE(f.files.remove(f.game + "/demo1.dmo", &error));
    EXPECT_TRUE(f.files.undo().isEmpty());
    EXPECT_EQ(f.gameFiles(), QStringList{"demo1.dmo"});
    EXPECT_EQ(f.t.read("Game/demo1.dmo"), "the player's demo");
    EXPECT_TRUE(f.files.installed().isEmpty());
}

// However a launch ends, the player's files it displaced come back; what it added where the
// player had nothing stays unless its name is asked for.
TEST(LaunchFiles, GivingBackDisplacedFilesLeavesWhatDisplacedNothing) {
    GameAndRecord f;
    f.t.write("Game/DETHTOLL.MID", "the player's tune");
    ASSERT_TRUE(f.install("CITY.MID", "map tune", "dethtoll.mid"));
    ASSERT_TRUE(f.install("OTHER.MID", "added tune", "E1L2.MID"));
    ASSERT_TRUE(f.install("T.ART", "map tiles", "TILES005.ART"));

    EXPECT_TRUE(f.files.giveBackDisplaced({"TILES???.ART"}).isEmpty());
    EXPECT_EQ(f.t.read("Game/DETHTOLL.MID"), "the player's tune");
    EXPECT_EQ(f.t.read("Game/E1L2.MID"), "added tune");
    EXPECT_FALSE(f.t.has("Game/TILES005.ART"));
    EXPECT_EQ(f.files.installed(), QStringList{"E1L2.MID"});
    EXPECT_TRUE(f.files.displaced().isEmpty());
}

TEST(LaunchFiles, APlayersFileThatCannotBeKeptIsNotReplaced) {
    GameAndRecord f;
    f.t.write("Back", "a file where the record folder should be");
    f.t.write("Game/TILES003.ART", "the player's art");

    EXPECT_FALSE(f.install("CITY.03A", "map art", "tiles003.art"));
    EXPECT_EQ(f.t.read("Game/TILES003.ART"), "the player's art");
    ASSERT_EQ(f.failures.size(), 1);
    EXPECT_TRUE(f.failures[0].reason.contains("could not be kept"))
        << f.failures[0].reason.toStdString();

    // Nor is a file installed that the record cannot name.
    EXPECT_FALSE(f.install("CITY.04A", "map art", "tiles004.art"));
    EXPECT_FALSE(f.t.has("Game/tiles004.art"));
}

// A program that works on the game folder's file itself (the map editor) keeps the player's
// file first; afterwards its copy leaves whatever it then holds and the player's comes back.
TEST(LaunchFiles, AFileWorkedOnInPlaceGivesThePlayersFileBack) {
    struct Case {
        const char* what;
        bool installed; // a copy was put over the player's file, else it was worked on as it was
    };
    for (const Case c : {Case{"copied over", true}, Case{"worked on in place", false}}) {
        SCOPED_TRACE(c.what);
        GameAndRecord f;
        f.t.write("Game/NAME.MAP", "the player's map");
        if (c.installed)
            ASSERT_TRUE(f.install("name.map", "the map to edit", "name.map"));
        else
            ASSERT_TRUE(f.files.keep(f.game + "/name.map", {}));
        EXPECT_TRUE(f.files.keep(f.game + "/NAME.MAP", {})) << "kept once only";
        f.t.write("Game/NAME.MAP", "edited");

        EXPECT_TRUE(f.files.takeBack("name.map").isEmpty());
        EXPECT_EQ(f.t.read("Game/NAME.MAP"), "the player's map");
        EXPECT_EQ(f.gameFiles(), QStringList{"NAME.MAP"});
        EXPECT_TRUE(f.files.installed().isEmpty());
        EXPECT_TRUE(f.failures.isEmpty());
    }

    GameAndRecord f;
    EXPECT_TRUE(f.files.keep(f.game + "/NEW.MAP", {})) << "nothing of the player's to keep";
    f.t.write("Game/NEW.MAP", "made by the editor");
    EXPECT_TRUE(f.files.takeBack("NEW.MAP").isEmpty());
    EXPECT_TRUE(f.t.has("Game/NEW.MAP")) << "not known to be the program's";
}

// A large file goes in piece by piece, its record taken without holding it whole; a disk that
// fills up during the copy leaves the game folder's own file as it was.
TEST(LaunchFiles, ALargeFileCostsOnePieceOfMemoryAndAFullDiskKeepsThePlayersFile) {
    GameAndRecord f;
    f.t.write("Game/TILES000.ART", "the player's art");
    ASSERT_TRUE(testsupport::makeHuge(f.source + "/HUGE.00A", qint64(512) << 20));
    const qint64 peakBefore = testsupport::peakMemoryBytes();
    bool copied = true;
    {
        const testsupport::FileSizeLimit limit(1 << 20);
        copied = f.files.copy(f.source + "/HUGE.00A", f.game + "/tiles000.art",
                              [&f](const CopyFailure& failure) { f.failures << failure; });
    }
    EXPECT_FALSE(copied);
    EXPECT_EQ(f.failures.size(), 1);
    EXPECT_LT(testsupport::peakMemoryBytes() - peakBefore, 64 << 20);
    EXPECT_EQ(f.t.read("Game/TILES000.ART"), "the player's art");
}
