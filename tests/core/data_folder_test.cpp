#include "core/data_folder.h"
#include "support/temp_folders.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace core;
using testsupport::TempFolder;

TEST(DataFolder, FirstStartCopiesWhatItLacksAndLaterStartsKeepThePlayersChanges) {
    TempFolder t;
    t.write("program/DN3Duser.con", "bundled user");
    t.write("program/EGame.con", "bundled game template");
    t.write("program/dat/PRESET1.DAT", "preset");
    t.write("program/demo/game/DUKE3D.CFG", "demo cfg");
    t.makeFolder("program/demo/sessions"); // empty folders come along
    t.write("program/Default.bvl", "a session kept by an older program folder");
    t.write("program/MapText.Txt", "only read");
    t.write("data/EGame.con", "the player's template");

    EXPECT_TRUE(prepareDataFolder(t.file("program"), t.file("data")).isEmpty());
    EXPECT_EQ(t.read("data/DN3Duser.con"), "bundled user");
    EXPECT_EQ(t.read("data/EGame.con"), "the player's template");
    EXPECT_EQ(t.read("data/dat/PRESET1.DAT"), "preset");
    EXPECT_EQ(t.read("data/demo/game/DUKE3D.CFG"), "demo cfg");
    EXPECT_TRUE(QFileInfo(t.file("data/demo/sessions")).isDir());
    EXPECT_EQ(t.read("data/Default.bvl"), "a session kept by an older program folder");
    EXPECT_FALSE(t.has("program/Default.bvl")) << "moved, not copied";
    EXPECT_FALSE(t.has("data/MapText.Txt")) << "read from the program folder";

    // A later start: what the player removed stays removed, a missing template comes back.
    ASSERT_TRUE(QFile::remove(t.file("data/demo/game/DUKE3D.CFG")));
    ASSERT_TRUE(QFile::remove(t.file("data/DN3Duser.con")));
    t.write("program/Default.bvl", "a newer one never replaces the player's");
    EXPECT_TRUE(prepareDataFolder(t.file("program"), t.file("data")).isEmpty());
    EXPECT_FALSE(t.has("data/demo/game/DUKE3D.CFG"));
    EXPECT_EQ(t.read("data/DN3Duser.con"), "bundled user");
    EXPECT_EQ(t.read("data/Default.bvl"), "a session kept by an older program folder");
}

TEST(DataFolder, ADataFolderThatCannotBeMadeIsReported) {
    TempFolder t;
    t.write("program/DN3Duser.con", "bundled user");
    t.write("data", "a file in the way");
    const QStringList failures = prepareDataFolder(t.file("program"), t.file("data"));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(t.file("data")));
}

TEST(DataFolder, FoldersInTheProgramFoldersDemoLeadToTheDataFoldersCopy) {
    const QString program = "/opt/bv/bin";
    const QString data = "/home/p/.local/share/Brennvale";
    const struct {
        QString path;
        QString expected;
    } cases[] = {
        {"/opt/bv/bin/demo", data + "/demo"},
        {"/opt/bv/bin/demo/game", data + "/demo/game"},
        {"/opt/bv/bin/demo/maps/DOCKS.MAP", data + "/demo/maps/DOCKS.MAP"},
        {"/opt/bv/bin/demo/game/", data + "/demo/game"},
        {"/opt/bv/bin/demonstration", "/opt/bv/bin/demonstration"},
        {"/opt/bv/bin/Pifs", "/opt/bv/bin/Pifs"},
        {"/home/p/duke3d", "/home/p/duke3d"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(relocatedDemoPath(c.path, program, data), c.expected) << c.path.toStdString();
    EXPECT_EQ(relocatedDemoPath("/opt/bv/bin/demo/game", program, program), "/opt/bv/bin/demo/game")
        << "one folder for both";
}
