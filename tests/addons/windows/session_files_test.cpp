/*
 * Checks saving the program's choices to a session file and bringing them back: preset values,
 * ticked add-ons with their variables, and the level play list. The round trip sets known values,
 * saves, changes everything and loads, so what is found afterwards must have come from the file.
 * Other tests rewrite the saved lines by hand to see what the reader skips and what it refuses,
 * and a refused file must leave the current values as they were. The later tests go through the
 * menus and through program start, where file names, messages and preferences come in.
 */
#include "addon_fixture.h"

#include "addons/windows/AddonsPage.h"
#include "addons/windows/session_files.h"
#include "app/shell.h"
#include "core/messages.h"
#include "launch/launch_state.h"
#include "launch/windows/LaunchPage.h"
#include "params/params_state.h"
#include "params/windows/params_steps.h"
#include "params/windows/playerfrm.h"

#include "core/file_limits.h"
#include "support/huge_file.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace addons;
using platform::Answer;
using testsupport::AddonBuilder;

namespace {

// Three add-ons (ALPHA with two variables in slot 0, BETA with none in slot 1, GAMMA with one
// in slot 2) and the shipped presets loaded, so every value starts at its default.
struct SessionFixture : AddonFixture {
    SessionFixture() {
        add("ALPHA", AddonBuilder("Alpha")
                         .variable("A0", "First", 1, 0, 99, 1)
                         .variable("A1", "Second", 2, -50, 50, 2));
        add("BETA", AddonBuilder("Beta"));
        add("GAMMA", AddonBuilder("Gamma").variable("G0", "Only", 5, 0, 9, 5));
        load();
        params::LoadDatPresets(program());
    }

    // The accessors here return references into the shared state, so assigning through them
    // changes what SaveSession writes, and reading through them shows what LoadSession put there.
    params::DatPresetTables& tables() { return program().share<params::ParamsState>().tables; }
    launch::LevelList& levels() { return program().share<launch::LaunchState>().levelList; }
    QCheckBox* enabled(int slot) { return page().AddonEnabled[slot]; }
    std::int16_t& variable(int slot, int v) { return state().AddonVariables[slot][v].value; }

    QString sessionFile(const QString& name) { return f.root.file(name); }
};

// Splits at CR LF alone, so a file with other line ends would come back with too few lines and
// fail the checks. A file that cannot be opened gives an empty list.
QStringList linesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n");
    lines.removeLast(); // after the last line end
    return lines;
}

} // namespace

TEST(SessionFiles, SaveThenOpenRestoresValuesTicksAndThePlayList) {
    SessionFixture s;
    s.tables().PlyrParams[0][0].value = 123;
    s.tables().MiscParams[4][10].value = -7; // the last record counted
    s.enabled(0)->setChecked(true);
    s.enabled(1)->setChecked(true);
    s.variable(0, 0) = 11;
    s.variable(0, 1) = -22;
    s.variable(2, 0) = 4; // GAMMA is not ticked: not saved
    s.levels().at(0, 0) = {"SKYLINE.MAP", "/maps/SKYLINE.MAP"};
    s.levels().at(2, 10) = {"DOCKS.MAP", "/maps/DOCKS.MAP"};

    const QString file = s.sessionFile("work.bvl");
    QString error;
    ASSERT_TRUE(SaveSession(s.program(), file, &error)) << error.toStdString();

    int counted = 0;
    // Counts the records instead of fixing their number, so the size check below holds for
    // whatever the presets contain.
    params::walkPresets(s.program().share<params::ParamsState>().datCounts,
                        [&](int, int) { ++counted; });
    const QStringList lines = linesOf(file);
    // 4 lines of header, one for each preset record, 5 for ALPHA (tag, marker, count, two values),
    // 3 for BETA, 1 for the list's heading, and 66 for 3 episodes of 11 levels with a name and a
    // path each.
    ASSERT_EQ(lines.size(), 4 + counted + 5 + 3 + 1 + 66);
    EXPECT_EQ(lines[0], "1.00");
    EXPECT_EQ(lines[4], " 123 ");
    EXPECT_EQ(lines[4 + counted - 1], "-7 ");
    // The count line holds the last index: 1 stands for two values and -1 for none. Counts and
    // presets are written with a blank after them, and before them too unless negative; add-on
    // values have no blanks.
    EXPECT_EQ(lines.mid(4 + counted, 9),
              (QStringList{"ALPHA", "Addon Variable save.....", " 1 ", "11", "-22", "BETA",
                           "Addon Variable save.....", "-1 ", "Level List"}));
    EXPECT_EQ(lines.mid(4 + counted + 9, 2), (QStringList{"SKYLINE.MAP", "/maps/SKYLINE.MAP"}));
    EXPECT_EQ(lines.last(), "/maps/DOCKS.MAP");

    // Everything changed after the save; GAMMA ticked meanwhile.
    s.program().window<params::playerfrm>().restoredefaults();
    s.enabled(0)->setChecked(false);
    s.enabled(1)->setChecked(false);
    s.enabled(2)->setChecked(true);
    s.variable(0, 0) = s.variable(0, 1) = 0;
    s.levels() = {};
    launch::LaunchPage& launchPage = s.program().part<launch::LaunchPage>();
    // Shows the third episode, so box 10 stands for levels().at(2, 10). It must be empty now, or
    // the text found after loading would prove nothing.
    launchPage.episodlist->setCurrentIndex(2);
    ASSERT_TRUE(launchPage.levellisttext[10]->text().isEmpty());

    ASSERT_TRUE(LoadSession(s.program(), file, &error)) << error.toStdString();
    EXPECT_EQ(launchPage.levellisttext[10]->text(), "DOCKS.MAP") << "the play list shows it";
    EXPECT_EQ(s.tables().PlyrParams[0][0].value, 123);
    EXPECT_EQ(s.tables().MiscParams[4][10].value, -7);
    EXPECT_EQ(s.program().window<params::playerfrm>().PlyrText->text(), "123")
        << "the window shows the values";
    EXPECT_TRUE(s.enabled(0)->isChecked());
    EXPECT_TRUE(s.enabled(1)->isChecked());
    EXPECT_FALSE(s.enabled(2)->isChecked()) << "an add-on the session does not name is unticked";
    EXPECT_EQ(s.variable(0, 0), 11);
    EXPECT_EQ(s.variable(0, 1), -22);
    EXPECT_EQ(s.levels().at(0, 0).path, "/maps/SKYLINE.MAP");
    EXPECT_EQ(s.levels().at(2, 10).mapName, "DOCKS.MAP");
    EXPECT_FALSE(s.levels().at(1, 5).used());
}

