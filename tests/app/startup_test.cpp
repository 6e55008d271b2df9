/*
 * Runs the whole program against a prepared game, data and program folder and checks what a start,
 * a failed start and a shutdown leave behind. Apart from the check of the built program folder,
 * each test makes its own ProgramFixture, changes files or stored settings first, and then calls
 * startUp(). Message boxes are scripted: the expected title and answer are queued before the call
 * that raises the box, and shown() is read afterwards. Closing the main window stands for the end
 * of the program, which is when settings are saved. restart() followed by startUp() gives a second
 * run over the same folders.
 */
#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "app/startup.h"
#include "core/file_limits.h"
#include "core/messages.h"
#include "core/windows/Preferform.h"
#include "core/windows/errors.h"
#include "launch/originals.h"
#include "launch/windows/LaunchPage.h"
#include "maps/windows/MapsPage.h"
#include "platform/file_names.h"
#include "setupfile/windows/game_cfg_write.h"
#include "support/gui/program_fixture.h"
#include "support/huge_file.h"
#include "support/raw_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

using namespace core;
using namespace app;
using platform::Answer;
using testsupport::ProgramFixture;

namespace {

// Listed in the order the steps run, because tests compare the whole list for equality. The texts
// must match the trace character for character, including the uneven spacing around the dashes.
const QStringList kTopLevelSteps{"C1",
                                 "L1",
                                 "R1",
                                 "B1",
                                 "AD1-Non fatal",
                                 "MW1 - Non fatal",
                                 "CF1 - Non fatal",
                                 "CFG1 - Fatal!",
                                 "LD1 - Load Default Error - It is possible to run unaffected!",
                                 "FL1",
                                 "ML1",
                                 "UD1"};

// The numbered steps that ran, leaving out the finer codes the steps store themselves.
QStringList stepsRun(Program& p) {
    // Order and repeats are kept, so a step that ran twice, or too early, makes the comparison
    // with kTopLevelSteps fail as surely as a missing one.
    QStringList out;
    for (const QString& code : p.core().stepTrace)
        if (kTopLevelSteps.contains(code))
            out << code;
    return out;
}

// Gives an empty array when the file can't be opened, so a missing file and an empty one look the
// same here. Tests that care about the difference ask QFileInfo::exists instead.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(StartUp, RunsEveryStepInOrderAndShowsTheTitlePage) {
    ProgramFixture f;
    f.startUp();
    Program& p = f.program();
    EXPECT_EQ(stepsRun(p), kTopLevelSteps);
    // A finer code that stepsRun() filters out, so it is looked up in the unfiltered trace.
    EXPECT_TRUE(p.core().stepTrace.contains("L1 NFM - non fatal"));
    // The step code is set by steps that succeed too: after a clean start it holds the last step,
    // not an error.
    EXPECT_EQ(p.core().ErrorStepCode, "UD1");
    EXPECT_TRUE(app::mainWindow(p).isVisible());
    EXPECT_EQ(app::mainWindow(p).currentPage(), BRENVAMain::TitlePageIndex);
    EXPECT_TRUE(f.prompts.shown().isEmpty());
    EXPECT_EQ(p.core().PifsPath, f.dataFolder() + "/Pifs");
    EXPECT_EQ(p.core().BackPath, f.dataFolder() + "/Back");
    EXPECT_EQ(p.core().paths.Duke3DPath, f.gameFolder());
    EXPECT_TRUE(p.core().buffers.DukeCFGBuffer.text().contains("[Screen Setup]"));
    EXPECT_TRUE(p.core().buffers.UserBuffer.text().contains("define MAXPLAYERHEALTH"));
    EXPECT_EQ(f.settings.setCount(), 6)
        << "start-up writes no setting (the fixture wrote the six folders)";
}

