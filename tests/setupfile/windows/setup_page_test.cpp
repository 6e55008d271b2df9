/*
 * Drives the setup and game settings pages of a started program and checks what passes between
 * DUKE3D.CFG on disk, the text buffer that holds it and the controls. Start-up or a change of game
 * folder reads the file into buffer and controls; ControlsToCfg takes the controls back to the
 * buffer, and closing the main window brings the result to disk. Tests therefore prepare the file
 * first, then start, act, and compare single lines or whole files. A prompt has to be queued
 * before the action that raises it, and the list of shown prompts keeps growing for the whole
 * test.
 */
#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "core/messages.h"
#include "core/windows/Preferform.h"
#include "launch/launch_state.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/runduke.h"
#include "setupfile/cfg_fixture.h"
#include "setupfile/cfg_text.h"
#include "setupfile/windows/GameSettingsTab.h"
#include "setupfile/windows/SetupPage.h"
#include "setupfile/windows/setup_steps.h"
#include "support/gui/program_fixture.h"
#include "support/gui/window_driving.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace setupfile;
using platform::Answer;
using testfixture::lineStartingWith;
using testsupport::ProgramFixture;

namespace {

// Encodes with the program's own conversion, so the fixture file holds the bytes the program
// itself would produce for this text.
QByteArray bytes(const QString& text) {
    return core::TextBuffer::toBytes(text);
}

// A file that cannot be opened reads as empty text, so a caller that has to tell a missing file
// from an empty one checks for it first, as the save test does.
QString readText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? core::TextBuffer::fromBytes(f.readAll()) : QString();
}

// A started program whose game folder holds the given DUKE3D.CFG.
struct Started {
    // Only prepares the folder and does not start the program, which leaves room to queue prompts
    // and store settings before startUp().
    explicit Started(const QString& cfg = testfixture::setupProgramCfg()) {
        QFile::remove(f.gameFile("DUKE3D.CFG"));
        f.root.write("game/DUKE3D.CFG", bytes(cfg));
    }
    void startUp() { f.startUp(); }
    core::Program& program() { return f.program(); }
    // The pages are looked up on each call instead of being kept, so the accessors can still be
    // used after the fixture restarts the program.
    SetupPage& setup() { return f.program().part<setupfile::SetupPage>(); }
    GameSettingsTab& game() { return f.program().part<setupfile::GameSettingsTab>(); }
    QString cfgText() { return f.program().core().buffers.DukeCFGBuffer.text(); }
    ProgramFixture f;
};

// The key is the beginning of the line to replace, and the second argument is the whole new line,
// key included.
QString withLine(const QString& key, const QString& line) {
    QString text = testfixture::setupProgramCfg();
    replaceCfgLine(text, key, line);
    return text;
}

// Each expectation pairs a control with a line of the fixture's file. No prompt is queued, because
// a file whose values all fit must be read without a message.
TEST(SetupPage, StartUpShowsTheValuesOfTheGamesSetupFile) {
    Started s;
    s.startUp();

    EXPECT_TRUE(s.f.prompts.shown().isEmpty());
    EXPECT_TRUE(s.setup().Option14->isChecked());
    EXPECT_TRUE(s.setup().cmbBoxSetupVesa->isEnabled());
    EXPECT_EQ(s.setup().cmbBoxSetupVesa->currentText(), "640 X 480");
    EXPECT_TRUE(s.setup().optkbdmouse->isChecked());
    EXPECT_EQ(s.game().Slider1->value(), 4);
    EXPECT_EQ(s.game().Slider2->value(), 3);
    EXPECT_FALSE(s.game().Check1->isChecked()) << "Detail = 0";
    EXPECT_TRUE(s.game().RunMode->isChecked());
    EXPECT_FALSE(s.game().chkCross->isChecked());
    EXPECT_EQ(s.game().Text8->text(), "17");
    EXPECT_TRUE(s.setup().Command10->isEnabled());
}