TEST(SessionFiles, OpenMatchesTagsLooselyAndSkipsBlocksItCannotPlace) {
    SessionFixture s;
    const QString file = s.sessionFile("hand.bvl");
    s.levels().at(1, 2) = {"E2L3.MAP", "/m/E2L3.MAP"};
    ASSERT_TRUE(SaveSession(s.program(), file));
    QStringList lines = linesOf(file);
    const qsizetype levelList = lines.indexOf("Level List");
    // No add-on was ticked, so the heading follows the presets directly and the new blocks go in
    // front of it. They are inserted as one joined string, which the outer join below writes out
    // as lines like the rest.
    lines.insert(levelList,
                 QStringList{
                     "  alpha ", "Addon Variable save.....", " 1 ", "8", "9",   // case, blanks
                     "",                                                        // blank line
                     "DELTA", "Addon Variable save.....", " 2 ", "1", "2", "3", // not loaded
                     "gamma", "Addon Variable save.....", " 1 ", "3", "4",      // GAMMA has 1 now
                 }
                     .join("\r\n"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write((lines.join("\r\n") + "\r\n").toLatin1());
    out.close();
    s.levels() = {};

    QString error;
    // To reach the level list, the reader has to pass over three values under DELTA, whose count
    // is 2, and two under gamma, whose count is 1, although GAMMA itself has one variable.
    ASSERT_TRUE(LoadSession(s.program(), file, &error)) << error.toStdString();
    EXPECT_TRUE(s.enabled(0)->isChecked());
    EXPECT_EQ(s.variable(0, 0), 8);
    EXPECT_EQ(s.variable(0, 1), 9);
    EXPECT_FALSE(s.enabled(1)->isChecked());
    EXPECT_TRUE(s.enabled(2)->isChecked()) << "a changed variable count still ticks";
    EXPECT_EQ(s.variable(2, 0), 5) << "but keeps the current values";
    EXPECT_EQ(s.levels().at(1, 2).mapName, "E2L3.MAP") << "the level list lines up after the skips";
}

TEST(SessionFiles, AnAddonWhoseFileHasGoneStaysTickedWithoutValuesAndIsNotRecreated) {
    SessionFixture s;
    s.enabled(0)->setChecked(true);
    // The add-on is still loaded and ticked when its file goes, so the tag is saved, with -1 in
    // place of its two values.
    const QString addFile = s.addons.file("ALPHA/ALPHA.add");
    ASSERT_TRUE(QFile::remove(addFile));
    const QString file = s.sessionFile("gone.bvl");
    ASSERT_TRUE(SaveSession(s.program(), file));
    const QStringList lines = linesOf(file);
    const qsizetype at = lines.indexOf("ALPHA");
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines.mid(at, 4),
              (QStringList{"ALPHA", "Addon Variable save.....", "-1 ", "Level List"}));

    // Unticked so that the tick found afterwards has come from the session.
    s.enabled(0)->setChecked(false);
    ASSERT_TRUE(LoadSession(s.program(), file));
    EXPECT_TRUE(s.enabled(0)->isChecked());
    EXPECT_FALSE(QFile::exists(addFile));
}

TEST(SessionFiles, ADamagedSessionIsReportedAndChangesNothing) {
    SessionFixture s;
    s.tables().PlyrParams[0][0].value = 77;
    s.enabled(0)->setChecked(true);
    s.variable(0, 0) = 12;
    s.levels().at(0, 3) = {"A.MAP", "/m/A.MAP"};
    const QString file = s.sessionFile("cut.bvl");
    ASSERT_TRUE(SaveSession(s.program(), file));
    QStringList lines = linesOf(file);
    // Ten lines are five levels of the 33. All that stands before them is whole, so a reader that
    // applied values as it read would already have set the presets and the tick.
    lines = lines.mid(0, lines.size() - 10); // the level list cut short

    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write((lines.join("\r\n") + "\r\n").toLatin1());
    out.close();
    s.program().window<params::playerfrm>().restoredefaults();
    // Read once the defaults are back. Preset, tick, variable and level are all moved away from
    // what was saved, so even a partly applied session would show.
    const std::int16_t defaultValue = s.tables().PlyrParams[0][0].value;
    s.enabled(0)->setChecked(false);
    s.variable(0, 0) = 1;
    s.levels() = {};

    // The prompts are listed in the order they will come: the file dialog, then the message.
    s.f.prompts.expectOpenFile(file).expectMessage("Open Session");
    app::mainWindow(s.program()).MnuOpenSession->trigger();
    ASSERT_TRUE(s.f.prompts.allAnswered());
    const QString text = s.f.prompts.shown().last().text;
    EXPECT_TRUE(text.contains(file));
    EXPECT_TRUE(text.contains("level play list")) << text.toStdString();
    EXPECT_EQ(s.tables().PlyrParams[0][0].value, defaultValue);
    EXPECT_FALSE(s.enabled(0)->isChecked());
    EXPECT_EQ(s.variable(0, 0), 1);
    EXPECT_FALSE(s.levels().at(0, 3).used());
}

TEST(SessionFiles, ASessionFarTooLargeIsRefusedBeforeItIsRead) {
    SessionFixture s;
    const QString file = s.sessionFile("huge.bvl");
    ASSERT_TRUE(SaveSession(s.program(), file));
    ASSERT_TRUE(testsupport::makeHuge(file, 50 << 20));
    // Ticked after the save, so the file does not name ALPHA; had it been applied, the tick would
    // be gone.
    s.enabled(0)->setChecked(true);
    s.f.prompts.expectOpenFile(file).expectMessage("Open Session");
    app::mainWindow(s.program()).MnuOpenSession->trigger();
    ASSERT_TRUE(s.f.prompts.allAnswered());
    const QString text = s.f.prompts.shown().last().text;
    EXPECT_TRUE(
        testsupport::namesFileSizeAndBound(text, file, 50 << 20, core::limits::kSessionFile))
        << text.toStdString();
    EXPECT_TRUE(s.enabled(0)->isChecked()) << "nothing was changed";
}

// Every session saved is one Open Session lists: a name typed without ".bvl" gets it.
TEST(SessionFiles, SaveSessionWritesASessionFileAndReportsWhatItCannotWrite) {
    SessionFixture s;
    const QString sessions = s.f.root.makeFolder("sessions");
    s.program().core().paths.SessionPath = sessions;
    auto& main = app::mainWindow(s.program());
    ASSERT_TRUE(main.mnusavesession->isEnabled());

    s.f.prompts.expectSaveFile(std::nullopt); // cancelled
    main.mnusavesession->trigger();
    EXPECT_EQ(QDir(sessions).entryList(QDir::Files).size(), 0);

    // A name gets .bvl unless it already ends so, in capitals or not: the .2 of v1.2 is no such
    // ending, so it becomes v1.2.bvl, while NIGHT.BVL stays.
    const std::pair<const char*, const char*> typedAndSaved[] = {
        {"evening", "evening.bvl"}, {"NIGHT.BVL", "NIGHT.BVL"}, {"v1.2", "v1.2.bvl"}};
    for (const auto& [typed, saved] : typedAndSaved) {
        SCOPED_TRACE(typed);
        s.f.prompts.expectSaveFile(sessions + "/" + typed);
        main.mnusavesession->trigger();
        EXPECT_EQ(s.f.prompts.shown().last().text, sessions)
            << "the dialog starts in the session folder";
        // value(1) gives an empty string when the file is missing, so the check fails without
        // reading past the list.
        EXPECT_EQ(linesOf(sessions + "/" + saved).value(1), "Duke Nukem 3D Session File");
    }
    EXPECT_EQ(QDir(sessions).entryList({"*.bvl", "*.BVL"}, QDir::Files).size(), 3)
        << "Open Session lists each of them";
    // The same count without a name filter shows that no file was left under a bare name such as
    // evening.
    EXPECT_EQ(QDir(sessions).entryList(QDir::Files).size(), 3);

    // The dialog asked about the name as typed; a session under the completed name is not
    // replaced without its own question.
    QFile::resize(sessions + "/evening.bvl", 4);
    s.f.prompts.expectSaveFile(sessions + "/evening").expectMessage("Save Session", Answer::No);
    main.mnusavesession->trigger();
    EXPECT_TRUE(s.f.prompts.shown().last().text.contains(sessions + "/evening.bvl"));
    EXPECT_EQ(QFileInfo(sessions + "/evening.bvl").size(), 4);
    s.f.prompts.expectSaveFile(sessions + "/evening").expectMessage("Save Session", Answer::Yes);
    main.mnusavesession->trigger();
    EXPECT_GT(QFileInfo(sessions + "/evening.bvl").size(), 4);

    // The name already ends in .bvl, so it is not completed; the folder does not exist, and the
    // one message expected is about the failed write.
    const QString nowhere = sessions + "/missing/evening.bvl";
    s.f.prompts.expectSaveFile(nowhere).expectMessage("Save Session");
    main.mnusavesession->trigger();
    EXPECT_TRUE(s.f.prompts.allAnswered());
    EXPECT_TRUE(s.f.prompts.shown().last().text.contains(nowhere));
}

TEST(SessionFiles, TheDefaultSessionIsLoadedAtStartUpWhenThePreferenceIsOn) {
    testsupport::ProgramFixture f;
    // Off for the first run, which has yet to write the session that the second one loads.
    f.settings.set("Preferences", "loaddefault", "0");
    f.startUp();
    core::Program& p = f.program();
    AddonsPage& page = p.part<addons::AddonsPage>();
    ASSERT_EQ(page.tag(0), "BIGGUNS");
    page.AddonEnabled[0]->setChecked(true);
    p.share<params::ParamsState>().tables.PlyrParams[0][1].value = 321;
    p.share<launch::LaunchState>().levelList.at(0, 1) = {"SKYLINE.MAP", "/maps/SKYLINE.MAP"};
    app::mainWindow(p).mnudefault->trigger();
    ASSERT_TRUE(QFile::exists(f.dataFolder() + "/Default.bvl"));

    f.restart();
    f.settings.set("Preferences", "loaddefault", "1");
    f.startUp();
    // Fetched anew after the restart; p and page belong to the first run and must not be used any
    // more.
    core::Program& again = f.program();
    EXPECT_TRUE(f.prompts.shown().isEmpty());
    EXPECT_TRUE(again.part<addons::AddonsPage>().AddonEnabled[0]->isChecked());
    EXPECT_EQ(again.share<params::ParamsState>().tables.PlyrParams[0][1].value, 321);
    EXPECT_EQ(again.share<launch::LaunchState>().levelList.at(0, 1).mapName, "SKYLINE.MAP");
}

TEST(SessionFiles, ADamagedDefaultSessionFailsItsStartUpStepAndAppliesNothing) {
    testsupport::ProgramFixture f;
    f.settings.set("Preferences", "loaddefault", "0");
    f.startUp();
    core::Program& p = f.program();
    // A copy, not a reference, or the 321 set next would change it too.
    const std::int16_t defaultValue = p.share<params::ParamsState>().tables.PlyrParams[0][1].value;
    // After the restart 321 exists just in the session file, so finding it at the end would mean
    // that part of the file was applied.
    p.share<params::ParamsState>().tables.PlyrParams[0][1].value = 321;
    const QString file = f.dataFolder() + "/default.bvl"; // found ignoring case
    ASSERT_TRUE(SaveSession(p, file));
    QStringList lines = linesOf(file);
    lines[lines.indexOf("Level List")] = "Level Lists"; // the list is never found
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write((lines.join("\r\n") + "\r\n").toLatin1());
    out.close();

    f.restart();
    f.settings.set("Preferences", "loaddefault", "1");
    f.settings.set("Preferences", "errormsgshow", "1");
    // The failed step asks a question, and after Yes the program is still there to be asked for
    // its step code and its values.
    f.prompts.expectMessage(core::messages::kTitlePotentiallyFatal, Answer::Yes);
    f.startUp();
    EXPECT_EQ(f.prompts.shown().size(), 1);
    EXPECT_EQ(f.program().core().ErrorStepCode,
              "LD1 - Load Default Error - It is possible to run unaffected!");
    EXPECT_EQ(f.program().share<params::ParamsState>().tables.PlyrParams[0][1].value, defaultValue);
}
