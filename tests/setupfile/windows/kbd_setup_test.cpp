/*
 * Tests the keyboard dialog, which lists each game function with its two keys, and the chooser
 * that picks a key. A double click on a row of key1 or key2 runs the chooser through the
 * showChooser hook, which the tests fill with a function that presses keys and then confirms or
 * closes. The chosen key goes into the row, and another function that already had it loses it,
 * with a warning if Check1 is ticked. Set (Command2) carries the rows to the buffer and then to
 * DUKE3D.CFG; Cancel (Command1) drops them. Both unload the dialog through posted events, so tests
 * deliver those before looking for it, while the chooser stays loaded after Ok.
 */
#include "setupfile/windows/KbdSetup.h"

#include "setupfile/key_bindings.h"
#include "setupfile/qstring_printer.h"
#include "setupfile/windows/binding_dialogs.h"
#include "setupfile/windows/choosekey.h"
#include "support/gui/program_fixture.h"
#include "support/gui/window_driving.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace setupfile;
using platform::Answer;
using testsupport::ProgramFixture;

namespace {

// The name must match exactly, including the trailing blank that many functions carry: "Map " has
// one, "Map_Follow_Mode" and "Steroids" do not. An unknown name gives -1, for which a list has no
// item.
int rowOf(const char* name) {
    return int(keyboardFunctionNames().indexOf(QLatin1String(name)));
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program over the demo game folder with DUKE3D.CFG read into its buffer.
struct KbdFixture : ProgramFixture {
    KbdFixture() {
        program().core().paths.Duke3DPath = gameFolder();
        // The bytes are taken before any dialog runs, so they serve as the reference for unchanged
        // contents and as the base for expected ones.
        cfgFile = readAll(gameFile("DUKE3D.CFG"));
        buffer().readFile(gameFile("DUKE3D.CFG"));
    }
    core::TextBuffer& buffer() { return program().core().buffers.DukeCFGBuffer; }
    // After an unload this gives a new dialog, and a reference obtained earlier must no longer be
    // used.
    KbdSetup& dialog() { return program().window<setupfile::KbdSetup>(); }
    // Set and Cancel leave the unload in the event queue; until it is delivered the program still
    // knows the dialog.
    void unloadPending() { QCoreApplication::sendPostedEvents(); }
    QByteArray cfgFile;
};

// Runs the chooser by pressing one key in it and then "&Ok".
std::function<void(choosekey&)> pressKeyAndOk(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // The key and modifiers are captured by value because the returned function runs later, when
    // the dialog opens its chooser.
    return [key, modifiers](choosekey& c) {
        QTest::keyClick(c.Combo1, key, modifiers);
        c.Command1->click();
    };
}

// The same with a press that carries the X key symbol a real keyboard reports.
std::function<void(choosekey&)> pressNativeKeyAndOk(Qt::Key key, Qt::KeyboardModifiers modifiers,
                                                    quint32 keysym) {
    return [=](choosekey& c) {
        // QTest::keyClick cannot carry a native key symbol, so the event is built by hand. The
        // symbol is the fifth argument, the native virtual key; the scan code and native modifiers
        // stay 0.
        QKeyEvent press(QEvent::KeyPress, key, modifiers, 0, keysym, 0);
        // When no widget has the focus, the press goes to the chooser itself, which translates it
        // just the same.
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : &c,
                                &press);
        c.Command1->click();
    };
}

} // namespace