// Two ways a value can fail to reach its control, each in its own scope so that each gets a fresh
// program: a number outside the slider's range, and a line that is absent.
TEST(SetupPage, AValueTheControlsCannotShowIsReportedAndKeptUntilTheUserChanges) {
    {
        // The slider counts in steps of 4 (position 14 is written as 56), so 60 would need
        // position 15.
        Started s(withLine("ScreenGamma =", "ScreenGamma = 60"));
        // Queued before startUp() because the message appears while the file is being read.
        s.f.prompts.expectMessage("Non-Fatal Error", Answer::Yes);
        s.startUp();
        ASSERT_EQ(s.f.prompts.shown().size(), 1);
        EXPECT_TRUE(s.f.prompts.shown()[0].text.startsWith("Update Error: UDLL1 "));
        EXPECT_TRUE(s.f.prompts.shown()[0].text.contains("ScreenGamma = 60"));
        EXPECT_EQ(s.game().Slider1->value(), 4);
        EXPECT_EQ(s.game().Slider2->value(), 0) << "as it was";
        EXPECT_FALSE(s.game().Check1->isChecked()) << "Detail = 0 is read all the same";
        EXPECT_TRUE(s.setup().Option14->isChecked());
        EXPECT_TRUE(s.setup().optkbdmouse->isChecked());
        EXPECT_EQ(s.game().Text8->text(), "17");

        // The untouched slider stands at 0, yet the file's 60 has to survive the transfer: a
        // control writes its line only once its value has been changed.
        ControlsToCfg(s.program(), true);
        EXPECT_EQ(lineStartingWith(s.cfgText(), "ScreenGamma"), "ScreenGamma = 60");

        // The user moves the slider: now it is the user's value.
        s.game().Slider2->setFocus();
        // A real key press moves the slider from 0 to 1, which is written as 1 * 4 = 4.
        QTest::keyClick(s.game().Slider2, Qt::Key_Right);
        ControlsToCfg(s.program(), true);
        EXPECT_EQ(lineStartingWith(s.cfgText(), "ScreenGamma"), "ScreenGamma =  4");
    }
    {
        // An unreadable number arrives as 0 and the transfer goes on.
        QString cfg = testfixture::setupProgramCfg();
        // The line end goes with the line; otherwise a blank line would stay behind in the file.
        cfg.replace("Executions = 17\r\n", "");
        Started s(cfg);
        s.f.prompts.expectMessage("Non-Fatal Error", Answer::No);
        s.startUp();
        ASSERT_EQ(s.f.prompts.shown().size(), 1);
        EXPECT_TRUE(s.f.prompts.shown()[0].text.startsWith("Update Error: GNFL1"));
        EXPECT_EQ(s.game().Text8->text(), "0");
        EXPECT_TRUE(s.setup().optkbdmouse->isChecked());
        // The message was answered with No, and the matching box in Preferences has to be clear
        // afterwards.
        EXPECT_FALSE(s.program().window<core::Preferform>().showerrormsg->isChecked());
    }
}

// The list's selection and its enabled state are separate: the selection follows the size named in
// the file, and the enabled state follows the mode.
TEST(SetupPage, VesaListFollowsTheFileAndTheVesaOption) {
    Started s(withLine("ScreenMode =", "ScreenMode = 2"));
    s.startUp();
    EXPECT_TRUE(s.setup().Option4->isChecked());
    EXPECT_FALSE(s.setup().cmbBoxSetupVesa->isEnabled());
    EXPECT_EQ(s.setup().cmbBoxSetupVesa->currentText(), "640 X 480") << "chosen whatever the mode";

    // Choosing the VESA mode by hand enables the list that the read with mode 2 had disabled.
    s.setup().Option14->click();
    EXPECT_TRUE(s.setup().cmbBoxSetupVesa->isEnabled());
    s.setup().Option1->click();
    EXPECT_TRUE(s.setup().cmbBoxSetupVesa->isEnabled()) << "only a read of the file disables it";
}