TEST(StartUp, AFailingStepSkipsTheRestAndAsksWhetherToKeepReporting) {
    // The same failure is played with the boxes on and off. With "1" stored, one box appears and
    // is answered No; with "0" stored, none may appear.
    for (const bool messagesOn : {true, false}) {
        ProgramFixture f;
        f.settings.set("Preferences", "loaddefault", "1"); // and there is no default session
        f.settings.set("Preferences", "errormsgshow", messagesOn ? "1" : "0");
        if (messagesOn)
            f.prompts.expectMessage(messages::kTitlePotentiallyFatal, Answer::No);
        f.startUp();
        Program& p = f.program();
        const QString ld1 = "LD1 - Load Default Error - It is possible to run unaffected!";
        // The trace is in running order, so LD1 being last is enough to show that the three steps
        // listed after it were skipped.
        EXPECT_EQ(stepsRun(p).last(), ld1) << "FL1, ML1 and UD1 do not run";
        if (messagesOn) {
            ASSERT_EQ(f.prompts.shown().size(), 1);
            EXPECT_EQ(f.prompts.shown()[0].text, messages::initializeError(ld1));
        } else {
            EXPECT_TRUE(f.prompts.shown().isEmpty());
        }
        // No silences the boxes; with the boxes already off the preference comes back on.
        EXPECT_EQ(p.window<core::Preferform>().showerrormsg->isChecked(), !messagesOn);
        // A failed step ends the sequence but not the program: the window still opens in both
        // passes.
        EXPECT_TRUE(app::mainWindow(p).isVisible());
    }
}

// The steps a failure skipped leave what they would have set as it was stored: the demo
// choices outlive a start whose default session could not be loaded.
TEST(StartUp, StepsAFailureSkippedLeaveTheirStoredValues) {
    ProgramFixture f;
    f.settings.set("Preferences", "loaddefault", "1"); // and there is no default session
    // Three different values, so that a reset to one common default or a mix-up between the keys
    // would show. Index 0 goes to playdemo1 as "2", index 2 to playdemo3 as "0".
    const QStringList demos{"2", "1", "0"};
    for (int k = 0; k < demos.size(); ++k)
        f.settings.set("Settings", QStringLiteral("playdemo%1").arg(k + 1), demos[k]);
    f.prompts.expectMessage(messages::kTitlePotentiallyFatal, Answer::No);
    f.startUp();
    // The rest only means something if the failure really kept UD1 from running, so the test stops
    // here otherwise.
    ASSERT_FALSE(stepsRun(f.program()).contains("UD1"));
    app::mainWindow(f.program()).close(); // the program ends and saves its settings
    for (int k = 0; k < demos.size(); ++k)
        EXPECT_EQ(f.settings.get("Settings", QStringLiteral("playdemo%1").arg(k + 1)), demos[k])
            << "demo " << k + 1;
    EXPECT_EQ(f.settings.get("Preferences", "errormsgshow"), "0") << "what the player answered";
}

TEST(StartUp, AnUnconvertibleSettingEndsTheProgramBeforeAnythingIsWritten) {
    struct Case {
        const char* section;
        const char* name;
        const char* value;
    };
    // Two kinds of bad value: text that is not a number or a flag, and numbers that convert but
    // lie outside what the program accepts. 2147483647 still fits a signed 32-bit integer, while
    // 32768 is one more than a signed 16-bit integer holds.
    const Case cases[] = {
        {"Preferences", "SPVirtual", "maybe"},
        {"Settings", "cmbSkill", "7"},  // beyond the skill list
        {"Settings", "levellist", "3"}, // beyond the episode list
        {"DMPlayerNames", "NumNames", "two"},
        {"DMPlayerNames", "NumNames", "2147483647"}, // far more than a list holds
        {"ModemPhoneList", "NumberList", "32768"},
        // The connection window is built later; its values are checked at the start all the same.
        {"NetworkSettings", "NumPlayers", "7"},   // beyond the player counts
        {"SerialSettings", "SerialAddress", "5"}, // beyond the addresses
        {"ModemSettings", "ConnectEnabled", "maybe"},
    };
    for (const Case& c : cases) {
        ProgramFixture f;
        f.settings.set(c.section, c.name, c.value);
        // Counted after the bad value is stored, so any later difference can only be a write made
        // by the start itself.
        const int writes = f.settings.setCount();
        const QByteArray cfg = readFile(f.gameFile("DUKE3D.CFG"));
        f.prompts.expectMessage(messages::kTitleFatal);
        // The fatal end arrives as an exception, which leaves the fixture and its Program alive.
        // The checks below can therefore look at how far the start got.
        EXPECT_THROW(f.startUp(), ProgramEnded) << c.name;
        ASSERT_EQ(f.prompts.shown().size(), 1);
        EXPECT_EQ(f.prompts.shown()[0].text, messages::settingsError());
        EXPECT_EQ(f.program().core().paths.Duke3DPath, f.gameFolder())
            << "values before the bad one are set";
        EXPECT_FALSE(app::mainWindow(f.program()).isVisible());
        EXPECT_EQ(f.settings.setCount(), writes);
        EXPECT_EQ(readFile(f.gameFile("DUKE3D.CFG")), cfg);
    }
}

