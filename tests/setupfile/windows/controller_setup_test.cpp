/*
 * Drives the mouse, joystick and game pad dialogs over the demo game's DUKE3D.CFG and checks the
 * slots on screen, the text buffer and the file on disk. The fixture reads the file into a buffer,
 * a dialog fills its slots from that buffer, a focus event makes one slot active, and a function
 * picked in the combo box lands in that slot. Set (Command2) puts the slots into the buffer and
 * writes the file, while Cancel (Command1) leaves both alone. The dialogs share the buffer, so a
 * test that needs special contents changes it before the dialog is opened or shown again.
 */
#include "setupfile/windows/GamePadSetup.h"
#include "setupfile/windows/JoySetup.h"
#include "setupfile/windows/MouseSetup.h"

#include "setupfile/cfg_text.h"
#include "setupfile/qstring_printer.h"
#include "setupfile/windows/binding_dialogs.h"
#include "support/gui/program_fixture.h"
#include "support/gui/window_driving.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace setupfile;
using platform::Answer;
using testsupport::ProgramFixture;

namespace {

// A file that cannot be opened reads as empty, so a caller cannot tell it from an empty file.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// cfgFile keeps the bytes from before any dialog ran and is the reference for "nothing was
// written". The game path is set here because Set writes into that folder; a test may point it
// elsewhere afterwards, and file() still reads the original folder.
struct SlotFixture : ProgramFixture {
    SlotFixture() {
        program().core().paths.Duke3DPath = gameFolder();
        cfgFile = readAll(gameFile("DUKE3D.CFG"));
        buffer().readFile(gameFile("DUKE3D.CFG"));
    }
    core::TextBuffer& buffer() { return program().core().buffers.DukeCFGBuffer; }
    QByteArray file() const { return readAll(gameFile("DUKE3D.CFG")); }
    QByteArray cfgFile;
};

// The slot takes the focus as from a click or the Tab key.
void focus(QLineEdit* slot) {
    // The event is sent straight to the slot and handled before the call returns, so the dialog
    // need not be shown or active.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(slot, &in);
}

// The text must match a list entry exactly, and many entries end in a blank, as in "Jump ".
// Changing the index in code does not emit the combo box's activated signal, so the click handler
// is called by hand. A failed ASSERT leaves this helper but not the test that called it.
void choose(ControllerSetup& d, const QString& function) {
    const int index = d.cmbFunction->findText(function);
    ASSERT_GE(index, 0) << function.toStdString();
    d.cmbFunction->setCurrentIndex(index);
    d.cmbFunction_Click(index);
}

// Names of the slots shown in the window colour.
QStringList activeSlots(const ControllerSetup& d) {
    // Every slot is examined, so no active slot gives an empty list and two active slots give two
    // names. A slot in any third colour is reported with its index in the slot table.
    QStringList names;
    const QColor window = d.palette().color(QPalette::Window);
    for (int i = 0; i < d.slotTable().size(); ++i) {
        const QColor base = d.slotEdit(i)->palette().color(QPalette::Base);
        if (base == window)
            names << d.slotEdit(i)->objectName();
        else
            EXPECT_EQ(base, ControllerSetup::inactiveSlotColour()) << i;
    }
    return names;
}

QByteArray line(const QByteArray& file, const QByteArray& key) {
    // The multiline flag lets ^ match at each line start, and the match stops before the carriage
    // return. The " = " right after the key keeps "MouseButton1" from matching a longer key. The
    // key goes into the pattern unescaped, so it must hold no regex characters. A missing line
    // gives an empty result.
    const QRegularExpression re(QStringLiteral("(?m)^") + QString::fromLatin1(key) +
                                QStringLiteral(" = [^\r\n]*"));
    return re.match(QString::fromLatin1(file)).captured().toLatin1();
}

} // namespace