// Sets the controls to values that differ from the file's, then compares the written lines
// exactly. The blanks count: slider values and Shadows get two after the equals sign, ScreenMode
// and MusicToggle get one.
TEST(SetupPage, ControlsToCfgWritesEveryControlAndShowsProgress) {
    Started s;
    s.startUp();
    // The Launch page's RTS choosers, as the launch panel names them.
    launch::LaunchPage& launchPage = s.program().part<launch::LaunchPage>();
    auto* load = new QCheckBox(&launchPage);
    load->setObjectName("chkboxLoadRTSsp");
    load->setChecked(true);
    auto* files = new QWidget(&launchPage);
    files->setObjectName("filelistRTSsp");
    // The file list is a plain widget here; its folder and file name are carried as dynamic
    // properties.
    files->setProperty("Path", s.f.gameFolder());
    // The blanks around the name are deliberate: the written line must have them trimmed.
    files->setProperty("FileName", " DUKE.RTS ");
    QList<int> progress;
    // The hook keeps a reference to the local list, so the transfer has to run while this test's
    // scope is alive.
    s.program().share<launch::LaunchState>().showProgress = [&progress](int v) { progress << v; };

    s.setup().Option3->click();
    s.setup().optkbdwing->click();
    // The size scale runs backwards: position 16 is written as 0, while position 4 is written as
    // 48.
    s.game().Slider1->setValue(16);
    // The gamma scale runs forwards in steps of 4, so 14 gives 56.
    s.game().Slider2->setValue(14);
    s.game().Check3->setChecked(false);
    s.game().chkBoxMusic->setChecked(false);
    // The row has to be selected before Command6 is clicked, because the click puts the typed text
    // into the current row. Row 2 is the line CommbatMacro#2, as both count from 0.
    s.game().List1->setCurrentRow(2);
    s.game().Text1->setText("Third");
    s.game().Command6->click();
    launchPage.Combo2->setEditText("Nukem");

    ControlsToCfg(s.program(), true);

    QString text = s.cfgText();
    // Compared before the second transfer, since that one shares the same hook and could add to
    // the list.
    EXPECT_EQ(progress, (QList<int>{10, 15, 20, 25, 35, 40, 45}));
    // The game opens a file of its own folder by its name.
    EXPECT_EQ(lineStartingWith(text, "RTSName"), "RTSName = \"DUKE.RTS\"");
    EXPECT_EQ(lineStartingWith(text, "ScreenMode"), "ScreenMode = 5");
    // The height follows from the chosen mode, not from the VESA list, which still names 640 X
    // 480.
    EXPECT_EQ(lineStartingWith(text, "ScreenHeight"), "ScreenHeight = 200");
    EXPECT_EQ(lineStartingWith(text, "ScreenSize"), "ScreenSize =  0");
    EXPECT_EQ(lineStartingWith(text, "ScreenGamma"), "ScreenGamma =  56");
    EXPECT_EQ(lineStartingWith(text, "Shadows"), "Shadows =  0");
    EXPECT_EQ(lineStartingWith(text, "MusicToggle"), "MusicToggle = 0");
    EXPECT_EQ(lineStartingWith(text, "ControllerType"), "ControllerType = 6");
    EXPECT_EQ(lineStartingWith(text, "CommbatMacro#2"), "CommbatMacro#2 = \"Third\"");
    // Compared with what the box shows after the edit, so the check holds even if the box changes
    // the typed name.
    EXPECT_EQ(lineStartingWith(text, "PlayerName"),
              "PlayerName = \"" + launchPage.Combo2->currentText() + "\"");

    // The DukeMatch launch takes its own panel's choice, which has none.
    replaceCfgLine(text, u"RTSName =", u"RTSName = \"DUKE.RTS\"");
    s.program().core().buffers.DukeCFGBuffer.setText(text);
    // With false the choosers made above must be ignored. No chooser exists for the other panel,
    // so the RTSName line has to stay as it stands in the buffer.
    ControlsToCfg(s.program(), false);
    EXPECT_EQ(lineStartingWith(s.cfgText(), "RTSName"), "RTSName = \"DUKE.RTS\"");
}

// Saves one set of choices, moves the same controls elsewhere and loads the saved file. A control
// that shows the saved value at the end can only have got it from the load.
TEST(SetupPage, SaveThenLoadGivesBackTheSettingsTheFileFeeds) {
    Started s;
    s.startUp();
    const QString saved = s.f.root.file("saved.cfg");
    s.setup().Option15->click();
    s.setup().optKbdgamepad->click();
    s.game().Slider1->setValue(2);
    s.game().TiltingMode->setChecked(false);
    s.f.prompts.expectSaveFile(saved);
    s.setup().Command8->click();
    ASSERT_TRUE(QFile::exists(saved));
    // Option15 is mode 7, so the saved file holds the state of the controls at the click, not the
    // text read at start.
    EXPECT_EQ(lineStartingWith(readText(saved), "ScreenMode"), "ScreenMode = 7");
    EXPECT_NE(readText(s.f.gameFile("DUKE3D.CFG")), readText(saved))
        << "the game's file is not touched";

    // Change everything, keep a macro of this session, then load.
    s.setup().Option13->click();
    s.setup().optkbdonly->click();
    s.game().Slider1->setValue(9);
    s.game().TiltingMode->setChecked(true);
    s.game().chkboxDukeTalk->setChecked(false);
    s.game().List1->item(0)->setText("Session macro");
    s.f.prompts.expectOpenFile(saved);
    s.setup().Command9->click();

    EXPECT_TRUE(s.f.prompts.allAnswered());
    // Loading copies the picked file over the game's own DUKE3D.CFG, and the controls are then
    // filled from it.
    EXPECT_EQ(readText(s.f.gameFile("DUKE3D.CFG")), readText(saved));
    EXPECT_TRUE(s.setup().Option15->isChecked());
    EXPECT_TRUE(s.setup().optKbdgamepad->isChecked());
    EXPECT_EQ(s.game().Slider1->value(), 2);
    EXPECT_FALSE(s.game().TiltingMode->isChecked());
    EXPECT_TRUE(s.game().chkboxDukeTalk->isChecked()) << "the sound boxes are in the file";
    EXPECT_EQ(s.game().List1->item(0)->text(), "Nice shot.") << "the macros are the file's too";
}