TEST(KbdSetup, OpensWithTheTwoKeysOfEveryFunction) {
    KbdFixture f;
    KbdSetup& d = f.dialog();
    EXPECT_EQ(d.windowTitle(), "Keyboard Setup");
    ASSERT_EQ(d.ListFunction->count(), 52);
    ASSERT_EQ(d.key1->count(), 52);
    ASSERT_EQ(d.key2->count(), 52);
    EXPECT_EQ(d.ListFunction->item(rowOf("Map "))->text(), "Map ");
    // Row 0 is Move_Forward, the row that later tests rebind as their simplest case.
    EXPECT_EQ(d.key1->item(0)->text(), "Up");
    EXPECT_EQ(d.key2->item(0)->text(), "Kpad8");
    EXPECT_EQ(d.key1->item(rowOf("Map "))->text(), "Tab");
    EXPECT_EQ(d.key1->item(rowOf("Map_Follow_Mode"))->text(), "F");
    EXPECT_EQ(d.key1->item(rowOf("Weapon_1 "))->text(), "1");
    EXPECT_EQ(d.key1->item(rowOf("Weapon_10 "))->text(), "0");
    EXPECT_TRUE(d.Check1->isChecked());
    // No row is selected at opening, so a test must set one before it calls a double-click
    // handler.
    EXPECT_EQ(d.ListFunction->currentRow(), -1);
    // The search text is passed as a variable so that the test can see the lookup leaves it alone.
    // Jump's line holds "A" and "/", and the second key is returned.
    QString search = "Jump ";
    EXPECT_EQ(get2key(f.buffer().text(), search), "/");
    EXPECT_EQ(search, "Jump ");
}

TEST(KbdSetup, RowsStayInStepAcrossTheThreeLists) {
    KbdFixture f;
    KbdSetup& d = f.dialog();
    // The selection is moved once from a key list and once from the function list, so the rows
    // must follow in both directions.
    d.key2->setCurrentRow(7);
    EXPECT_EQ(d.ListFunction->currentRow(), 7);
    EXPECT_EQ(d.key1->currentRow(), 7);
    d.ListFunction->setCurrentRow(40);
    EXPECT_EQ(d.key1->currentRow(), 40);
    EXPECT_EQ(d.key2->currentRow(), 40);
}

TEST(KbdSetup, RebindingToATakenKeyWarnsClearsItAndSetWritesTheFile) {
    KbdFixture f;
    KbdSetup& d = f.dialog();
    const int jump = rowOf("Jump ");
    const int crouch = rowOf("Crouch ");
    QString caption;
    QString shownKey;
    // The lambda stands in for the user in the chooser. It notes the caption and the key shown at
    // opening before it types, since the press replaces that key.
    d.showChooser = [&](choosekey& c) {
        caption = c.windowTitle();
        shownKey = c.txtKey->text();
        QTest::keyClick(c.txtKey, Qt::Key_Z);
        c.Command1->click();
    };
    f.prompts.expectMessage(kKeyTakenTitle, Answer::Ok);

    // The handler takes no row argument and works on the current row, so the row is selected
    // first.
    d.key1->setCurrentRow(jump);
    d.key1_DblClick();

    EXPECT_EQ(caption, "Choose a Key - Jump ");
    EXPECT_EQ(shownKey, "A");
    EXPECT_EQ(d.key1->item(jump)->text(), "Z");
    // Z was Crouch's first key. A key may belong to one function at a time, so Crouch is left with
    // none.
    EXPECT_EQ(d.key1->item(crouch)->text(), "");
    ASSERT_EQ(f.prompts.shown().size(), 1);
    EXPECT_EQ(f.prompts.shown()[0].text,
              "The Z key is already used for Crouch \rThe keystroke for this function is cleared!");
    EXPECT_EQ(f.buffer().text().toLatin1(), f.cfgFile); // nothing written before Set

    d.Command2->click();
    f.unloadPending();
    EXPECT_EQ(f.program().existing<KbdSetup>(), nullptr);

    QByteArray expected = f.cfgFile;
    // The function name ends in a blank and " = " follows, hence the two blanks before the equals
    // sign.
    expected.replace("Jump  = \"A\" \"/\"", "Jump  = \"Z\" \"/\"");
    expected.replace("Crouch  = \"Z\" \"\"", "Crouch  = \"\" \"\"");
    // QByteArray::replace does nothing when the text is not found, so this guards against
    // comparing the file with an unchanged expectation.
    ASSERT_NE(expected, f.cfgFile);
    EXPECT_EQ(readAll(f.gameFile("DUKE3D.CFG")), expected);
    EXPECT_EQ(f.buffer().text().toLatin1(), expected);
}