// The dialog is never shown here: asking the program for the window is enough to load the values.
TEST(MouseSetup, OpensWithTheFileValuesAndTheFirstSlotActive) {
    SlotFixture f;
    MouseSetup& d = f.program().window<setupfile::MouseSetup>();
    EXPECT_EQ(d.windowTitle(), "Mouse Setup");
    EXPECT_EQ(d.button0->text(), "Fire");
    EXPECT_EQ(d.button1->text(), "Strafe");
    EXPECT_EQ(d.button2->text(), "Move_Forward");
    // A slot without a function is blank instead of showing some list entry.
    EXPECT_EQ(d.dblbutton0->text(), "");
    EXPECT_TRUE(d.button0->isReadOnly());
    EXPECT_EQ(d.cmbFunction->count(), 52);
    EXPECT_EQ(d.cmbFunction->currentIndex(), 0);
    EXPECT_TRUE(d.Option1->isChecked()) << "the file's MouseAiming = 0: toggled";
    EXPECT_EQ(activeSlots(d), QStringList{"button0"});
}

// The slot keeps the list entry with its trailing blank, "Jump ", while the file gets "Jump"
// without it.
TEST(MouseSetup, ChosenFunctionsGoToTheFocusedSlotAndSetWritesThemTrimmed) {
    SlotFixture f;
    MouseSetup& d = f.program().window<setupfile::MouseSetup>();
    choose(d, "Jump "); // no slot clicked yet: button0
    focus(d.dblbutton2);
    EXPECT_EQ(activeSlots(d), QStringList{"dblbutton2"});
    choose(d, "Map ");
    EXPECT_EQ(d.button0->text(), "Jump ");
    EXPECT_EQ(d.dblbutton2->text(), "Map ");

    d.Command2->click();
    const QByteArray file = f.file();
    EXPECT_EQ(line(file, "MouseButton0"), "MouseButton0 = \"Jump\"");
    EXPECT_EQ(line(file, "MouseButtonClicked2"), "MouseButtonClicked2 = \"Map\"");
    // A slot nobody touched comes back with the value it was loaded with.
    EXPECT_EQ(line(file, "MouseButton1"), "MouseButton1 = \"Strafe\"");
    EXPECT_EQ(line(file, "MouseAiming"), "MouseAiming = 0") << "the player's mode";
    EXPECT_EQ(f.buffer().text().toLatin1(), file);
    // The same number of line ends as before shows that lines were replaced in place and none were
    // added or lost.
    EXPECT_EQ(file.count("\r\n"), f.cfgFile.count("\r\n"));
    EXPECT_FALSE(d.isVisible());
    // Waiting events are delivered first, so an unload still in the queue would show up in the
    // next check.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(f.program().existing<MouseSetup>(), &d); // stays loaded

    // Momentary aiming chosen by the user is written as 1.
    d.show();
    d.Option2->click();
    d.Command2->click();
    EXPECT_EQ(line(f.file(), "MouseAiming"), "MouseAiming = 1");

    // A mode neither option shows keeps its line until the user picks one.
    QString text = f.buffer().text();
    // The last choice in this dialog was Option2, so a Set that wrote the checked option
    // regardless would turn ~ into 1.
    replaceCfgLine(text, u"MouseAiming =", u"MouseAiming = ~");
    f.buffer().setText(text);
    d.show();
    d.Command2->click();
    EXPECT_EQ(line(f.file(), "MouseAiming"), "MouseAiming = ~");
}

// Cancel hides the dialog but keeps it loaded, so showing it again must replace the abandoned
// "Crouch " with the buffer's "Move_Forward".
TEST(MouseSetup, CancelWritesNothingAndTheNextOpeningRereadsTheSlots) {
    SlotFixture f;
    MouseSetup& d = f.program().window<setupfile::MouseSetup>();
    focus(d.button2);
    choose(d, "Crouch ");
    d.Command1->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(f.buffer().text().toLatin1(), f.cfgFile);
    EXPECT_EQ(f.file(), f.cfgFile);

    d.show(); // activation re-reads the slots; the active slot persists
    EXPECT_EQ(d.button2->text(), "Move_Forward");
    EXPECT_EQ(activeSlots(d), QStringList{"button2"});
    d.hide();
}

