/*
 * Checks the demo library's naming and listing rules and how chosen demos go into the game's three
 * slots. The install tests run installDemos through a fixture that holds one LaunchFiles record,
 * so a demo displaced from its slot can be given back when undo ends the launch. Position in the
 * arrays decides the slot: entry 0 is demo1.dmo, entry 2 is demo3.dmo. Failures gather in two
 * lists that are not cleared between installs.
 */
#include "launch/demos.h"
#include "support/temp_folders.h"

#include <gtest/gtest.h>

using namespace launch;
using testsupport::TempFolder;

// A ".dmo" in any letter case anywhere in the name is enough to leave it alone, which is why
// "x.dmo.bak" gains nothing while "mydemo" becomes "mydemo.dmo".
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

// Both kinds of slash, a drive colon, ".." and a name of blanks are refused. "..dmo" is an
// ordinary file name despite its two dots, so refusing all leading dots would be too strict.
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

// With 3 items, {"1", "5", "0"} gives {1}: 5 is past the library, and the 0 after it is dropped
// though valid by itself. -1 stands for no selection and passes, while -2 ends the list.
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

// Members are initialised in the order they stand: game needs the temp folder, and files needs
// both.
struct DemoFolders {
    TempFolder t;
    QString game = t.makeFolder("Game");
    LaunchFiles files{game, t.file("Back/Launch")};
    QStringList missing;
    QStringList notRemoved;

    std::array<DemoInstall, 3> install(std::array<DemoChoice, 3> choices) {
        return installDemos(
            game, files, choices, [this](const CopyFailure& c) { missing << c.reason; },
            notRemoved);
    }
    // The launch is over: what it put in goes, what it displaced comes back.
    void launchEnds() { EXPECT_TRUE(files.undo().isEmpty()); }
};

DemoChoice none() {
    return {0, "None"};
}
DemoChoice unselected() {
    return {-1, ""};
}
// The same index serves for any library demo because the text picks the file: two names with index
// 1 install two different demos.
DemoChoice library(const char* name) {
    return {1, name};
}

} // namespace

TEST(DemoInstall, ChosenDemosGoInForTheGameAndThePlayersOwnComeBackAfter) {
    DemoFolders f;
    f.t.write("Game/demos/Alpha.dmo", "alpha");
    f.t.write("Game/demos/beta.dmo", "beta");
    f.t.write("Game/DEMO1.DMO", "own 1");

    const auto result = f.install({library(" Alpha.dmo "), library("beta.dmo"), unselected()});

    EXPECT_EQ(result,
              (std::array{DemoInstall::Installed, DemoInstall::Installed, DemoInstall::Unchanged}));
    // An occupied slot keeps the player's spelling DEMO1.DMO, while the empty slot gets the
    // lower-case name.
    EXPECT_EQ(f.t.read("Game/DEMO1.DMO"), "alpha");
    EXPECT_EQ(f.t.read("Game/demo2.dmo"), "beta");
    EXPECT_TRUE(f.missing.isEmpty());

    f.launchEnds();
    EXPECT_EQ(f.t.read("Game/DEMO1.DMO"), "own 1");
    EXPECT_FALSE(f.t.has("Game/demo2.dmo")) << "the game had no demo2.dmo of its own";
}

// A demo the player puts into the game folder at any time (a recording made by running the
// game directly, a copied demo) is the player's: a launch with "None" or a library demo in its
// slot keeps it, and it is back once the launch is over.
TEST(DemoInstall, APlayersDemoThatAppearedAfterEarlierLaunchesIsKeptAndComesBack) {
    DemoFolders f;
    f.t.write("Game/demos/x.dmo", "x");
    f.install({none(), none(), library("x.dmo")});
    f.launchEnds();
    ASSERT_FALSE(f.t.has("Game/demo1.dmo"));

    f.t.write("Game/demo1.dmo", "recorded outside the program");
    f.t.write("Game/DEMO3.DMO", "copied in by the player");
    for (const DemoChoice& choice : {none(), library("x.dmo")}) {
        SCOPED_TRACE(choice.text.toStdString());
        // Slot 1 takes both kinds of choice in turn; slot 3 has None each time, so its demo must
        // be gone during the game and back after it.
        const auto result = f.install({choice, unselected(), none()});
        EXPECT_EQ(result[0], choice.index == 0 ? DemoInstall::Removed : DemoInstall::Installed);
        EXPECT_EQ(result[2], DemoInstall::Removed);
        EXPECT_EQ(f.t.has("Game/demo1.dmo"), choice.index != 0);
        EXPECT_FALSE(f.t.has("Game/demo3.dmo"));

        f.launchEnds();
        EXPECT_EQ(f.t.read("Game/demo1.dmo"), "recorded outside the program");
        EXPECT_EQ(f.t.read("Game/DEMO3.DMO"), "copied in by the player");
    }
    EXPECT_TRUE(f.notRemoved.isEmpty());
    EXPECT_TRUE(f.missing.isEmpty());
}

TEST(DemoInstall, NothingHappensForUnselectedListsFoldersOrVanishedDemos) {
    DemoFolders f;
    f.t.makeFolder("Game/demos/folder.dmo");
    f.t.write("Game/demo1.dmo", "d1");
    f.t.write("Game/demo2.dmo", "d2");
    f.t.write("Game/demo3.dmo", "d3");

    // A folder can appear in the list and a listed file can be deleted later, so both must end as
    // Unchanged with no failure reported and nothing recorded.
    const auto result =
        f.install({library("folder.dmo"), unselected(), library("deleted since.dmo")});

    EXPECT_EQ(result,
              (std::array{DemoInstall::Unchanged, DemoInstall::Unchanged, DemoInstall::Unchanged}));
    EXPECT_EQ(f.t.read("Game/demo1.dmo"), "d1");
    EXPECT_EQ(f.t.read("Game/demo2.dmo"), "d2");
    EXPECT_EQ(f.t.read("Game/demo3.dmo"), "d3");
    EXPECT_TRUE(f.missing.isEmpty());
    EXPECT_TRUE(f.files.installed().isEmpty());
}

TEST(DemoInstall, APlayersDemoThatCannotBeKeptIsLeftAlone) {
    DemoFolders f;
    f.t.write("Game/demos/x.dmo", "x");
    f.t.write("Game/demo1.dmo", "own 1");
    f.t.write("Game/demo2.dmo", "own 2");
    // With a file in the place of Back, the record folder Back/Launch cannot be created, so
    // nothing displaced could be kept.
    f.t.write("Back", "a file where the record folder should be");

    const auto result = f.install({library("x.dmo"), none(), unselected()});

    EXPECT_EQ(result[0], DemoInstall::NotInstalled);
    EXPECT_EQ(result[1], DemoInstall::NotRemoved);
    EXPECT_EQ(f.t.read("Game/demo1.dmo"), "own 1");
    EXPECT_EQ(f.t.read("Game/demo2.dmo"), "own 2");
    // One entry each: the failed copy is reported through the callback, the failed removal through
    // notRemoved.
    EXPECT_EQ(f.missing.size(), 1);
    EXPECT_EQ(f.notRemoved.size(), 1);
}