// Walks through a cancelled dialog, a missing source, a failed copy and a failed save, and checks
// after them that neither the buffer nor the game's file has changed.
TEST(SetupPage, LoadAndSaveFailuresAreToldAndChangeNothing) {
    Started s;
    s.startUp();
    core::TextBuffer& buffer = s.program().core().buffers.DukeCFGBuffer;
    // This text exists only in the buffer, so an unwanted read of the file from disk would lose it
    // and show up in the comparisons below.
    const QString edited = buffer.text() + "; an edit not yet written\r\n";
    buffer.setText(edited);
    const QByteArray gameCfg = s.f.root.read("game/DUKE3D.CFG");

    // No file name means the user cancelled the dialog. No message is expected then.
    s.f.prompts.expectOpenFile(std::nullopt);
    s.setup().Command9->click();
    s.f.prompts.expectOpenFile(s.f.root.file("missing.cfg")).expectMessage("Missing File");
    s.setup().Command9->click();
    EXPECT_EQ(buffer.text(), edited);

    // A game folder that cannot take the file.
    const QString other = s.f.root.write("other.cfg", bytes(testfixture::setupProgramCfg()));
    // The source can be read this time and only the target folder is absent, so the failure comes
    // from the copy itself.
    s.program().core().paths.Duke3DPath = s.f.root.file("no such folder");
    s.f.prompts.expectOpenFile(other).expectMessage("Load Configuration");
    s.setup().Command9->click();
    EXPECT_TRUE(s.f.prompts.shown().last().text.contains("no such folder"));
    EXPECT_EQ(buffer.text(), edited) << "nothing re-read after a failed copy";

    s.f.prompts.expectSaveFile(s.f.root.file("no such folder/saved.cfg"))
        .expectMessage("Save Configuration As");
    s.setup().Command8->click();
    EXPECT_TRUE(s.f.prompts.shown().last().text.contains("saved.cfg"));
    // A queued prompt that never appeared would be left over here, so this also proves that the
    // failures were reported.
    EXPECT_TRUE(s.f.prompts.allAnswered());
    EXPECT_EQ(s.f.root.read("game/DUKE3D.CFG"), gameCfg);
}

// Every control of the shown page is whole inside the window; the two file buttons stand
// the style's spacing apart and its margins clear of the window's right and bottom edges.
TEST(SetupPage, ControlsShowWholeAndTheFileButtonsHaveRoomAroundThem) {
    Started s;
    s.startUp();
    // The page has to be chosen and the window shown before anything is measured, because
    // isVisible() is false for controls of a hidden window.
    app::BRENVAMain& main = app::mainWindow(s.program());
    main.showPage(app::BRENVAMain::SetupPageIndex);
    ASSERT_TRUE(testsupport::showActive(main));
    SetupPage& page = s.setup();
    // Gives a control's rectangle in window coordinates, so that controls with different parents
    // can be compared.
    auto inWindow = [&main](const QWidget* w) {
        return QRect(w->mapTo(&main, QPoint()), w->size());
    };

    QList<QWidget*> controls;
    for (QWidget* w : page.findChildren<QWidget*>())
        if (w->isVisible() && (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)))
            controls << w;
    // Guards the loops below, which would pass without checking anything if the list were empty.
    ASSERT_TRUE(controls.contains(page.Option2) && controls.contains(page.Command8));
    for (const QWidget* w : controls) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(main.rect().contains(inWindow(w)));
        EXPECT_GE(w->width(), w->sizeHint().width()) << "caption cut";
        EXPECT_GE(w->height(), w->sizeHint().height());
        // A widget and its own ancestor overlap by nature, so such pairs are left out.
        for (const QWidget* other : controls)
            if (other != w && !other->isAncestorOf(w) && !w->isAncestorOf(other)) {
                EXPECT_FALSE(inWindow(w).intersects(inWindow(other)))
                    << "overlaps " << other->objectName().toStdString();
            }
    }

    const QStyle* style = page.style();
    const QRect load = inWindow(page.Command9);
    const QRect save = inWindow(page.Command8);
    EXPECT_EQ(load.top(), save.top());
    // QRect::right() is the last pixel inside, hence the + 1: a button at 10 with width 80 ends at
    // 89, and a neighbour at 96 leaves a gap of 96 - 90 = 6.
    EXPECT_GE(save.left() - (load.right() + 1),
              style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    // The window width minus the first pixel past the button gives the free strip at the edge; the
    // bottom edge below is measured the same way.
    EXPECT_GE(main.width() - (save.right() + 1), style->pixelMetric(QStyle::PM_LayoutRightMargin));
    EXPECT_GE(main.height() - (save.bottom() + 1),
              style->pixelMetric(QStyle::PM_LayoutBottomMargin));
}