TEST(MouseSetup, ClosingThroughTheTitleBarUnloadsIt) {
    SlotFixture f;
    // A pointer is kept because the dialog goes away during the test; d must not be used once the
    // posted events have run.
    MouseSetup* d = &f.program().window<setupfile::MouseSetup>();
    focus(d->button1);
    d->Option2->setChecked(true);
    d->close();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(f.program().existing<MouseSetup>(), nullptr);
    MouseSetup& fresh = f.program().window<setupfile::MouseSetup>();
    // Both changes made before closing are gone: button1 is no longer active and Option2 is no
    // longer checked. After Cancel, by contrast, the active slot persists.
    EXPECT_EQ(activeSlots(fresh), QStringList{"button0"});
    EXPECT_TRUE(fresh.Option1->isChecked()) << "the file's mode again";
}

TEST(ControllerSetup, KeysMissingOrWrittenWithoutABlankAreShownButNotWritten) {
    SlotFixture f;
    QString text = f.buffer().text();
    // The first edit removes a whole line with its line end; the second drops the blank before the
    // equals sign. Reading copes with "MouseButton2=", but writing looks for the key with its
    // blank, so neither line can take a new value.
    text.remove(QRegularExpression("MouseButtonClicked0 = [^\r]*\r\n"));
    text.replace("MouseButton2 = \"", "MouseButton2= \"");
    f.buffer().setText(text);
    MouseSetup& d = f.program().window<setupfile::MouseSetup>();
    EXPECT_EQ(d.dblbutton0->text(), "");
    EXPECT_EQ(d.button2->text(), "Move_Forward");
    focus(d.dblbutton0);
    choose(d, "Fire ");
    focus(d.button2);
    choose(d, "Fire ");
    d.Command2_Click();
    const QString written = QString::fromLatin1(f.file());
    EXPECT_FALSE(written.contains("MouseButtonClicked0"));
    // The line ends on both sides pin the whole line: it still says Move_Forward although the slot
    // showed "Fire " at Set.
    EXPECT_TRUE(written.contains("\r\nMouseButton2= \"Move_Forward\"\r\n"));
}

TEST(GamePadSetup, HatsAreDisabledButWrittenBackAndOnlyOneSlotIsActive) {
    SlotFixture f;
    QString text = f.buffer().text();
    // The blanks around Look_Right are a marker. Set trims what it writes, so if they are gone
    // from the file, the disabled slot really was written back and not skipped.
    text.replace(QRegularExpression("JoystickButton5 = \"[^\"]*\""),
                 "JoystickButton5 = \"  Look_Right \"");
    f.buffer().setText(text);
    GamePadSetup& d = f.program().window<setupfile::GamePadSetup>();
    EXPECT_EQ(d.windowTitle(), "Game Pad Setup");
    EXPECT_EQ(d.Frame1->title(), "Game Pad Axis Setup");
    for (QLineEdit* hat : {d.button4, d.button5, d.button6, d.button7, d.dblbutton4, d.dblbutton5,
                           d.dblbutton6, d.dblbutton7})
        EXPECT_FALSE(hat->isEnabled()) << hat->objectName().toStdString();
    EXPECT_TRUE(d.Axis1->isEnabled());
    EXPECT_EQ(d.button5->text(), "  Look_Right ");

    // The focus moves from an axis slot to a button and on to another axis slot, which shows that
    // both groups share one active slot.
    focus(d.axis3);
    EXPECT_EQ(activeSlots(d), QStringList{"axis3"});
    focus(d.button1);
    EXPECT_EQ(activeSlots(d), QStringList{"button1"});
    choose(d, "Jump ");
    focus(d.Axis1);
    EXPECT_EQ(activeSlots(d), QStringList{"Axis1"});
    choose(d, "Strafe_Left ");
    EXPECT_EQ(d.button1->text(), "Jump ");
    EXPECT_EQ(d.Axis1->text(), "Strafe_Left ");

    d.Command2_Click();
    const QByteArray file = f.file();
    EXPECT_EQ(line(file, "JoystickButton1"), "JoystickButton1 = \"Jump\"");
    EXPECT_EQ(line(file, "JoystickButton5"), "JoystickButton5 = \"Look_Right\"");
    EXPECT_EQ(line(file, "GamePadDigitalAxes0_0"), "GamePadDigitalAxes0_0 = \"Strafe_Left\"");
    EXPECT_EQ(line(file, "GamePadDigitalAxes1_1"), "GamePadDigitalAxes1_1 = \"Move_Backward\"");
}