// The key is set in the second column and cleared from the first, so duplicates are looked for
// across both columns. With Check1 off the clearing still happens; just the message is left out.
TEST(KbdSetup, DuplicatesAreClearedSilentlyWhenTheWarningIsOff) {
    KbdFixture f;
    KbdSetup& d = f.dialog();
    d.Check1->setChecked(false);
    d.showChooser = pressKeyAndOk(Qt::Key_A);
    const int row = rowOf("Move_Forward ");
    d.key2->setCurrentRow(row);
    d.key2_DblClick(); // "A" is Jump's first key
    EXPECT_EQ(d.key2->item(row)->text(), "A");
    EXPECT_EQ(d.key1->item(rowOf("Jump "))->text(), "");
    EXPECT_TRUE(f.prompts.shown().isEmpty());
}

TEST(KbdSetup, TheChooserTranslatesKeyPressesWhicheverControlHasTheFocus) {
    KbdFixture f;
    choosekey& c = f.program().window<setupfile::choosekey>();
    EXPECT_EQ(c.windowTitle(), "Choose a Key");
    EXPECT_EQ(c.txtKey->text(), "");
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        quint32 keysym;   // the X key symbol a real keyboard reports; 0: none
        QString expected; // empty: the key stays "old"
    };
    // Qt reports the same key code for the left and right Shift or Ctrl, so the X symbol decides:
    // 0xFFE3 gives LCtrl and 0xFFE4 RCtrl. Without a symbol the right-hand name is used. A shifted
    // character counts as its key, so an exclamation mark gives "1". The last four rows are keys
    // that cannot be chosen.
    const Case cases[] = {
        {Qt::Key_Q, {}, 0, "Q"},
        {Qt::Key_Exclam, Qt::ShiftModifier, 0, "1"},
        {Qt::Key_Space, {}, 0x20, "Space"},
        {Qt::Key_Return, {}, 0, "Enter"},
        {Qt::Key_Enter, Qt::KeypadModifier, 0, "KpdEnt"},
        {Qt::Key_Tab, {}, 0, "Tab"},
        {Qt::Key_Shift, Qt::ShiftModifier, 0, "RShift"},
        {Qt::Key_Shift, Qt::ShiftModifier, 0xFFE1, "LShift"},
        {Qt::Key_Control, Qt::ControlModifier, 0, "RCtrl"},
        {Qt::Key_Control, Qt::ControlModifier, 0xFFE3, "LCtrl"},
        {Qt::Key_Control, Qt::ControlModifier, 0xFFE4, "RCtrl"},
        {Qt::Key_Alt, Qt::AltModifier, 0xFFE9, "LAlt"},
        {Qt::Key_Alt, Qt::AltModifier, 0xFFEA, "RAlt"},
        {Qt::Key_AltGr, {}, 0xFE03, "RAlt"},
        {Qt::Key_5, Qt::KeypadModifier, 0, "Kpad5"},
        {Qt::Key_Comma, {}, 0, ","},
        {Qt::Key_PageDown, {}, 0, "PgDn"},
        {Qt::Key_ScrollLock, {}, 0, "ScrLck"},
        {Qt::Key_Escape, {}, 0, ""},
        {Qt::Key_F1, {}, 0, ""},
        {Qt::Key_F12, {}, 0, ""},
        {Qt::Key_Pause, {}, 0, ""},
    };
    // The Ok button is among the targets because Space and Return would normally press it; here
    // they must be taken as keys for the game.
    for (QWidget* target : std::initializer_list<QWidget*>{c.Combo1, c.txtKey, c.Command1, &c}) {
        for (const Case& k : cases) {
            // The marker is set again for each press, so an ignored key, which leaves "old",
            // differs from one that empties the field.
            c.txtKey->setText("old");
            QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, 0, k.keysym, 0);
            QApplication::sendEvent(target, &press);
            EXPECT_EQ(c.txtKey->text(), k.expected.isEmpty() ? QString("old") : k.expected)
                << target->objectName().toStdString() << " key 0x" << std::hex << k.key;
        }
    }
    // Esc is a key like the others here: it does not close the chooser.
    EXPECT_EQ(f.program().existing<choosekey>(), &c);
}