// Works on the tab without startUp(), since it needs only the list, the text box and the button,
// and it fills the list itself.
TEST(GameSettingsTab, ReplaceTheSelectedMacro) {
    ProgramFixture f;
    GameSettingsTab& tab = f.program().part<setupfile::GameSettingsTab>();
    tab.List1->clear();
    tab.List1->addItems({"one", "two", "three"});

    tab.Text1->setText("kept");
    // A refilled list has no current row, so the click must neither change a macro nor empty the
    // box.
    tab.Command6->click();
    EXPECT_EQ(tab.Text1->text(), "kept") << "no macro selected";

    tab.List1->setCurrentRow(1);
    tab.Command6->click();
    EXPECT_EQ(tab.List1->item(1)->text(), "kept");
    // The box is emptied after a replacement, ready for the next macro.
    EXPECT_TRUE(tab.Text1->text().isEmpty());

    tab.List1->setCurrentRow(2);
    QTest::keyClicks(tab.Text1, "by enter");
    // Press and release are sent apart to pin down which of them replaces the macro.
    QTest::keyPress(tab.Text1, Qt::Key_Return);
    EXPECT_EQ(tab.List1->item(2)->text(), "three") << "the key's release does it";
    QTest::keyRelease(tab.Text1, Qt::Key_Return);
    EXPECT_EQ(tab.List1->item(2)->text(), "by enter");
    // The release of an ordinary key must not replace anything, although row 2 is still selected.
    QTest::keyClicks(tab.Text1, "x");
    EXPECT_EQ(tab.List1->item(2)->text(), "by enter");
}

} // namespace