// Both dialogs are loaded before either is changed, so each holds slot texts that the other's Set
// makes stale.
TEST(GamePadSetup, JoystickAndGamePadEditTheSameLinesTheLaterSetWins) {
    SlotFixture f;
    JoySetup& joy = f.program().window<setupfile::JoySetup>();
    GamePadSetup& pad = f.program().window<setupfile::GamePadSetup>();
    EXPECT_EQ(joy.windowTitle(), "Joystick Setup");
    EXPECT_TRUE(joy.button4->isEnabled());

    choose(joy, "Crouch "); // button0
    joy.Command2_Click();
    EXPECT_EQ(line(f.file(), "JoystickButton0"), "JoystickButton0 = \"Crouch\"");

    // Without this the pad would still show the function it loaded before the joystick's Set.
    pad.Form_Activate(); // reopened after the joystick's Set: shows it
    EXPECT_EQ(pad.button0->text(), "Crouch");
    choose(pad, "Jump ");
    pad.Command2_Click();
    EXPECT_EQ(line(f.file(), "JoystickButton0"), "JoystickButton0 = \"Jump\"");

    joy.Form_Activate();
    EXPECT_EQ(joy.button0->text(), "Jump");
}

// The slots come from the buffer, so the dialog opens normally even though the folder does not
// exist. The failure appears at Set, after the buffer has taken the new line.
TEST(ControllerSetup, AGameFolderThatCannotBeWrittenGetsABox) {
    SlotFixture f;
    f.program().core().paths.Duke3DPath = f.root.file("gone");
    JoySetup& d = f.program().window<setupfile::JoySetup>();
    focus(d.dblbutton7);
    choose(d, "Holo_Duke ");
    // The answer is lined up before Set, because the box comes up inside that call.
    f.prompts.expectMessage(kCfgNotWrittenTitle, Answer::Ok);
    d.Command2_Click();
    EXPECT_TRUE(f.prompts.allAnswered());
    EXPECT_TRUE(f.buffer().text().contains("JoystickButtonClicked7 = \"Holo_Duke\"\r\n"));
    EXPECT_EQ(f.file(), f.cfgFile);
}

// A person who reaches Set or Cancel with Tab presses it with Enter; Enter on a slot or list
// still sets nothing, and Escape cancels.
TEST(ControllerSetup, EnterPressesTheButtonTheFocusIsOn) {
    // Each row names the button to reach with Tab, the key to press there and whether the file
    // must then hold the new function. The last row presses Escape while Set has the focus, so
    // Escape must cancel even there.
    const struct {
        const char* button;
        Qt::Key key;
        bool written;
    } cases[] = {
        {"Command2", Qt::Key_Return, true},  // &Set
        {"Command1", Qt::Key_Return, false}, // &Cancel
        {"Command2", Qt::Key_Escape, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.key == Qt::Key_Escape ? " Escape" : " Enter"));
        // A fresh fixture for each case keeps one case's written file from deciding the next.
        SlotFixture f;
        MouseSetup& d = f.program().window<setupfile::MouseSetup>();
        // Real key presses go to the focus widget, which needs a shown and active window, unlike
        // the direct calls in the tests above.
        ASSERT_TRUE(testsupport::showActive(d));
        QTest::mouseClick(d.dblbutton2, Qt::LeftButton);
        testsupport::chooseEntry(*d.cmbFunction, "Open ");
        ASSERT_EQ(d.dblbutton2->text(), "Open ");
        testsupport::pressKey(Qt::Key_Return); // in the function list: nothing is set
        ASSERT_TRUE(d.isVisible());
        // The limit of 40 presses ends the loop when Tab never reaches the button; the assertion
        // below then reports it.
        for (int i = 0; i < 40 && QApplication::focusWidget() != d.findChild<QWidget*>(c.button);
             ++i)
            testsupport::pressKey(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), d.findChild<QWidget*>(c.button));
        testsupport::pressKey(c.key);
        EXPECT_FALSE(d.isVisible());
        // Both sides are booleans: after a cancel, the line must be anything but the new one.
        EXPECT_EQ(line(f.file(), "MouseButtonClicked2") == "MouseButtonClicked2 = \"Open\"",
                  c.written);
    }
}