TEST(KbdSetup, SpecialListAndOkKeepTheChooserWithItsChoice) {
    KbdFixture f;
    KbdSetup& d = f.dialog();
    d.showChooser = [](choosekey& c) {
        // Setting the index in code does not count as a user's choice, so the click handler is
        // called as well. Entry 16 is KpdEnt.
        c.Combo1->setCurrentIndex(16);
        c.Combo1_Click(16);
        c.Command1->click();
    };
    const int row = rowOf("Inventory ");
    d.key2->setCurrentRow(row);
    d.key2_DblClick();
    EXPECT_EQ(d.key2->item(row)->text(), "KpdEnt");

    choosekey* chooser = f.program().existing<choosekey>();
    // Ok hides the chooser without unloading it. The queue is emptied below to prove that no
    // unload was waiting, and the list still shows the last choice.
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(chooser->isVisible());
    f.unloadPending();
    EXPECT_EQ(f.program().existing<choosekey>(), chooser);
    EXPECT_EQ(chooser->Combo1->currentText(), "KpdEnt");
    EXPECT_EQ(chooser->Combo1->count(), 21);

    // Esc and F-keys leave the row's own key: Ok keeps it.
    d.showChooser = [](choosekey& c) {
        QTest::keyClick(c.txtKey, Qt::Key_Escape);
        QTest::keyClick(c.txtKey, Qt::Key_F5);
        c.Command1->click();
    };
    // The chooser still has KpdEnt selected from its last use, yet the row must keep "Up": each
    // opening starts from the row's own key, not from the earlier choice.
    d.key1->setCurrentRow(0);
    d.key1_DblClick();
    EXPECT_EQ(d.key1->item(0)->text(), "Up");
    EXPECT_EQ(d.key2->item(0)->text(), "Kpad8");
}

TEST(KbdSetup, ClosingTheChooserThroughItsTitleBarEmptiesTheRow) {
    KbdFixture f;
    KbdSetup& d = f.dialog();
    // The chooser is loaded before the double click so that its address can be compared later.
    // After the close, first is compared but never followed.
    choosekey* first = &f.program().window<setupfile::choosekey>();
    d.showChooser = [](choosekey& c) { c.close(); };
    const int row = rowOf("Fire ");
    d.key1->setCurrentRow(row);
    d.key1_DblClick();
    // Closing by the title bar counts as choosing no key, unlike Esc inside the chooser, which
    // keeps the old one. The other column of the same row is untouched.
    EXPECT_EQ(d.key1->item(row)->text(), "");
    EXPECT_EQ(d.key2->item(row)->text(), "RCtrl");
    EXPECT_TRUE(f.prompts.shown().isEmpty());
    f.unloadPending();
    choosekey* now = f.program().existing<choosekey>();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, first);
    // The chooser that is loaded now is another object and remembers no key.
    EXPECT_EQ(now->txtKey->text(), "");
}