namespace {

// Points Preferences at another game folder as the player does: types it and clicks Ok.
void chooseGameFolder(core::Program& program, const QString& folder) {
    core::Preferform& pref = program.window<core::Preferform>();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(testsupport::showActive(pref));
    pref.Text6->selectAll();
    // typeKeys() is given no widget, so the box needs the focus first. The old path is selected so
    // that typing replaces it.
    pref.Text6->setFocus();
    testsupport::typeKeys(folder);
    QTest::mouseClick(pref.Command2, Qt::LeftButton);
    ASSERT_EQ(program.core().paths.Duke3DPath, folder);
}

// The macros and the player name are the setup file's: every read of a game folder's file
// shows them, and what the program stored only fills what the file lacks.
TEST(GameSettingsTab, MacrosAndPlayerNameComeFromEveryReadOfTheSetupFile) {
    Started s;
    for (int i = 0; i < 10; ++i)
        s.f.settings.set("CommbatMacros", QString("Macro %1").arg(i), QString("Stored %1").arg(i));
    // The file's name DUKE is stored second on purpose: a start that took the first stored name
    // would show "First stored" and fail.
    s.f.settings.set("DMPlayerNames", "NumNames", "2");
    s.f.settings.set("DMPlayerNames", "Name 0", "First stored");
    s.f.settings.set("DMPlayerNames", "Name 1", "DUKE");
    s.startUp();
    EXPECT_EQ(s.game().List1->item(0)->text(), "Nice shot.");
    EXPECT_EQ(s.game().List1->item(9)->text(), "Later.");
    launch::LaunchPage& launchPage = s.program().part<launch::LaunchPage>();
    EXPECT_EQ(launchPage.Combo2->currentText(), "DUKE");

    // Another game folder, chosen in Preferences: its own macros and name, one macro missing.
    QString other = testfixture::setupProgramCfg();
    replaceCfgLine(other, u"CommbatMacro#0 =", u"CommbatMacro#0 = \"An own macro\"");
    replaceCfgLine(other, u"PlayerName =", u"PlayerName = \"Hunter\"");
    // Removes the line together with its line end, so this file really has no macro 9.
    other.remove(lineStartingWith(other, "CommbatMacro#9") + "\r\n");
    const QString otherFolder = QFileInfo(s.f.root.write("other/DUKE3D.CFG", bytes(other))).path();
    s.f.root.write("other/COMMIT.DAT", readText(s.f.gameFile("COMMIT.DAT")).toLatin1());
    chooseGameFolder(s.program(), otherFolder);
    EXPECT_EQ(s.game().List1->item(0)->text(), "An own macro");
    // Row 9 keeps the text shown from the first folder's file; "Stored 9" must not come back
    // either.
    EXPECT_EQ(s.game().List1->item(9)->text(), "Later.") << "the file has none";
    EXPECT_EQ(launchPage.Combo2->currentText(), "Hunter");

    // Exit writes the file: its macros and name stay, and the first folder's stay its own.
    const QStringList playersLines = {"PlayerName", "CommbatMacro#0", "CommbatMacro#8"};
    auto playersValuesKept = [&] {
        const QString written = readText(otherFolder + "/DUKE3D.CFG");
        for (const QString& key : playersLines)
            EXPECT_EQ(lineStartingWith(written, key), lineStartingWith(other, key));
        // Row 9 shows "Later." on screen, but that text belongs to the other folder and must not
        // be added to this file on exit.
        EXPECT_FALSE(written.contains("CommbatMacro#9"));
    };
    app::mainWindow(s.program()).close();
    playersValuesKept();
    EXPECT_EQ(lineStartingWith(readText(s.f.gameFile("DUKE3D.CFG")), "CommbatMacro#0"),
              "CommbatMacro#0 = \"Nice shot.\"");

    // The next run shows the name of the file, not the first name stored.
    s.f.restart();
    s.startUp();
    EXPECT_EQ(s.program().part<launch::LaunchPage>().Combo2->currentText(), "Hunter");
    EXPECT_EQ(s.game().List1->item(0)->text(), "An own macro");
    app::mainWindow(s.program()).close();
    playersValuesKept();
}

} // namespace

namespace {

// A setup file as a player's game leaves it: uneven blanks after "=", a screen size and a
// gamma between the sliders' steps, a buffered screen mode with a VESA size still named.
const QByteArray kPlayersOwnCfg = "[Setup]\r\n"
                                  "SetupVersion = \"1.3D\"\r\n"
                                  "\r\n"
                                  "[Screen Setup]\r\n"
                                  "ScreenMode =2\r\n"
                                  "ScreenWidth =  640\r\n"
                                  "ScreenHeight = 480 \r\n"
                                  "Shadows = 1\r\n"
                                  "Detail =  0\r\n"
                                  "Tilt =1\r\n"
                                  "Messages = 1\r\n"
                                  "ScreenSize = 50\r\n"
                                  "ScreenGamma = 10\r\n"
                                  "\r\n"
                                  "[Sound Setup]\r\n"
                                  "SoundToggle =  1\r\n"
                                  "VoiceToggle = 0\r\n"
                                  "AmbienceToggle = 1\r\n"
                                  "MusicToggle =1\r\n"
                                  "\r\n"
                                  "[Controls]\r\n"
                                  "ControllerType =  1\r\n"
                                  "\r\n"
                                  "[Comm Setup]\r\n"
                                  "PlayerName =  \"Hunter\"\r\n"
                                  "RTSName = \"DUKE.RTS\"\r\n"
                                  "CommbatMacro#0 = \"An own macro\"\r\n"
                                  "CommbatMacro#1 =\"Over here!\"\r\n"
                                  "\r\n"
                                  "[Misc]\r\n"
                                  "Executions = 3\r\n"
                                  "RunMode = 1\r\n"
                                  "Crosshairs =  1\r\n";

// Moving between the demo folder and a game folder, and exiting, leave the game's setup
// file byte for byte as it was; a control the player moves rewrites its own line alone.
TEST(SetupPage, MovingBetweenGameFoldersKeepsEveryValueThePlayerDidNotChange) {
    ProgramFixture f;
    const QString ownCfg = f.root.write("own/DUKE3D.CFG", kPlayersOwnCfg);
    const QString own = QFileInfo(ownCfg).path();
    f.root.write("own/COMMIT.DAT", readText(f.gameFile("COMMIT.DAT")).toLatin1());
    // Reads raw bytes without the program's text conversion, so a changed line end or blank cannot
    // hide. The fallback text makes an unreadable file fail the comparison with a real one.
    auto fileBytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    };
    const QByteArray demoCfg = fileBytes(f.gameFile("DUKE3D.CFG"));

