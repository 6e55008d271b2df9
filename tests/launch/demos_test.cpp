#include "launch/demos.h"
#include "support/temp_folders.h"

#include <gtest/gtest.h>

using namespace launch;
using testsupport::TempFolder;

TEST(DemoNames, StoreNameRule) {
    struct Case {
        const char* answer;
        const char* stored;
    };
    const Case cases[] = {
        {"mydemo", "mydemo.dmo"}, {"MyDemo.DMO", "MyDemo.DMO"},     {"x.dmo.bak", "x.dmo.bak"},
        {"run.Dmo", "run.Dmo"},   {"boss fight", "boss fight.dmo"}, {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(demoStoreName(QString::fromLatin1(c.answer)), QLatin1String(c.stored))
            << c.answer;
}

TEST(DemoNames, NamesThatWouldLeaveTheLibraryAreRefused) {
    for (const char* bad : {"../evil.dmo", "sub/x.dmo", "..\\x.dmo", "C:x.dmo", "..", " "})
        EXPECT_FALSE(isUsableDemoName(QString::fromLatin1(bad))) << bad;
    for (const char* good : {"mydemo.dmo", "x.dmo.bak", "..dmo", "boss fight.dmo"})
        EXPECT_TRUE(isUsableDemoName(QString::fromLatin1(good))) << good;
}

TEST(DemoLists, LibraryEntriesFollowNoneAndIncludeFolders) {
    TempFolder t;
    t.write("Game/demos/b.DMO", "b");
    t.write("Game/demos/a.dmo", "a");
    t.write("Game/demos/notes.txt", "");
    t.makeFolder("Game/demos/folder.dmo");

    EXPECT_EQ(demoListItems(t.file("Game")), QStringList({"None", "a.dmo", "b.DMO", "folder.dmo"}));
    EXPECT_EQ(demoListItems(t.file("NoGame")), QStringList{"None"}) << "no library is no error";
}

TEST(DemoLists, StoredSelectionsStopAtTheFirstBadValue) {
    struct Case {
        QStringList stored;
        int items;
        QList<int> selected;
    };
    const Case cases[] = {
        {{"1", "0", "2"}, 3, {1, 0, 2}}, {{" 2 ", "-1", "0"}, 3, {2, -1, 0}},
        {{"1", "5", "0"}, 3, {1}}, // past the library: this list and the next stay unselected
        {{"", "1", "1"}, 3, {}},   // missing value
        {{"0", "x", "1"}, 3, {0}}, // not a number
        {{"0", "0", "-2"}, 3, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(demoListSelections(c.stored, c.items), c.selected)
            << c.stored.join(',').toStdString();
}

namespace {

struct DemoFolders {
    TempFolder t;
    QString game = t.makeFolder("Game");
    QString back = t.makeFolder("Back");
    QStringList missing;
    QStringList notRemoved;

    std::array<DemoInstall, 3> install(std::array<DemoChoice, 3> choices) {
        return installDemos(
            game, back, choices, [this](const CopyFailure& c) { missing << c.source; }, notRemoved);
    }
};

DemoChoice none() {
    return {0, "None"};
}
DemoChoice unselected() {
    return {-1, ""};
}

} // namespace

TEST(DemoInstall, ChosenDemosGoInAndTheGamesOwnAreKeptFirst) {
    DemoFolders f;
    f.t.write("Game/demos/Alpha.dmo", "alpha");
    f.t.write("Game/demos/beta.dmo", "beta");
    f.t.write("Game/DEMO1.DMO", "own 1");

    const auto result =
        f.install({DemoChoice{1, " Alpha.dmo "}, DemoChoice{2, "beta.dmo"}, unselected()});

    EXPECT_EQ(result,
              (std::array{DemoInstall::Installed, DemoInstall::Installed, DemoInstall::Unchanged}));
    EXPECT_EQ(f.t.read("Game/DEMO1.DMO"), "alpha");
    EXPECT_EQ(f.t.read("Game/demo2.dmo"), "beta");
    EXPECT_EQ(f.t.read("Back/demo1.dmo"), "own 1");
    EXPECT_FALSE(f.t.has("Back/demo2.dmo")) << "the game had no demo2.dmo of its own";
    EXPECT_TRUE(f.missing.isEmpty());

    // Later launches never take an installed or recorded demo for the game's own.
    f.t.write("Game/demo2.dmo", "recorded");
    f.install({DemoChoice{2, "beta.dmo"}, DemoChoice{1, "Alpha.dmo"}, unselected()});
    EXPECT_EQ(f.t.read("Back/demo1.dmo"), "own 1");
    EXPECT_FALSE(f.t.has("Back/demo2.dmo"));
    EXPECT_EQ(f.t.read("Game/demo2.dmo"), "alpha");
}

TEST(DemoInstall, NoneGivesBackTheGamesOwnDemoOrDeletesOnlyWhenThereIsNone) {
    DemoFolders f;
    f.t.write("Game/demos/x.dmo", "x");
    f.t.write("Game/demo1.dmo", "own 1");
    f.t.write("Game/demo3.dmo", "own 3");
    f.t.write("Back/demo3.dmo", "kept earlier");

    // First launch: library demos over all three.
    f.install({DemoChoice{1, "x.dmo"}, DemoChoice{1, "x.dmo"}, DemoChoice{1, "x.dmo"}});
    EXPECT_EQ(f.t.read("Back/demo1.dmo"), "own 1");
    EXPECT_EQ(f.t.read("Back/demo3.dmo"), "kept earlier") << "a kept copy is never replaced";

    const auto result = f.install({none(), none(), none()});

    EXPECT_EQ(result,
              (std::array{DemoInstall::Restored, DemoInstall::Removed, DemoInstall::Restored}));
    EXPECT_EQ(f.t.read("Game/demo1.dmo"), "own 1");
    EXPECT_FALSE(f.t.has("Game/demo2.dmo"));
    EXPECT_EQ(f.t.read("Game/demo3.dmo"), "kept earlier");
    EXPECT_TRUE(f.notRemoved.isEmpty());
}

TEST(DemoInstall, NothingHappensForUnselectedListsFoldersOrVanishedDemos) {
    DemoFolders f;
    f.t.makeFolder("Game/demos/folder.dmo");
    f.t.write("Game/demo1.dmo", "d1");
    f.t.write("Game/demo2.dmo", "d2");
    f.t.write("Game/demo3.dmo", "d3");

    const auto result =
        f.install({DemoChoice{1, "folder.dmo"}, unselected(), DemoChoice{2, "deleted since.dmo"}});

    EXPECT_EQ(result,
              (std::array{DemoInstall::Unchanged, DemoInstall::Unchanged, DemoInstall::Unchanged}));
    EXPECT_EQ(f.t.read("Game/demo1.dmo"), "d1");
    EXPECT_EQ(f.t.read("Game/demo2.dmo"), "d2");
    EXPECT_EQ(f.t.read("Game/demo3.dmo"), "d3");
    EXPECT_TRUE(f.missing.isEmpty());
}

TEST(DemoInstall, AGameDemoThatCannotBeKeptIsLeftAlone) {
    DemoFolders f;
    f.t.write("Game/demos/x.dmo", "x");
    f.t.write("Game/demo1.dmo", "own 1");
    f.t.makeFolder("Back/demo1.dmo"); // blocks the copy into Back

    const auto result = f.install({DemoChoice{1, "x.dmo"}, none(), none()});

    EXPECT_EQ(result[0], DemoInstall::NotKept);
    EXPECT_EQ(f.t.read("Game/demo1.dmo"), "own 1");
    EXPECT_FALSE(f.t.has("Back/" + keptDemosNoteName()));
}