TEST(KbdSetup, CancelLeavesBufferAndFileAndTheNextOpeningIsFresh) {
    KbdFixture f;
    {
        // The inner block ends the life of d before the unload is delivered, so the reference
        // cannot be used by mistake afterwards.
        KbdSetup& d = f.dialog();
        d.Check1->setChecked(false);
        d.showChooser = pressKeyAndOk(Qt::Key_X);
        d.key1->setCurrentRow(0);
        d.key1_DblClick();
        d.Command1->click();
        EXPECT_FALSE(d.isVisible());
    }
    f.unloadPending();
    EXPECT_EQ(f.program().existing<KbdSetup>(), nullptr);
    EXPECT_EQ(f.buffer().text().toLatin1(), f.cfgFile);
    EXPECT_EQ(readAll(f.gameFile("DUKE3D.CFG")), f.cfgFile);

    KbdSetup& again = f.dialog();
    // Neither the cleared check box nor the X key survives, because the second opening builds a
    // new dialog from the unchanged buffer.
    EXPECT_TRUE(again.Check1->isChecked());
    EXPECT_EQ(again.key1->item(0)->text(), "Up");
}

TEST(KbdSetup, AFunctionMissingFromTheFileShowsEmptyKeysAndGetsNoLine) {
    KbdFixture f;
    QString text = f.buffer().text();
    // The whole line goes, with its line end, so that the remaining text is exactly what Set has
    // to write.
    text.remove(QRegularExpression("Steroids = [^\r]*\r\n"));
    f.buffer().setText(text);
    KbdSetup& d = f.dialog();
    const int row = rowOf("Steroids");
    EXPECT_EQ(d.key1->item(row)->text(), "");
    EXPECT_EQ(d.key2->item(row)->text(), "");
    d.Command2_Click();
    EXPECT_FALSE(f.buffer().text().contains("Steroids"));
    // The entire file is compared, which also shows that the other functions were rewritten byte
    // for byte.
    EXPECT_EQ(QString::fromLatin1(readAll(f.gameFile("DUKE3D.CFG"))), text);
}

TEST(KbdSetup, AGameFolderThatCannotBeWrittenGetsABoxAndTheBufferKeepsTheKeys) {
    KbdFixture f;
    // The path is changed after the fixture has filled the buffer, so the rows load as usual and
    // the trouble starts at Set.
    f.program().core().paths.Duke3DPath = f.root.file("no such folder");
    KbdSetup& d = f.dialog();
    d.Check1->setChecked(false);
    d.showChooser = pressKeyAndOk(Qt::Key_X);
    d.key1->setCurrentRow(0);
    d.key1_DblClick();
    f.prompts.expectMessage(kCfgNotWrittenTitle, Answer::Ok);
    d.Command2_Click();
    ASSERT_EQ(f.prompts.shown().size(), 1);
    EXPECT_TRUE(f.prompts.shown()[0].text.contains("no such folder"));
    // The buffer is updated before the file is written, so the new key outlives the failed write.
    // The dialog closes all the same.
    EXPECT_TRUE(f.buffer().text().contains("Move_Forward  = \"X\" \"Kpad8\"\r\n"));
    EXPECT_FALSE(d.isVisible());

    // The next write that succeeds carries the keys.
    f.program().core().paths.Duke3DPath = f.gameFolder();
    // This call writes the buffer to the current game path, so once the path is valid again the
    // key reaches the file without another Set.
    ASSERT_TRUE(WriteBindingsCfg(f.program()));
    EXPECT_TRUE(readAll(f.gameFile("DUKE3D.CFG")).contains("Move_Forward  = \"X\" \"Kpad8\"\r\n"));
}

TEST(KbdSetup, AKeyPressOrASpecialKeyMovesTheFocusToOk) {
    KbdFixture f;
    choosekey& c = f.program().window<setupfile::choosekey>();
    c.show();
    c.activateWindow();
    // Focus checks mean nothing until the window system has made the window active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&c));
    c.Combo1->setFocus();
    ASSERT_TRUE(c.Combo1->hasFocus());
    // In a combo box the Down key would normally select the next entry. The index must stay at -1,
    // which proves the press never reached the list.
    QTest::keyClick(c.Combo1, Qt::Key_Down); // a key for the game, not for the list
    EXPECT_TRUE(c.Command1->hasFocus());
    EXPECT_EQ(c.txtKey->text(), "Down");
    EXPECT_EQ(c.Combo1->currentIndex(), -1);

    c.Combo1->setFocus();
    c.Combo1->setCurrentIndex(3);
    // The signal is emitted by hand because setCurrentIndex does not emit it. Entry 3 is LAlt.
    emit c.Combo1->activated(3);
    EXPECT_EQ(c.txtKey->text(), "LAlt");
    EXPECT_TRUE(c.Command1->hasFocus());
    c.hide();
}