    f.startUp();
    // Each move passes one file's values through controls that just showed the other's. Size 50
    // appears as position 3, and with 4 standing for 48 that position would be written as 52, so
    // an untouched control must not write its line.
    chooseGameFolder(f.program(), own);
    chooseGameFolder(f.program(), f.gameFolder());
    chooseGameFolder(f.program(), own);
    app::mainWindow(f.program()).close();
    EXPECT_EQ(fileBytes(ownCfg).toStdString(), kPlayersOwnCfg.toStdString());
    EXPECT_EQ(fileBytes(f.gameFile("DUKE3D.CFG")).toStdString(), demoCfg.toStdString());
    EXPECT_TRUE(f.prompts.shown().isEmpty());

    // The next run starts on the game folder; the player moves the screen size one step.
    f.restart();
    f.startUp();
    ASSERT_EQ(f.program().core().paths.Duke3DPath, own);
    app::BRENVAMain& main = app::mainWindow(f.program());
    main.showPage(app::BRENVAMain::LaunchPageIndex);
    ASSERT_TRUE(testsupport::showActive(main));
    launch::LaunchPage& lp = main.launchPage();
    // The slider sits on an inner tab, which has to be in front before it can take focus and keys.
    testsupport::clickTab(*lp.SSTab2, lp.gameSettings);
    QSlider* size = main.gameSettings().Slider1;
    ASSERT_EQ(size->value(), 3);
    size->setFocus();
    // One step right goes from 3 to 4, which is written as 48.
    QTest::keyClick(size, Qt::Key_Right);
    main.close();
    QByteArray expected = kPlayersOwnCfg;
    // Only this line may differ; the uneven blanks of the other lines have to survive.
    expected.replace("ScreenSize = 50", "ScreenSize =  48");
    EXPECT_EQ(fileBytes(ownCfg).toStdString(), expected.toStdString());
}

