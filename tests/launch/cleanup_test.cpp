/*
 * Checks which files a clean-up removes from the game folder, which it brings back from the backup
 * folder and what it reports when either fails. The tests build both folders in a temporary place
 * and give each file contents that name its origin, so a later read tells whose copy is there.
 * Files copied through LaunchFiles are recorded as a launch's, and the clean-up is given that
 * record to tell them from the player's files of the same kinds.
 */
#include "launch/cleanup.h"
#include "support/locked_folder.h"
#include "support/temp_folders.h"

#include <gtest/gtest.h>

using namespace launch;
using testsupport::TempFolder;

TEST(Cleanup, PatternsPerTickedBox) {
    struct Case {
        CleanupChoices choices;
        QStringList patterns;
    };
    // The sounds box is the one that yields two patterns. The last row sets all five boxes by
    // position, so it relies on the order of the fields and also fixes the order of the combined
    // list.
    const Case cases[] = {
        {{}, {}},
        {{.maps = true}, {"*.MAP"}},
        {{.cons = true}, {"*.CON"}},
        {{.rts = true}, {"*.RTS"}},
        {{.music = true}, {"*.MID"}},
        {{.sounds = true}, {"*.VOC", "*.WAV"}},
        {{true, true, true, true, true}, {"*.MAP", "*.CON", "*.RTS", "*.MID", "*.VOC", "*.WAV"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cleanupPatterns(c.choices), c.patterns) << c.patterns.join(' ').toStdString();
}

namespace {

struct GameAndBack {
    // The temporary folder has to be declared first: members are initialised in declaration order,
    // and the two paths below are made from it.
    TempFolder t;
    QString game = t.makeFolder("Game");
    QString back = t.makeFolder("Back");
    QStringList missing;
    CopyFailureReport report() {
        // The callback holds a pointer to this object, so it must not be used after the fixture is
        // gone. It records the source path of each failed copy.
        return [this](const CopyFailure& c) { missing << c.source; };
    }
    // Each file holds "kept " and its own name, so a restored file can be told from an edited one.
    void fillBack() {
        for (const char* name :
             {"user.con", "defs.con", "game.con", "Duke.rts", "Duke3d.cfg", "commit.dat"})
            t.write(QStringLiteral("Back/") + name, QByteArray("kept ") + name);
    }
};

} // namespace

// The boxes take out what launches put into the game folder and the working scripts the program
// writes there; every file of the player's stays or comes back as it was.
TEST(Cleanup, TickedBoxesTakeOutWhatTheProgramPutThereAndTheGamesFilesComeBack) {
    GameAndBack f;
    f.fillBack();
    // The names match the ticked patterns in both upper and lower case, so deleting by pattern
    // alone would lose them. DUKE3D.CFG is here too, although the backup holds a copy: it must not
    // be overwritten.
    const QList<std::pair<const char*, QByteArray>> players = {
        {"user.MAP", "a map of the player's"}, {"E1L1.MAP", "the player's E1L1"},
        {"MYMOD.CON", "the player's script"},  {"EXTRA.RTS", "the player's RTS"},
        {"song.mid", "the player's tune"},     {"hit.voc", "the player's sound"},
        {"shot.WAV", "the player's sound"},    {"DUKE3D.CFG", "the player's setup"},
        {"demo1.dmo", "the player's demo"}};
    for (const auto& [name, bytes] : players)
        f.t.write(QStringLiteral("Game/") + name, bytes);
    // Written directly and not through the launch record, so the clean-up has to know this working
    // script by other means.
    f.t.write("Game/DN3DGAME.CON", "working script");
    f.t.write("Game/GAME.CON", "edited");
    LaunchFiles launched{f.game, f.t.file("Back/Launch")};
    // E1L1.MAP lands on a player's file of that name, whose contents must return afterwards. The
    // other four names were free, so those files simply disappear.
    for (const char* name : {"E1L1.MAP", "E2L3.MAP", "ABgame.con", "BOOM.VOC", "tiles000.art"}) {
        f.t.write(QStringLiteral("Group/") + name, QByteArray("launch's ") + name);
        ASSERT_TRUE(launched.copy(f.t.file(QStringLiteral("Group/") + name), f.game + "/" + name,
                                  f.report()));
    }

    EXPECT_TRUE(cleanGameFolder(f.game, f.back, launched,
                                {.maps = true, .cons = true, .rts = true, .sounds = true},
                                f.report())
                    .isEmpty());

    for (const auto& [name, bytes] : players)
        EXPECT_EQ(f.t.read(QStringLiteral("Game/") + name), bytes) << name;
    for (const char* gone : {"E2L3.MAP", "ABgame.con", "BOOM.VOC", "tiles000.art", "DN3DGAME.CON"})
        EXPECT_FALSE(f.t.has(QStringLiteral("Game/") + gone)) << gone;
    // The edited script gives way to the backup's bytes, while user.con and Duke.rts, absent from
    // the game folder until now, are created from it.
    EXPECT_EQ(f.t.read("Game/GAME.CON"), "kept game.con");
    EXPECT_EQ(f.t.read("Game/user.con"), "kept user.con");
    EXPECT_EQ(f.t.read("Game/Duke.rts"), "kept Duke.rts");
    EXPECT_TRUE(f.missing.isEmpty());
}

TEST(Cleanup, WithNoBoxTickedOnlyTheFourFilesComeBack) {
    GameAndBack f;
    f.fillBack();
    f.t.write("Game/E1L1.MAP", "x");
    f.t.write("Game/game.con", "edited");

    // Nothing was launched and no box is ticked, yet the restore still runs: game.con loses its
    // edit and defs.con appears, while the setup file is not among the files brought back.
    cleanGameFolder(f.game, f.back, {}, {}, f.report());

    EXPECT_TRUE(f.t.has("Game/E1L1.MAP"));
    EXPECT_EQ(f.t.read("Game/game.con"), "kept game.con");
    EXPECT_TRUE(f.t.has("Game/defs.con"));
    EXPECT_FALSE(f.t.has("Game/Duke3d.cfg"));
}

TEST(Cleanup, AFileBackLacksIsReportedOnceAndNotDeleted) {
    GameAndBack f;
    f.t.write("Back/user.con", "kept user");
    f.t.write("Back/defs.con", "kept defs");
    f.t.write("Game/GAME.CON", "the game's only copy");
    f.t.write("Game/DN3DGAME.CON", "working");

    cleanGameFolder(f.game, f.back, {}, {.cons = true, .rts = true}, f.report());

    // One entry for each absent backup, scripts before the RTS file. GAME.CON stays although the
    // CON box is ticked, because there is no copy to put in its place.
    EXPECT_EQ(f.missing, QStringList({f.back + "/game.con", f.back + "/Duke.rts"}));
    EXPECT_EQ(f.t.read("Game/GAME.CON"), "the game's only copy");
    EXPECT_FALSE(f.t.has("Game/DN3DGAME.CON"));
    EXPECT_EQ(f.t.read("Game/user.con"), "kept user");
}

TEST(Cleanup, RestoreOriginalConfigurationAlsoBringsBackTheSetupFile) {
    GameAndBack f;
    f.fillBack();
    f.t.write("Game/DUKE3D.CFG", "changed");

    // This list of names includes the setup file, which the plain clean-up leaves alone.
    EXPECT_TRUE(
        restoreFromBack(f.back, f.game, originalConfigurationNames(), f.report()).isEmpty());

    EXPECT_EQ(f.t.read("Game/DUKE3D.CFG"), "kept Duke3d.cfg");
    EXPECT_EQ(f.t.read("Game/Duke.rts"), "kept Duke.rts");
    EXPECT_TRUE(f.missing.isEmpty());
}

// A launch's file and a working script that cannot be deleted are each named with the reason,
// and the launch's stays recorded for the next clean-up.
TEST(Cleanup, WhatCannotBeDeletedIsNamedWithTheReason) {
    GameAndBack f;
    LaunchFiles launched{f.game, f.t.file("Back/Launch")};
    f.t.write("Group/CITY.MAP", "a level");
    ASSERT_TRUE(launched.copy(f.t.file("Group/CITY.MAP"), f.game + "/E1L1.MAP", f.report()));
    f.t.write("Game/DN3DGAME.CON", "working script");

    QStringList problems;
    {
        // The lock lasts only for this block. It is released before the checks and before the
        // temporary folder has to be deleted.
        const testsupport::LockedFolder locked(f.game);
        problems =
            cleanGameFolder(f.game, f.back, launched, {.maps = true, .cons = true}, f.report());
    }
    const QString said = problems.join('\n');
    for (const char* name : {"E1L1.MAP", "DN3DGAME.CON"}) {
        EXPECT_TRUE(said.contains(f.game + "/" + name)) << said.toStdString();
        EXPECT_TRUE(f.t.has(QStringLiteral("Game/") + name)) << name;
    }
    // Exactly two mentions: one reason for each file that stayed.
    EXPECT_EQ(said.count("Permission denied"), 2) << said.toStdString();
    // The level remains in the record, so a later clean-up can still find it; the working script
    // was never part of it.
    EXPECT_EQ(launched.installed(), QStringList{"E1L1.MAP"});
}