// The launchers the player edits (a joining player's IPX= line) are the data folder's: a rebuilt
// program folder leaves them as they are, and a data folder without them gets them again.
TEST(StartUp, LaunchersComeFromTheDataFolderWhereThePlayersEditsLast) {
    ProgramFixture f;
    QByteArray joined = f.root.read("data/Pifs/dmvdos.PIF");
    // Without this text the replacement below would change nothing, and the test could no longer
    // tell the player's copy from the supplied one.
    ASSERT_TRUE(joined.contains("IPX=Host"));
    joined.replace("IPX=Host", "IPX=192.168.1.20");
    f.root.write("data/Pifs/dmvdos.PIF", joined);
    // The added line makes the program folder's launcher differ from the player's copy, so the
    // content found in the data folder later tells which one it came from.
    const QByteArray rebuilt = f.root.read("program/Pifs/dmvdos.PIF") + "; rebuilt\r\n";
    f.root.write("program/Pifs/dmvdos.PIF", rebuilt);
    f.restart();
    f.startUp();
    EXPECT_EQ(f.program().core().PifsPath, f.dataFolder() + "/Pifs");
    EXPECT_EQ(f.root.read("data/Pifs/dmvdos.PIF"), joined);

    // With the whole folder gone there are no edits left to protect, so the next start fills it
    // from the program folder, rebuilt launcher included.
    ASSERT_TRUE(QDir(f.dataFolder() + "/Pifs").removeRecursively());
    f.restart();
    f.startUp();
    EXPECT_EQ(f.root.read("data/Pifs/dmvdos.PIF"), rebuilt);
    EXPECT_EQ(f.root.read("data/Pifs/sbrDOS.PIF"), f.root.read("program/Pifs/sbrDOS.PIF"));
}

TEST(StartUp, AGameFolderWithoutItsSetupFilesStillStartsAndOffersPreferences) {
    for (const char* name : {"DUKE3D.CFG", "COMMIT.DAT"}) {
        SCOPED_TRACE(name);
        ProgramFixture f;
        QFile::remove(f.gameFile(name));
        f.prompts.expectMessage(messages::kTitleMissingGameFile);
        f.startUp();
        Program& p = f.program();
        ASSERT_EQ(f.prompts.shown().size(), 1);
        const QString& text = f.prompts.shown()[0].text;
        EXPECT_TRUE(text.contains(name));
        EXPECT_TRUE(text.contains("goes on"));
        EXPECT_FALSE(text.contains("fatal", Qt::CaseInsensitive))
            << "the program goes on: " << text.toStdString();
        // Picks the buffer that belongs to the removed file: commitdatbuffer for COMMIT.DAT,
        // DukeCFGBuffer for DUKE3D.CFG. Only that one has to be empty.
        const TextBuffer& missing = QLatin1String(name) == "COMMIT.DAT"
                                        ? p.core().buffers.commitdatbuffer
                                        : p.core().buffers.DukeCFGBuffer;
        EXPECT_TRUE(missing.text().isEmpty());
        EXPECT_TRUE(p.core().buffers.UserBuffer.text().contains("define"))
            << "the buffers after it are read";
        // A missing setup file does not count as a failed step, so the sequence runs through to
        // UD1 despite the box.
        EXPECT_EQ(stepsRun(p), kTopLevelSteps);
        EXPECT_TRUE(app::mainWindow(p).isVisible());
        EXPECT_TRUE(p.window<core::Preferform>().isVisible())
            << "so the game folder can be corrected";
    }
}