// A value the controls cannot show, and a number that cannot be read, is reported once for
// the file, by its line, not again when the program reads the same file after a launch.
TEST(SetupPage, ASettingTheControlsCannotTakeIsReportedOnceWithItsLine) {
    const struct {
        const char* code;
        QStringList lines; // replaced in the setup file; a key alone removes its line
        // Texts the message has to contain; a removed line is named by its key and "(missing)".
        QStringList named;
    } cases[] = {
        {"Update Error: UDLL1 ",
         {"ScreenGamma = 63", "Tilt = 65535"},
         {"ScreenGamma = 63", "Tilt = 65535"}},
        {"Update Error: GNFL1 ",
         {"Detail = 99999999999", "Executions"},
         {"Detail = 99999999999", "Executions (missing)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        QString cfg = testfixture::setupProgramCfg(QStringLiteral("\n"));
        for (const QString& line : c.lines) {
            // Takes the part before the first equals sign, or the whole text if there is none:
            // "Tilt = 65535" gives "Tilt", and "Executions" stays as it is.
            const QString key = line.section(u'=', 0, 0).trimmed();
            cfg.replace(lineStartingWith(cfg, key) + "\n",
                        line.contains(u'=') ? line + "\n" : QString());
        }
        Started s(cfg);
        s.f.prompts.expectMessage("Non-Fatal Error", Answer::Yes);
        s.startUp();
        // Each case spoils two settings, and both have to arrive in one message.
        ASSERT_EQ(s.f.prompts.shown().size(), 1);
        const QString& text = s.f.prompts.shown()[0].text;
        EXPECT_TRUE(text.startsWith(c.code)) << text.toStdString();
        for (const QString& named : c.named)
            EXPECT_TRUE(text.contains(named)) << text.toStdString();
        // The file holds the value: nothing for the program's developers to hear about.
        EXPECT_FALSE(text.contains(core::messages::kSupportLine)) << text.toStdString();

        s.program().share<launch::LaunchState>().SPPlainLaunch = true;
        launch::runduke& run = s.program().window<launch::runduke>();
        run.showModal();
        // The button is not enabled at once, so the test waits for it; a click on a disabled
        // button would do nothing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return run.Command1->isEnabled(); }));
        QTest::mouseClick(run.Command1, Qt::LeftButton);
        EXPECT_FALSE(run.isVisible());
        // No second message is queued, and the count has to stay at 1 after the file has been read
        // again.
        EXPECT_EQ(s.f.prompts.shown().size(), 1) << "the same file read again";
    }
}

// DUKE3D.CFG holds macros and the player name between double quotes, in the game's
// characters: the boxes where they are typed refuse the others and say which.
TEST(GameSettingsTab, TheMacroAndNameBoxesRefuseWhatTheSetupFileCannotHold) {
    Started s;
    s.startUp();
    app::BRENVAMain& main = app::mainWindow(s.program());
    main.showPage(app::BRENVAMain::LaunchPageIndex);
    ASSERT_TRUE(testsupport::showActive(main));
    launch::LaunchPage& lp = main.launchPage();
    const struct {
        const char* what;
        QWidget* tab;
        QLineEdit* box;
    } cases[] = {
        {"macro", lp.gameSettings, s.game().Text1},
        {"player name", lp.dukeMatchTab, lp.Combo2->lineEdit()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::clickTab(*lp.SSTab2, c.tab);
        QTest::mouseClick(c.box, Qt::LeftButton);
        // Selects the old content, so the first accepted character replaces it.
        QTest::keyClick(c.box, Qt::Key_A, Qt::ControlModifier);
        // Characters no key of this keyboard gives arrive as a key event's text.
        for (QChar ch : QString::fromUtf8("say \"hi\" \u00e9\u20ac!")) {
            // One character per event, so the tooltip can be checked right after the character
            // that was refused.
            QTest::sendKeyEvent(QTest::Click, c.box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            if (QString("\"\u00e9\u20ac").contains(ch)) {
                EXPECT_TRUE(QToolTip::isVisible() && QToolTip::text().contains(ch))
                    << QToolTip::text().toStdString();
            }
        }
        EXPECT_EQ(c.box->text().toStdString(), "say hi !");
        EXPECT_EQ(c.box->cursorPosition(), c.box->text().size()) << "typing goes on at its place";
        QTest::keyClicks(c.box, "x");
        EXPECT_EQ(c.box->text().toStdString(), "say hi !x");
    }
    s.game().List1->setCurrentRow(0);
    QTest::mouseClick(s.game().Text1, Qt::LeftButton);
    // A key click includes the release, which moves the box's text into the selected row 0.
    QTest::keyClick(s.game().Text1, Qt::Key_Return);
    app::mainWindow(s.program()).close();
    const QString written = readText(s.f.gameFile("DUKE3D.CFG"));
    EXPECT_EQ(lineStartingWith(written, "CommbatMacro#0"), "CommbatMacro#0 = \"say hi !x\"");
    EXPECT_EQ(lineStartingWith(written, "PlayerName"), "PlayerName = \"say hi !x\"");
}

// A source port's file: LF line ends and a gamma the slider cannot show.
TEST(SetupPage, APortsFileKeepsItsValuesAndLineEndsThroughStartAndExit) {
    QString cfg = testfixture::setupProgramCfg(QStringLiteral("\n"));
    replaceCfgLine(cfg, u"ScreenGamma =", u"ScreenGamma = 63");
    replaceCfgLine(cfg, u"Crosshairs =", u"Crosshairs = 1");
    Started s(cfg);
    s.f.prompts.expectMessage("Non-Fatal Error", Answer::Yes);
    s.startUp();
    // The refused gamma must not stop the settings that are read after it from reaching their
    // controls.
    EXPECT_TRUE(s.setup().Option14->isChecked());
    EXPECT_TRUE(s.setup().optkbdmouse->isChecked());
    app::mainWindow(s.program()).close();

    const QString written = readText(s.f.gameFile("DUKE3D.CFG"));
    EXPECT_FALSE(written.contains(u'\r'));
    // An equal count shows that no line was added or lost on the way through the program.
    EXPECT_EQ(written.count(u'\n'), cfg.count(u'\n'));
    EXPECT_EQ(lineStartingWith(written, "ScreenGamma"), "ScreenGamma = 63");
    EXPECT_EQ(lineStartingWith(written, "RunMode"), "RunMode = 1");
    // The key is spelled differently here from the file: the lookup has to ignore case, while the
    // file's own spelling stays.
    EXPECT_EQ(lineStartingWith(written, "CrossHairs"), "Crosshairs = 1");
    EXPECT_EQ(lineStartingWith(written, "ScreenWidth"), "ScreenWidth = 640");
    EXPECT_EQ(lineStartingWith(written, "ControllerType"), "ControllerType = 1");
}

} // namespace
