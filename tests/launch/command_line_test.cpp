/*
 * Compares the text and file names a launch is built from with fixed tables: the game's switches
 * for single player and DukeMatch, the launcher file for each kind of launch, and the flags a run
 * path clears and then waits for. Blanks are compared exactly, because each switch carries its own
 * and the pieces are joined without a separator. The flag tests work on one path at a time: clear
 * its flags, see which of them hold the launch back, then name the ones still open.
 */
#include "launch/game_command_line.h"
#include "launch/pif_launcher.h"
#include "support/temp_folders.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace launch;

namespace {

SinglePlayerChoices plain() {
    SinglePlayerChoices c; // nothing ticked, nothing selected, "Monsters" ticked
    return c;
}

} // namespace

TEST(SinglePlayerCommandLine, SwitchesKeepTheirOwnBlanks) {
    struct Case {
        const char* what;
        SinglePlayerChoices choices;
        QString expected;
    };
    // Applies a row's change to a fresh copy of the plain choices, so each row states only what
    // differs and no row affects another.
    auto with = [](auto change) {
        SinglePlayerChoices c = plain();
        change(c);
        return c;
    };
    const Case cases[] = {
        {"nothing chosen", plain(), ""},
        {"warp", with([](auto& c) {
             // List positions start at 0 and the switches at 1: level index 10 becomes /L11 and
             // episode index 2 becomes /V3. The level comes first, and this pair has a blank on
             // both sides.
             c.warp = true;
             c.episodeIndex = 2;
             c.levelIndex = 10;
         }),
         " /L11 /V3 "},
        {"warp without a level", with([](auto& c) {
             // An episode without a level gives no warp switch at all, while the skill is still
             // written: index 0 becomes /s1.
             c.warp = true;
             c.episodeIndex = 0;
             c.skillIndex = 0;
         }),
         "/s1 "},
        {"warp lists set but box unticked", with([](auto& c) {
             c.episodeIndex = 0;
             c.levelIndex = 0;
         }),
         ""},
        {"skill", with([](auto& c) { c.skillIndex = 3; }), "/s4 "},
        {"record", with([](auto& c) { c.recordDemo = true; }), "/r "},
        {"no monsters", with([](auto& c) { c.monsters = false; }), "/m "},
        {"respawn none", with([](auto& c) { c.respawnIndex = 0; }), ""},
        {"respawn monsters", with([](auto& c) { c.respawnIndex = 1; }), "/T1 "},
        {"respawn items", with([](auto& c) { c.respawnIndex = 2; }), "/T0 "},
        {"respawn inventory", with([](auto& c) { c.respawnIndex = 3; }), "/T2 "},
        {"respawn all", with([](auto& c) { c.respawnIndex = 4; }), "/TX "},
        {"fake players as typed", with([](auto& c) {
             // The number is passed on as the text typed, with a blank in front as well as behind.
             c.fakePlayers = true;
             c.fakePlayersText = "7";
         }),
         " /q7 "},
        {"user map", with([](auto& c) {
             // This folder already ends in a slash and gets no second one; the row with everything
             // set uses "/m" without a slash, and there one is added.
             c.userMap = true;
             c.mapFolder = "/maps/";
             c.mapFile = "MY.MAP";
         }),
         "-map /maps/MY.MAP "},
        {"user map ticked, nothing selected", with([](auto& c) {
             c.userMap = true;
             c.mapFolder = "/maps";
         }),
         ""},
        {"everything in order", with([](auto& c) {
             // Fixes the order of all the switches. The two blanks before /q2 are the one that
             // ends /TX and the one that starts /q2.
             c.warp = true;
             c.episodeIndex = 0;
             c.levelIndex = 0;
             c.skillIndex = 2;
             c.recordDemo = true;
             c.monsters = false;
             c.respawnIndex = 4;
             c.fakePlayers = true;
             c.fakePlayersText = "2";
             c.userMap = true;
             c.mapFolder = "/m";
             c.mapFile = "A.MAP";
         }),
         " /L1 /V1 /s3 /r /m /TX  /q2 -map /m/A.MAP "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(singlePlayerCommandLine(c.choices), c.expected) << c.what;
}

TEST(SinglePlayerCommandLine, ExampleWithSettingsAndAddons) {
    SinglePlayerChoices c;
    c.warp = true;
    c.episodeIndex = 1;
    c.levelIndex = 2;
    c.skillIndex = 1;
    c.recordDemo = true;
    c.monsters = false;
    c.respawnIndex = 2;
    c.fakePlayers = true;
    c.fakePlayersText = "4";
    // The working script's switch is appended without a blank of its own; the one after /q4 keeps
    // the two apart.
    EXPECT_EQ(singlePlayerCommandLine(c) + kWorkingConSwitch,
              " /L3 /V2 /s2 /r /m /T0  /q4 /XDN3DGAME.CON");
}

TEST(DukeMatchCommandLine, OnlyTheMapSwitchInCapitals) {
    DukeMatchChoices c;
    EXPECT_EQ(dukeMatchCommandLine(c), "");
    c.userMap = true;
    EXPECT_EQ(dukeMatchCommandLine(c), "") << "no map selected";
    c.mapFolder = "/home/u/maps";
    c.mapFile = "dm1.map";
    EXPECT_EQ(dukeMatchCommandLine(c), "-MAP /home/u/maps/dm1.map ");
    // The folder and file are still set, so the empty result shows that the box alone decides.
    c.userMap = false;
    EXPECT_EQ(dukeMatchCommandLine(c), "");
}

TEST(PifLauncher, EachKindAndModeHasItsLauncher) {
    struct Case {
        LaunchKind kind;
        const char* dosBox;
        const char* msDosMode;
    };
    const Case cases[] = {
        {LaunchKind::SinglePlayerPlain, "spvdos.PIF", "sprdos.PIF"},
        {LaunchKind::SinglePlayerWithSettings, "spvDOS.PIF", "sprdos.PIF"},
        {LaunchKind::DukeMatch, "dmvdos.Pif", "dmrdos.Pif"},
        {LaunchKind::QuickLaunch, "spvDOS.PIF", "sprDOS.PIF"},
        {LaunchKind::MapListLaunch, "DUKESTARTVirtualDOS.PIF", "DUKESTARTRealDOS.PIF"},
        {LaunchKind::Build, "sbvDOS.Pif", "sbrDOS.Pif"},
    };
    QStringList used;
    for (const Case& c : cases) {
        EXPECT_EQ(PifLauncher(c.kind, true), c.dosBox);
        EXPECT_EQ(PifLauncher(c.kind, false), c.msDosMode);
        // Names that differ only in case count as one file, as with spvdos.PIF and spvDOS.PIF. The
        // twelve table entries therefore come down to eight.
        used << PifLauncher(c.kind, true).toLower() << PifLauncher(c.kind, false).toLower();
    }
    used.removeDuplicates();
    // The launchers the program ships in its Pifs folder.
    QStringList files = QDir(testsupport::builtProgramFolder() + "/Pifs").entryList(QDir::Files);
    for (QString& f : files)
        f = f.toLower();
    // Both lists are sorted because one follows the table and the other the folder's listing; only
    // their contents are to be compared.
    used.sort();
    files.sort();
    EXPECT_EQ(used, files) << "ignoring case, the table needs exactly the eight launcher files";
}

TEST(PifLauncher, ModeComesFromTheKindsOwnPreference) {
    // The values are mixed so that a kind reading another's preference would mostly show. The map
    // list has no field of its own here: it follows SPDOSVMode, as single player does.
    LaunchState s;
    s.SPDOSVMode = false;
    s.DMDOSVMode = true;
    s.QSDOSVMode = true;
    s.BDDOSVMode = false;
    EXPECT_EQ(PifLauncher(LaunchKind::SinglePlayerPlain, s), "sprdos.PIF");
    EXPECT_EQ(PifLauncher(LaunchKind::MapListLaunch, s), "DUKESTARTRealDOS.PIF");
    EXPECT_EQ(PifLauncher(LaunchKind::DukeMatch, s), "dmvdos.Pif");
    EXPECT_EQ(PifLauncher(LaunchKind::QuickLaunch, s), "spvDOS.PIF");
    EXPECT_EQ(PifLauncher(LaunchKind::Build, s), "sbrDOS.Pif");
}

TEST(LaunchStepFlags, EachPathClearsAndWaitsForItsOwnFlags) {
    // Flag order: Cfg, Commit, ConFiles, Addons, LevelMaps, Demos.
    struct Case {
        RunPath path;
        std::array<bool, 6> cleared;
        // A path may clear more than it waits for. DukeMatchPlain clears the ConFiles and
        // LevelMaps flags, but its launch goes ahead while they are still false.
        std::array<bool, 6> waited;
    };
    const Case cases[] = {
        {RunPath::SinglePlayerPlain, {1, 0, 1, 0, 1, 1}, {1, 0, 1, 0, 1, 1}},
        {RunPath::SinglePlayerWithSettings, {1, 0, 1, 1, 1, 1}, {1, 0, 1, 1, 1, 1}},
        {RunPath::DukeMatchPlain, {1, 1, 1, 0, 1, 0}, {1, 1, 0, 0, 0, 0}},
        {RunPath::DukeMatchWithSettings, {1, 1, 1, 1, 1, 0}, {1, 1, 1, 1, 0, 0}},
    };
    auto members = [](LaunchStepFlags& f) {
        // The pointers must stay in the flag order given above, since the loops match them with
        // the table by index alone.
        return std::array<bool*, 6>{&f.CfgWritten,    &f.CommitWritten,  &f.ConFilesReady,
                                    &f.AddonsApplied, &f.LevelMapsReady, &f.DemosReady};
    };
    for (const Case& c : cases) {
        // All flags start true, so a false one afterwards was cleared by the call and an untouched
        // one is still true.
        LaunchStepFlags f{true, true, true, true, true, true};
        clearStepFlags(f, c.path);
        auto m = members(f);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(!*m[i], c.cleared[i]) << int(c.path) << " flag " << i;

        // Every flag waited for holds the launch back on its own; the others do not.
        for (int i = 0; i < 6; ++i) {
            // Only one flag is false at a time, so the answer depends on that flag alone. For
            // DukeMatchPlain, flag 1 holds the launch back and flag 2 does not.
            LaunchStepFlags g{true, true, true, true, true, true};
            *members(g)[i] = false;
            EXPECT_EQ(stepFlagsReady(g, c.path), !c.waited[i]) << int(c.path) << " flag " << i;
        }
    }
}

TEST(LaunchStepFlags, UnfinishedStepsAreNamedInTheOrderThePathRunsThem) {
    const LaunchStepFlags none{};
    // The names follow the order of the steps and not that of the flags: add-ons come last for
    // single player, but before the CON files for DukeMatch with settings.
    EXPECT_EQ(
        unfinishedSteps(none, RunPath::SinglePlayerWithSettings),
        QStringList({"writing DUKE3D.CFG", "preparing the CON files", "installing the level maps",
                     "installing the demos", "applying the add-ons"}));
    // The level maps are missing from this list although the path clears their flag, because it
    // does not wait for them.
    EXPECT_EQ(unfinishedSteps(none, RunPath::DukeMatchWithSettings),
              QStringList({"writing DUKE3D.CFG", "writing COMMIT.DAT", "applying the add-ons",
                           "preparing the CON files"}));
    EXPECT_EQ(unfinishedSteps(none, RunPath::DukeMatchPlain),
              QStringList({"writing DUKE3D.CFG", "writing COMMIT.DAT"}));
}
