/*
 * Checks how the sound and music card dialogs carry values between their controls, the program's
 * buffer for DUKE3D.CFG and the file on disk. Some tests call Form_Activate and press the buttons
 * directly; others open the dialogs from the Setup page and work in them through a handler
 * registered before the click. The buffer has to be filled before a dialog opens, because the
 * opening is when the controls take their values from it. Throughout, Cancel must leave the buffer
 * alone, and Set must leave a line alone when its value cannot be shown and the user chose nothing
 * new.
 */
#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "core/windows/Preferform.h"
#include "core/windows/Program.h"
#include "setupfile/cfg_fixture.h"
#include "setupfile/cfg_text.h"
#include "setupfile/windows/KbdSetup.h"
#include "setupfile/windows/MusicSetup.h"
#include "setupfile/windows/SetupPage.h"
#include "setupfile/windows/SoundSetup.h"
#include "support/gui/program_fixture.h"
#include "support/gui/window_driving.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace setupfile;
using platform::Answer;
using testfixture::lineStartingWith;
using testsupport::ProgramFixture;

namespace {

// Gives the program's own buffer, not a copy, so text set through it is what the dialogs read at
// their next opening.
core::TextBuffer& cfgBuffer(ProgramFixture& f) {
    return f.program().core().buffers.DukeCFGBuffer;
}

// Starts from the same base text at each call, so values from an earlier call do not carry over.
// The pairs are applied in order: when a name comes twice, the later value stands.
void setCfg(ProgramFixture& f, const QList<std::pair<QString, QString>>& values) {
    QString text = testfixture::setupProgramCfg();
    for (const auto& [name, value] : values)
        replaceCfgLine(text, name + " =", name + " = " + value);
    // The order matters: reading the file after setText would bring the file's own text back.
    cfgBuffer(f).readFile(f.gameFile("DUKE3D.CFG"));
    cfgBuffer(f).setText(text);
}

// Takes one dialog through three openings: the first shows the buffer, the second follows a
// Cancel, and the last ends with Set.
TEST(SoundSetup, ShowsTheBufferAtEveryOpeningAndSetWritesIt) {
    ProgramFixture f;
    setCfg(f, {});
    SoundSetup& dialog = f.program().window<setupfile::SoundSetup>();
    EXPECT_EQ(dialog.windowTitle(), "Duke Nukem 3D Sound Setup Up");
    // The controls get their values in Form_Activate, not when the dialog is created, so the list
    // has no choice yet.
    EXPECT_EQ(dialog.Combo1->currentIndex(), -1) << "no card before the first opening";

    dialog.Form_Activate();
    EXPECT_EQ(dialog.Combo1->currentText(), "Sound Blaster 2.0");
    EXPECT_EQ(dialog.Combo2->currentText(), "0X240");
    EXPECT_EQ(dialog.Combo4->currentText(), "7");
    EXPECT_TRUE(dialog.Option4->isChecked()) << "11 Khz";
    EXPECT_TRUE(dialog.Option1->isChecked()) << "8 bits";
    EXPECT_TRUE(dialog.Option8->isChecked()) << "mono";
    EXPECT_TRUE(dialog.Check1->isChecked()) << "ReverseStereo = 1";
    EXPECT_EQ(dialog.Slider1->value(), 6);
    EXPECT_EQ(dialog.Text1->text(), "6");

    // Cancel leaves the buffer; the next opening shows the buffer again.
    const QString before = cfgBuffer(f).text();
    // Both controls move away from the buffer's values, the slider from 6 to 2, so that the next
    // opening has something to put back.
    dialog.Combo1->setCurrentIndex(7);
    dialog.Slider1->setValue(2);
    dialog.Command1->click();
    EXPECT_EQ(cfgBuffer(f).text(), before);
    dialog.Form_Activate();
    EXPECT_EQ(dialog.Combo1->currentText(), "Sound Blaster 2.0");
    EXPECT_EQ(dialog.Slider1->value(), 6);

    // Moves the controls to new values before Set: Option6 stands for the 22000 rate, Option2 for
    // 16 bits and Option7 for two channels, as the lines expected below show.
    dialog.Combo1->setCurrentIndex(0);
    dialog.Combo2->setCurrentIndex(0);
    dialog.Option6->click();
    dialog.Option2->click();
    dialog.Option7->click();
    dialog.Check1->setChecked(false);
    dialog.Slider1->setValue(4);
    dialog.Command2->click();

    const QString& text = cfgBuffer(f).text();
    // The code written is not the position in the list: entry 0 is written as 13.
    EXPECT_EQ(lineStartingWith(text, "FXDevice"), "FXDevice = 13");
    EXPECT_EQ(lineStartingWith(text, "BlasterType"), "BlasterType = 6");
    EXPECT_EQ(lineStartingWith(text, "MixRate"), "MixRate = 22000");
    EXPECT_EQ(lineStartingWith(text, "NumBits"), "NumBits = 16");
    EXPECT_EQ(lineStartingWith(text, "NumChannels"), "NumChannels = 2");
    EXPECT_EQ(lineStartingWith(text, "NumVoices"), "NumVoices = 4");
    EXPECT_EQ(lineStartingWith(text, "ReverseStereo"), "ReverseStereo = 0");
    EXPECT_EQ(lineStartingWith(text, "BlasterAddress"), "BlasterAddress = 0x240");
    EXPECT_TRUE(f.prompts.shown().isEmpty());
}

// The first opening gives the controls known values. The second meets values that they cannot
// show, and must leave them as they were.
TEST(SoundSetup, ValuesTheControlsCannotShowKeepThePreviousOpening) {
    ProgramFixture f;
    SoundSetup& dialog = f.program().window<setupfile::SoundSetup>();
    setCfg(f, {});
    dialog.Form_Activate();

    // None of these fits its control: 44100 has no option button, for example, and 7 is neither
    // state of a check box. The slider therefore stays at 6 and the rate at 11 Khz.
    setCfg(f, {{"FXDevice", "2"},
               {"BlasterInterrupt", "12"},
               {"MixRate", "44100"},
               {"NumVoices", "0"},
               {"ReverseStereo", "7"}});
    dialog.Form_Activate();
    EXPECT_EQ(dialog.Combo1->currentText(), "Sound Blaster 2.0");
    EXPECT_EQ(dialog.Combo4->currentText(), "7");
    EXPECT_TRUE(dialog.Option4->isChecked());
    EXPECT_EQ(dialog.Slider1->value(), 6);
    EXPECT_TRUE(dialog.Check1->isChecked());

    // A value that cannot be read is reported and taken as 0.
    setCfg(f, {{"NumBits", "9999999999"}});
    // The message comes up inside Form_Activate, so the option to show it and the expected answer
    // must both be in place before the call. 9999999999 is more than a 32-bit int can hold
    // (2147483647).
    f.program().window<core::Preferform>().showerrormsg->setChecked(true);
    f.prompts.expectMessage("Non-Fatal Error", Answer::Yes);
    dialog.Form_Activate();
    // Stops the test if the message never came, because last() below needs a list that is not
    // empty.
    ASSERT_TRUE(f.prompts.allAnswered());
    EXPECT_TRUE(f.prompts.shown().last().text.startsWith(
        "Update Error: GNFL1 - DUKE3D.CFG: NumBits = 9999999999\r"));
    EXPECT_TRUE(dialog.Option1->isChecked()) << "0 bits selects nothing new";
}

TEST(MusicSetup, ShowsSetsAndDefaults) {
    ProgramFixture f;
    // The file spells the port with a small x while the list shows 0X330, so the match must not
    // depend on case.
    setCfg(f, {{"MidiPort", "0x330"}});
    MusicSetup& dialog = f.program().window<setupfile::MusicSetup>();
    EXPECT_EQ(dialog.windowTitle(), "Duke Nukem Music Card Setup");

    dialog.Form_Activate();
    EXPECT_EQ(dialog.Combo1->currentText(), "Gravis Ultra Souind");
    EXPECT_EQ(dialog.Combo3->currentText(), "0X330");
    EXPECT_EQ(dialog.Combo2->currentText(), "0X640");

    dialog.Combo1->setCurrentIndex(dialog.Combo1->findText("General Midi"));
    dialog.Combo3->setCurrentIndex(0);
    // Command3 puts the AWE address back to its default, here from 0X640 to 0X620.
    dialog.Command3->click();
    EXPECT_EQ(dialog.Combo2->currentText(), "0X620");
    const QString before = cfgBuffer(f).text();
    dialog.Command1->click();
    EXPECT_EQ(cfgBuffer(f).text(), before) << "Default and Cancel write nothing";

    dialog.Form_Activate();
    dialog.Combo1->setCurrentIndex(dialog.Combo1->findText("General Midi"));
    dialog.Combo3->setCurrentIndex(0);
    // Command4 puts the port back to 0X330 after entry 0 was chosen. That is the port the file
    // already names, so its line keeps the small x; the address really changes and is written in
    // the list's spelling.
    dialog.Command4->click();
    dialog.Command3->click();
    dialog.Command2->click();
    EXPECT_EQ(lineStartingWith(cfgBuffer(f).text(), "MusicDevice"), "MusicDevice = 4");
    EXPECT_EQ(lineStartingWith(cfgBuffer(f).text(), "MidiPort"), "MidiPort = 0x330")
        << "the port the file names, in its own spelling";
    EXPECT_EQ(lineStartingWith(cfgBuffer(f).text(), "BlasterEmu"), "BlasterEmu = 0X620");
}

TEST(MusicSetup, KeepsAPortItCannotShowAndNotesATitleBarClose) {
    ProgramFixture f;
    setCfg(f, {{"MidiPort", "0x310"}});
    // The same dialog object is used again after close(), so closing must hide it and not destroy
    // it.
    MusicSetup* dialog = &f.program().window<setupfile::MusicSetup>();
    dialog->Form_Activate();
    EXPECT_EQ(dialog->Combo3->currentIndex(), -1);
    dialog->Command2->click();
    EXPECT_EQ(lineStartingWith(cfgBuffer(f).text(), "MidiPort"), "MidiPort = 0x310")
        << "a port the list cannot show stays as it was";
    // Set closes the dialog too, but must not count as a title bar close. The next show() clears
    // the note, so it speaks for the latest closing alone.
    EXPECT_FALSE(dialog->closedThroughTitleBar());

    dialog->show();
    dialog->close();
    EXPECT_TRUE(dialog->closedThroughTitleBar());
    dialog->show();
    EXPECT_FALSE(dialog->closedThroughTitleBar());
    dialog->hide();
}

// A value the music card dialog cannot show keeps its line through Set until the user
// chooses one, even when the lists still show the choices of an earlier opening.
TEST(MusicSetup, KeepsWhatItCannotShowUntilTheUserChooses) {
    using testsupport::chooseEntry;
    // Values that the lists do have, so that an opening with them leaves a port and an address
    // chosen.
    const QList<std::pair<QString, QString>> shown = {{"MidiPort", "0X300"},
                                                      {"BlasterEmu", "0X640"}};
    // Each row names a value without a list entry, what the user then does, and the line Set must
    // write. The file marks a value that is not set with "~". A choice is written in the list's
    // spelling: 0x310 becomes 0X334.
    const struct {
        const char* name;
        std::pair<QString, QString> value;
        std::function<void(MusicSetup&)> choose;
        const char* written;
    } cases[] = {
        {"a card the list lacks",
         {"MusicDevice", "10"},
         [](MusicSetup& d) { chooseEntry(*d.Combo1, "General Midi"); },
         "MusicDevice = 4"},
        {"a card not set",
         {"MusicDevice", "~"},
         [](MusicSetup& d) { chooseEntry(*d.Combo1, "Gravis Ultra Souind"); },
         "MusicDevice = 9"},
        {"a port the list lacks",
         {"MidiPort", "0x310"},
         [](MusicSetup& d) { chooseEntry(*d.Combo3, "0X334"); },
         "MidiPort = 0X334"},
        {"a port not set",
         {"MidiPort", "~"},
         [](MusicSetup& d) { QTest::mouseClick(d.Command4, Qt::LeftButton); },
         "MidiPort = 0X330"},
        {"the AWE address the list skips",
         {"BlasterEmu", "0x670"},
         [](MusicSetup& d) { chooseEntry(*d.Combo2, "0X660"); },
         "BlasterEmu = 0X660"},
        {"an AWE address not set",
         {"BlasterEmu", "~"},
         [](MusicSetup& d) { QTest::mouseClick(d.Command3, Qt::LeftButton); },
         "BlasterEmu = 0X620"},
    };

    // One program serves the whole table, so the dialog's controls carry over from one row to the
    // next.
    ProgramFixture f;
    f.startUp();
    app::BRENVAMain& main = app::mainWindow(f.program());
    main.showPage(app::BRENVAMain::SetupPageIndex);
    ASSERT_TRUE(testsupport::showActive(main));
    QPushButton* setupMusicCard = main.setupPage().Command5;
    // Opens the dialog from its Setup page button, lets `act` work in it and presses `close`.
    auto inDialog = [&](const std::function<void(MusicSetup&)>& act, bool set) {
        bool seen = false;
        testsupport::onNextDialog(nullptr, [&](QDialog& d) {
            seen = true;
            auto& music = static_cast<MusicSetup&>(d);
            act(music);
            // Command2 is Set and Command1 is Cancel. Either one ends the dialog, which lets the
            // click that opened it return.
            QTest::mouseClick(set ? music.Command2 : music.Command1, Qt::LeftButton);
        });
        QTest::mouseClick(setupMusicCard, Qt::LeftButton);
        EXPECT_TRUE(seen);
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier opening selected a card, a port and an address in every list.
        setCfg(f, shown);
        // Cancelled, so this opening fills the controls and leaves the buffer as it is.
        inDialog([](MusicSetup&) {}, false);

        // The row's value is appended last and so replaces the one from `shown`: MidiPort first
        // becomes 0X300, then 0x310. The list may still show 0X300, which Set must not write over
        // 0x310.
        setCfg(f, QList(shown) << c.value);
        const QString text = cfgBuffer(f).text();
        inDialog([](MusicSetup&) {}, true);
        EXPECT_EQ(cfgBuffer(f).text(), text) << "Set without a change";

        // The buffer still holds the value that cannot be shown, so this opening starts where the
        // last one did and differs just by the user's choice.
        inDialog(c.choose, true);
        EXPECT_EQ(lineStartingWith(cfgBuffer(f).text(), c.value.first), c.written);
    }
    EXPECT_TRUE(f.prompts.shown().isEmpty());
}

// A value the dialogs show in their own spelling, or a card they show under other codes,
// stays as the file has it through a Set without a change, also for the next dialog that
// writes the file.
TEST(CardDialogs, SetsWithoutAChangeLeaveTheLinesForTheNextWrite) {
    ProgramFixture f;
    QString cfg = testfixture::setupProgramCfg();
    for (const auto& [name, value] : QList<std::pair<QString, QString>>{{"FXDevice", "6"},
                                                                        {"BlasterType", "4"},
                                                                        {"MidiPort", "0x330"},
                                                                        {"BlasterEmu", "0x620"}})
        replaceCfgLine(cfg, name + " =", name + " = " + value);
    const QByteArray bytes = core::TextBuffer::toBytes(cfg);
    // Here the file itself is replaced, before startUp, so the program begins with these lines.
    // setCfg would change the buffer and not the file, which is what this test compares at the
    // end.
    QFile::remove(f.gameFile("DUKE3D.CFG"));
    f.root.write("game/DUKE3D.CFG", bytes);
    f.startUp();
    app::BRENVAMain& main = app::mainWindow(f.program());
    main.showPage(app::BRENVAMain::SetupPageIndex);
    ASSERT_TRUE(testsupport::showActive(main));
    SetupPage& page = main.setupPage();

    bool sound = false, music = false, keyboard = false;
    testsupport::onNextDialog(nullptr, [&](QDialog& d) {
        sound = true;
        EXPECT_EQ(static_cast<SoundSetup&>(d).Combo1->currentText(), "Sound Blaster 16 or AWE32");
        QTest::mouseClick(static_cast<SoundSetup&>(d).Command2, Qt::LeftButton);
    });
    QTest::mouseClick(page.Command4, Qt::LeftButton);
    testsupport::onNextDialog(nullptr, [&](QDialog& d) {
        music = true;
        QTest::mouseClick(static_cast<MusicSetup&>(d).Command2, Qt::LeftButton);
    });
    QTest::mouseClick(page.Command5, Qt::LeftButton);
    testsupport::onNextDialog(nullptr, [&](QDialog& d) {
        keyboard = true;
        QTest::mouseClick(static_cast<KbdSetup&>(d).Command2, Qt::LeftButton);
    });
    // The keyboard dialog comes last, so its Set works on what the two card dialogs left behind.
    QTest::mouseClick(page.Command10, Qt::LeftButton);
    // Without this, a dialog that never opened would leave the file unchanged and the comparison
    // below would pass for nothing.
    ASSERT_TRUE(sound && music && keyboard);

    QFile written(f.gameFile("DUKE3D.CFG"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = core::TextBuffer::fromBytes(written.readAll());
    // The four lines at risk are compared first, by key, so a failure names the setting; the whole
    // file follows line by line.
    for (const char* name : {"FXDevice", "BlasterType", "MidiPort", "BlasterEmu"})
        EXPECT_EQ(lineStartingWith(text, name).toStdString(),
                  lineStartingWith(cfg, name).toStdString());
    const QStringList got = text.split("\r\n"), want = cfg.split("\r\n");
    // Runs to the longer of the two lists. value(i) gives an empty string past the end, so a line
    // with text that was added or lost at the end shows up as a difference.
    for (int i = 0; i < std::max(got.size(), want.size()); ++i)
        EXPECT_EQ(got.value(i).toStdString(), want.value(i).toStdString()) << "line " << i;
    EXPECT_TRUE(f.prompts.shown().isEmpty());
}

// Uses the setup file as the fixture supplies it, with no values set by the test. The text of a
// combo box without a choice is empty, so a card text that is not empty means an entry was
// matched.
TEST(CardDialogs, TheDemoFolderShowsACardInEachDialog) {
    ProgramFixture f;
    f.startUp();
    app::BRENVAMain& main = app::mainWindow(f.program());
    main.showPage(app::BRENVAMain::SetupPageIndex);
    ASSERT_TRUE(testsupport::showActive(main));
    QString soundCard, musicCard;
    testsupport::onNextDialog(nullptr, [&](QDialog& d) {
        soundCard = static_cast<SoundSetup&>(d).Combo1->currentText();
        QTest::mouseClick(static_cast<SoundSetup&>(d).Command1, Qt::LeftButton);
    });
    QTest::mouseClick(main.setupPage().Command4, Qt::LeftButton);
    testsupport::onNextDialog(nullptr, [&](QDialog& d) {
        musicCard = static_cast<MusicSetup&>(d).Combo1->currentText();
        QTest::mouseClick(static_cast<MusicSetup&>(d).Command1, Qt::LeftButton);
    });
    QTest::mouseClick(main.setupPage().Command5, Qt::LeftButton);
    EXPECT_FALSE(soundCard.isEmpty());
    EXPECT_FALSE(musicCard.isEmpty());
    EXPECT_TRUE(f.prompts.shown().isEmpty());
}

// The demo's setup file holds a rate the dialog shows. A choice cancelled with Escape never
// shows at the next opening, and Set there writes the file's values, not the cancelled ones.
TEST(SoundSetup, ACancelledChoiceNeverShowsAgainNorIsSet) {
    ProgramFixture f;
    f.startUp();
    app::BRENVAMain& main = app::mainWindow(f.program());
    main.showPage(app::BRENVAMain::SetupPageIndex);
    ASSERT_TRUE(testsupport::showActive(main));
    // `act` has to end the dialog itself, with Escape or Set; this helper presses no button for
    // it.
    auto inDialog = [&](const std::function<void(SoundSetup&)>& act) {
        bool seen = false;
        testsupport::onNextDialog(nullptr, [&](QDialog& d) {
            seen = true;
            act(static_cast<SoundSetup&>(d));
        });
        QTest::mouseClick(main.setupPage().Command4, Qt::LeftButton);
        EXPECT_TRUE(seen);
    };
    inDialog([](SoundSetup& d) {
        EXPECT_TRUE(d.Option6->isChecked()) << "22 Khz";
        testsupport::pressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(lineStartingWith(cfgBuffer(f).text(), "MixRate"), "MixRate = 22000");

    // None of these values can be shown, so the next opening cannot rely on the buffer to
    // overwrite a cancelled choice. The controls must be put back in some other way.
    setCfg(f, {{"MixRate", "44100"}, {"FXDevice", "2"}, {"NumVoices", "0"}});
    const QString text = cfgBuffer(f).text();
    QString shownCard;
    int shownVoices = 0;
    inDialog([&](SoundSetup& d) {
        // What the dialog shows now is noted rather than assumed, and serves as the measure for
        // the opening after Escape.
        shownCard = d.Combo1->currentText();
        shownVoices = d.Slider1->value();
        // Clicks near the left edge, where the round mark is. The middle of a wide option button
        // can lie beyond its label, where a click does nothing.
        QTest::mouseClick(d.Option3, Qt::LeftButton, {}, QPoint(8, d.Option3->height() / 2));
        ASSERT_TRUE(d.Option3->isChecked());
        testsupport::chooseEntry(*d.Combo1, "SoundScape");
        // The key press goes to the control with the focus, so the slider needs it first.
        d.Slider1->setFocus();
        testsupport::pressKey(Qt::Key_Left);
        // The slider must really have moved, or the check after Escape would prove nothing.
        ASSERT_NE(d.Slider1->value(), shownVoices);
        testsupport::pressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(cfgBuffer(f).text(), text);
    inDialog([&](SoundSetup& d) {
        EXPECT_FALSE(d.Option3->isChecked()) << "8 Khz was cancelled";
        EXPECT_EQ(d.Combo1->currentText(), shownCard);
        EXPECT_EQ(d.Slider1->value(), shownVoices);
        QTest::mouseClick(d.Command2, Qt::LeftButton);
    });
    EXPECT_EQ(cfgBuffer(f).text(), text) << "Set writes no cancelled choice";
    EXPECT_TRUE(f.prompts.shown().isEmpty());
}

} // namespace