// Game folder files far larger than any real one are refused, each with a box, and the start
// goes on; the refused setup file is never written over.
TEST(StartUp, GameFilesFarTooLargeAreRefusedAndTheStartGoesOn) {
    ProgramFixture f;
    // Sizes are in bytes, written as mebibytes shifted by 20: 3 << 20 is 3145728. Both setup files
    // share one bound, and the modem list has its own.
    const struct {
        const char* name;
        qint64 size;
        qint64 bound;
    } huge[] = {
        {"DUKE3D.CFG", 22 << 20, limits::kGameSetupFile},
        {"COMMIT.DAT", 3 << 20, limits::kGameSetupFile},
        {"modem.pck", 10 << 20, limits::kModemList},
    };
    // One box is queued for each oversized file, and allAnswered() after the start confirms that
    // all three were raised.
    for (const auto& h : huge) {
        ASSERT_TRUE(testsupport::makeHuge(f.gameFile(h.name), h.size));
        f.prompts.expectMessage({});
    }
    f.startUp();
    Program& p = f.program();
    ASSERT_TRUE(f.prompts.allAnswered());
    // The boxes may come in any order: for each file it is enough that one of them names its path,
    // its size and the bound it broke.
    for (const auto& h : huge)
        EXPECT_TRUE(std::any_of(f.prompts.shown().begin(), f.prompts.shown().end(),
                                [&](const auto& box) {
                                    return testsupport::namesFileSizeAndBound(
                                        box.text, f.gameFile(h.name), h.size, h.bound);
                                }))
            << h.name << " in " << f.prompts.shownTitles().join(", ").toStdString();
    EXPECT_FALSE(p.core().buffers.DukeCFGBuffer.isRead());
    EXPECT_TRUE(p.core().buffers.UserBuffer.text().contains("define")) << "the start went on";
    EXPECT_TRUE(app::mainWindow(p).isVisible());
    const QString kept =
        launch::originalsFolder(f.dataFolder() + "/Back", f.gameFolder(), false).path;
    // Shows that the copying of originals did take place, so the two absences checked next come
    // from the refusal and not from a skipped step.
    EXPECT_TRUE(QFileInfo::exists(kept + "/USER.CON"));
    for (const char* refused : {"DUKE3D.CFG", "COMMIT.DAT"})
        EXPECT_FALSE(QFileInfo::exists(kept + "/" + refused)) << refused << ": not kept either";
    // Closing is the moment the setup file would be written back. The unchanged size shows that a
    // file that was never read is not replaced.
    app::mainWindow(p).close();
    EXPECT_EQ(QFileInfo(f.gameFile("DUKE3D.CFG")).size(), 22 << 20);
}

TEST(StartUp, AMissingTemplateIsFatal) {
    ProgramFixture f;
    QFile::remove(f.dataFolder() + "/DN3Duser.con");
    QFile::remove(f.programFolder() + "/DN3Duser.con"); // or the data folder gets it back
    f.prompts.expectMessage(messages::kTitleFatal);
    EXPECT_THROW(f.startUp(), ProgramEnded);
    EXPECT_EQ(f.prompts.shown()[0].text, messages::readBufferError("B1 - UFB Fatal!"));
    // Another template had already been read when the missing one stopped the start, so its buffer
    // keeps its text.
    EXPECT_FALSE(f.program().core().buffers.DefsBuffer.text().isEmpty());
}