// Enter is pressed on a list, where a default button would normally take it and close the dialog
// with a Set.
TEST(KbdSetup, EnterInAListDoesNotSetAndClose) {
    KbdFixture f;
    KbdSetup& d = f.dialog();
    d.show();
    d.key1->setCurrentRow(3);
    QTest::keyClick(d.key1, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(readAll(f.gameFile("DUKE3D.CFG")), f.cfgFile);
    d.hide();
}

// The file names the space bar and the Ctrl keys as the game does; a pressed key must
// give the same names, or it is neither found taken nor understood by the game.
TEST(KbdSetup, PressedSpaceAndCtrlAreWrittenAsTheGameNamesThem) {
    KbdFixture f;
    KbdSetup& d = f.dialog();
    // One answer is lined up for each of the two rebinds, since both keys already belong to other
    // functions.
    f.prompts.expectMessage(kKeyTakenTitle, Answer::Ok);
    f.prompts.expectMessage(kKeyTakenTitle, Answer::Ok);

    d.showChooser = pressNativeKeyAndOk(Qt::Key_Space, {}, 0x20);
    d.key2->setCurrentRow(rowOf("Jump "));
    d.key2_DblClick();
    d.showChooser = pressNativeKeyAndOk(Qt::Key_Control, Qt::ControlModifier, 0xFFE3);
    d.key2->setCurrentRow(rowOf("Crouch "));
    d.key2_DblClick();

    ASSERT_EQ(f.prompts.shown().size(), 2);
    EXPECT_TRUE(f.prompts.shown()[0].text.startsWith("The Space key is already used for Open "));
    EXPECT_TRUE(f.prompts.shown()[1].text.startsWith("The LCtrl key is already used for Fire "));
    d.Command2->click();

    // Four lines change: Jump's second key turns from "/" into "Space", which Open loses, and
    // Crouch gains "LCtrl", which Fire loses. Fire keeps "RCtrl", so the two Ctrl keys are told
    // apart.
    QByteArray expected = f.cfgFile;
    expected.replace("Jump  = \"A\" \"/\"", "Jump  = \"A\" \"Space\"");
    expected.replace("Open  = \"Space\" \"\"", "Open  = \"\" \"\"");
    expected.replace("Crouch  = \"Z\" \"\"", "Crouch  = \"Z\" \"LCtrl\"");
    expected.replace("Fire  = \"LCtrl\" \"RCtrl\"", "Fire  = \"\" \"RCtrl\"");
    EXPECT_EQ(readAll(f.gameFile("DUKE3D.CFG")), expected);
}

// Set and Cancel, reached with Tab, take Enter like a click.
TEST(KbdSetup, EnterPressesTheButtonTheFocusIsOn) {
    for (const char* name : {"Command1", "Command2"}) {
        SCOPED_TRACE(name);
        // Each button gets its own program and files, so the first round cannot influence the
        // second.
        KbdFixture f;
        KbdSetup& d = f.dialog();
        ASSERT_TRUE(testsupport::showActive(d));
        QWidget* button = d.findChild<QWidget*>(name);
        // Ten presses are the limit, so a button outside the tab order fails the assertion below
        // instead of looping for ever.
        for (int i = 0; i < 10 && QApplication::focusWidget() != button; ++i)
            testsupport::pressKey(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), button);
        testsupport::pressKey(Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
        // This holds for Set too: writing unchanged rows must reproduce the file byte for byte.
        EXPECT_EQ(readAll(f.gameFile("DUKE3D.CFG")), f.cfgFile) << "nothing was changed";
    }
}