TEST(StartUp, KeepsTheGameFoldersOwnFilesOnceInItsOwnBackFolder) {
    ProgramFixture f;
    QDir().mkpath(f.dataFolder() + "/Back");
    // It lies directly in Back, while the kept originals are looked up in the folder that
    // originalsFolder() gives for this game folder. The stray copy must not be taken for the
    // game's own file.
    QFile unknown(f.dataFolder() + "/Back/user.con"); // a copy that names no game folder
    ASSERT_TRUE(unknown.open(QIODevice::WriteOnly));
    unknown.write("of unknown origin");
    unknown.close();
    // Read before the first start, as the reference for both checks of the kept copy: the one
    // after the first start and the one after the file has been changed.
    const QByteArray user = readFile(f.gameFile("USER.CON"));
    f.startUp();
    const QString kept =
        launch::originalsFolder(f.dataFolder() + "/Back", f.gameFolder(), false).path;
    ASSERT_TRUE(QFileInfo(kept).isDir());
    // Under the names the game folder gives them, which a restore brings back.
    EXPECT_EQ(readFile(kept + "/USER.CON"), user);
    EXPECT_EQ(readFile(kept + "/GAME.CON"), readFile(f.gameFile("GAME.CON")));
    EXPECT_EQ(readFile(kept + "/DUKE3D.CFG"), readFile(f.gameFile("DUKE3D.CFG")));
    EXPECT_EQ(readFile(kept + "/DUKE.RTS"), readFile(f.gameFile("DUKE.RTS")));

    QFile changed(f.gameFile("USER.CON"));
    // WriteOnly alone truncates the file, so the new text replaces the old content entirely.
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
    changed.write("changed after the first start");
    changed.close();
    f.restart();
    f.startUp();
    EXPECT_EQ(readFile(kept + "/USER.CON"), user) << "a kept copy is never replaced";
    // Covers both starts: neither the stray copy nor the changed file is worth a box.
    EXPECT_TRUE(f.prompts.shown().isEmpty());
}

TEST(Shutdown, SavesSettingsAndKeepsTheSetupFileThePlayerDidNotChange) {
    ProgramFixture f;
    // Taken before the start, so that a rewrite during start-up would be noticed as well as one at
    // closing.
    const QByteArray cfg = readFile(f.gameFile("DUKE3D.CFG"));
    f.startUp();
    app::mainWindow(f.program()).close();
    EXPECT_TRUE(f.prompts.shown().isEmpty());
    const QByteArray written = readFile(f.gameFile("DUKE3D.CFG"));
    EXPECT_EQ(written.toStdString(), cfg.toStdString()) << "no setting changed, no line rewritten";
    EXPECT_EQ(f.settings.get("Paths", "BRENVAAppPath"), f.programFolder());
    EXPECT_EQ(f.settings.get("Preferences", "ShowSplash"), "1");
    EXPECT_TRUE(f.program().quitRequested());
}

// A game folder whose name holds a byte that is no UTF-8 is the player's folder all the same:
// its setup file is read and written back there, and the stored folder keeps its bytes.
TEST(Shutdown, AGameFolderNamedInBytesThatAreNotUtf8StaysTheSameFolder) {
    ProgramFixture f;
    // The byte 0xFF can't occur in valid UTF-8, so a path that passes through an ordinary text
    // conversion would not come back with the same bytes.
    const QByteArray game = QFile::encodeName(f.gameFolder()) + "\xFF";
    // Declared before the rename, so its destructor runs however the test ends, including an early
    // return from a failed ASSERT.
    const testsupport::RemovedAtEnd removed{game};
    // Renamed with raw bytes through the C function, which returns 0 on success. From here on the
    // fixture's own game paths no longer point to the folder, hence the raw reads.
    ASSERT_EQ(::rename(QFile::encodeName(f.gameFolder()).constData(), game.constData()), 0);
    const QByteArray cfg = testsupport::readRaw(game + "/DUKE3D.CFG");
    f.settings.set("Paths", "Duke3DPath", platform::decodeFileName(game));
    f.startUp();
    EXPECT_TRUE(f.prompts.shown().isEmpty()) << "no box says the setup files are missing";
    EXPECT_TRUE(f.program().core().buffers.DukeCFGBuffer.text().contains("[Screen Setup]"));
    app::mainWindow(f.program()).close();
    EXPECT_TRUE(f.prompts.shown().isEmpty());
    // Encoding the stored setting must give back exactly the bytes that were decoded into it, 0xFF
    // included.
    EXPECT_EQ(platform::encodeFileName(f.settings.get("Paths", "Duke3DPath")), game);
    EXPECT_EQ(testsupport::readRaw(game + "/DUKE3D.CFG"), cfg);
}

// With its line ends lost, the first rewritten key would swallow every setting after it.
TEST(Shutdown, ASetupFileWithoutLineEndsKeepsItsBytesAndIsReportedOnce) {
    ProgramFixture f;
    QByteArray joined = readFile(f.gameFile("DUKE3D.CFG"));
    // replace() changes the array in place and returns it, so the chain removes both characters
    // and leaves the file as one long line.
    joined.replace("\r", "").replace("\n", "");
    QFile cfg(f.gameFile("DUKE3D.CFG"));
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly | QIODevice::Truncate));
    cfg.write(joined);
    cfg.close();
    f.startUp();
    // Drops whatever the start showed, so the count below covers only the writes that follow.
    f.prompts.clear();
    f.prompts.expectMessage(setupfile::kCfgLeftAsIsTitle);

    // Three occasions to write the file follow, two clicks and the close, but only one box is
    // queued and one counted: the report is not repeated.
    maps::MapsPage& maps = f.program().part<maps::MapsPage>();
    maps.Command11->click(); // "Quick Launch" writes the setup file first
    maps.Command11->click();
    app::mainWindow(f.program()).close();

    EXPECT_EQ(readFile(f.gameFile("DUKE3D.CFG")), joined);
    ASSERT_EQ(f.prompts.shown().size(), 1);
    EXPECT_TRUE(f.prompts.shown()[0].text.contains("DUKE3D.CFG"));
    EXPECT_TRUE(f.program().quitRequested());
}

TEST(ProgramData, TheBuildLaysOutTheProgramFolder) {
    const QString folder = testsupport::builtProgramFolder();
    for (const char* name : {"DN3DGame.con", "DN3Ddefs.con", "DN3Duser.con", "EGame.con",
                             "Euser.con", "EDefs.con", "MapText.Txt", "pictures/map.ico",
                             "demo/game/DUKE3D.CFG", "demo/game/COMMIT.DAT", "demo/game/modem.pck"})
        EXPECT_TRUE(QFile::exists(folder + "/" + name)) << name;
    // The include lines have to stand within the first 5000 bytes; one further down would not
    // satisfy the checks.
    const QByteArray game = readFile(folder + "/EGame.con").left(5000);
    EXPECT_TRUE(game.contains("include DEFS.CON"));
    EXPECT_TRUE(game.contains("include USER.CON"));
}

TEST(Errors, NonFatalReportsUntilTheUserDeclines) {
    ProgramFixture f;
    Program& p = f.program();
    // The check box itself is the switch for reporting. It is set here because this test never
    // calls startUp(), which would load the stored preference.
    p.window<core::Preferform>().showerrormsg->setChecked(true);
    // Answers are used in the order they are queued. Yes leaves reporting on after the first
    // error, No turns it off after the second, and the third call adds no box, so two are counted.
    f.prompts.expectMessage(messages::kTitleNonFatal, Answer::Yes)
        .expectMessage(messages::kTitleNonFatal, Answer::No);
    ReportNonFatalError(p, "Update Error: GNFL1", "");
    EXPECT_TRUE(p.window<core::Preferform>().showerrormsg->isChecked());
    ReportNonFatalError(p, "Update Error: UDLL1 ", "");
    EXPECT_FALSE(p.window<core::Preferform>().showerrormsg->isChecked());
    ReportNonFatalError(p, "Refresh Error: ", "C1"); // silenced: no box
    ASSERT_EQ(f.prompts.shown().size(), 2);
    // The reported text comes first in the box, directly followed by a carriage return.
    EXPECT_TRUE(f.prompts.shown()[0].text.startsWith("Update Error: GNFL1\r"));
}
