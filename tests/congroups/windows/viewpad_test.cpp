#include "support/qt_printers.h"

#include "congroups/windows/Viewpad.h"
#include "congroups/windows/editor_fixture.h"
#include "core/windows/Program.h"
#include "support/gui/program_fixture.h"
#include "support/gui/window_driving.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>

using congroups::Viewpad;

namespace {

QString fileText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // A text box hands its text back with bare line feeds, so the file's line ends are brought to
    // the same form before comparing. A file that cannot be opened gives an empty string.
    return QString::fromLatin1(f.readAll()).replace("\r\n", "\n");
}

// Selects characters [from, to) of a text box.
void select(QTextEdit* box, int from, int to) {
    QTextCursor c = box->textCursor();
    // The first call moves both ends of the selection and the second only the caret: 2 and 4 in
    // "abcdef" select "cd". textCursor() returns a copy, so the box changes only once it is set
    // back.
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    box->setTextCursor(c);
}

// Stands in for the CON group editor as the pad finds it: the window, its tab control and the
// five panes by their names.
struct EditorStandIn {
    // Owns everything below it: the tab control is its child and addTab hands each pane to the tab
    // control, so the raw pointers are valid for as long as this window lives.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QTabWidget* tabs;
    QList<QTextEdit*> panes;

    EditorStandIn() {
        window->setObjectName("ConEditor");
        tabs = new QTabWidget(window.get());
        tabs->setObjectName("SSTab3");
        for (const char* name :
             {"GameConBox", "UserConBox", "DefsConBox", "XtraConBox", "GrpConDesBox"}) {
            auto* pane = new QTextEdit;
            pane->setObjectName(name);
            pane->setPlainText("abcdef");
            tabs->addTab(pane, name);
            panes << pane;
        }
        // The pad passes over a hidden editor, so without this no insert would reach a pane.
        window->show();
    }
};

class ViewPad : public ::testing::Test {
  protected:
    Viewpad& pad() { return f.program().window<congroups::Viewpad>(); }
    QString reference(const char* name) { return fileText(f.dataFolder() + "/" + name); }

    testsupport::ProgramFixture f;
};

} // namespace

TEST_F(ViewPad, OpensOnTheGameReferenceAndStaysOnTopWithoutTakingTheFocus) {
    Viewpad& p = pad();
    EXPECT_EQ(&p, &f.program().window<congroups::Viewpad>());
    EXPECT_EQ(p.windowTitle(), "View Pad");
    EXPECT_EQ(p.viewpadtext->toPlainText(), reference("EGame.con"));
    // The offscreen platform activates every window it shows, so the pad's promise not to take
    // the focus can only be seen in what it asks of the window system.
    EXPECT_TRUE(p.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(p.testAttribute(Qt::WA_ShowWithoutActivating));

    p.showPad();
    EXPECT_TRUE(p.isVisible());

    // Closing only hides it; the next showing brings back the same text, unminimised.
    p.viewpadtext->setPlainText("kept");
    p.close();
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(f.program().existing<Viewpad>(), &p);
    // Set while the pad is hidden, so showPad() has to clear the minimised state as well as show
    // the window.
    p.setWindowState(Qt::WindowMinimized);
    p.showPad();
    EXPECT_TRUE(p.isVisible());
    EXPECT_FALSE(p.windowState() & Qt::WindowMinimized);
    EXPECT_EQ(p.viewpadtext->toPlainText(), "kept");
}

TEST_F(ViewPad, EveryWayToAReferenceFileShowsIt) {
    Viewpad& p = pad();
    // Menu, popup and toolbar each offer the three files. Toolbar buttons go by number: 3 is the
    // game file, 4 the user file and 5 the definitions.
    const struct {
        QAction* action;
        const char* file;
    } cases[] = {
        {p.mnuuser, "Euser.con"},          {p.mnudefs, "EDefs.con"},
        {p.mnugame, "EGame.con"},          {p.popupuser, "Euser.con"},
        {p.popypdefs, "EDefs.con"},        {p.popupgame, "EGame.con"},
        {p.toolbarButton(4), "Euser.con"}, {p.toolbarButton(5), "EDefs.con"},
        {p.toolbarButton(3), "EGame.con"},
    };
    for (const auto& c : cases) {
        // Emptied first, so that a match can only come from this action and not from text already
        // there.
        p.viewpadtext->clear();
        c.action->trigger();
        EXPECT_EQ(p.viewpadtext->toPlainText(), reference(c.file))
            << c.action->objectName().toStdString();
    }
}

TEST_F(ViewPad, OpenShowsAChosenFileAndLeavesTheTextOnCancelOrFailure) {
    Viewpad& p = pad();
    f.program().core().paths.CONPath = f.root.makeFolder("con");
    // Holds all three kinds of line end, and each must come out as a single line feed.
    const QString chosen = f.root.write("con/notes.txt", "first\r\nsecond\rthird\n");

    f.prompts.expectOpenFile(chosen);
    p.mnuopen->trigger();
    // What is recorded for the file prompt is the folder it was opened with, here the CON folder.
    EXPECT_EQ(f.prompts.shown().last().text, f.program().core().paths.CONPath);
    EXPECT_EQ(p.viewpadtext->toPlainText(), "first\nsecond\nthird\n");

    // No value stands for a cancelled choice.
    f.prompts.expectOpenFile(std::nullopt);
    p.toolbarButton(1)->trigger();
    EXPECT_EQ(p.viewpadtext->toPlainText(), "first\nsecond\nthird\n");

    // Two boxes in order: the choice of a file that does not exist, then the pad's message about
    // it.
    f.prompts.expectOpenFile(f.root.file("con/gone.con")).expectMessage("View Pad");
    p.loadfile();
    EXPECT_TRUE(f.prompts.allAnswered());
    EXPECT_TRUE(f.prompts.shown().last().text.contains("gone.con"));
    EXPECT_EQ(p.viewpadtext->toPlainText(), "first\nsecond\nthird\n");
}

TEST_F(ViewPad, CopyPutsTheSelectionOnTheClipboard) {
    Viewpad& p = pad();
    p.viewpadtext->setPlainText("define X 1\ndefine Y 2\n");
    // Characters 7 to 13 run from the X across the line end to "def". Qt's selectedText() marks a
    // line end with a paragraph separator, so the clipboard has to be given a real line feed
    // instead.
    select(p.viewpadtext, 7, 14);
    p.mnuCopy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "X 1\ndef");

    select(p.viewpadtext, 3, 3);
    p.popupcopy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "") << "an empty selection leaves empty text";
}

TEST_F(ViewPad, DirectInsertReplacesTheSelectionOfTheEditorsCurrentPane) {
    EditorStandIn editor;
    Viewpad& p = pad();
    p.viewpadtext->setPlainText("XYZ");
    select(p.viewpadtext, 0, 3);
    editor.tabs->setCurrentIndex(1);
    // Selects "cd", which the insert replaces with "XYZ" to give "abXYZef".
    select(editor.panes[1], 2, 4);

    p.mnudirect->trigger();
    EXPECT_EQ(editor.panes[1]->toPlainText(), "abXYZef");
    EXPECT_EQ(editor.panes[0]->toPlainText(), "abcdef");

    // An empty selection in the pad deletes the pane's selection.
    editor.tabs->setCurrentIndex(4);
    select(editor.panes[4], 0, 3);
    select(p.viewpadtext, 1, 1);
    p.toolbarButton(8)->trigger();
    EXPECT_EQ(editor.panes[4]->toPlainText(), "def");

    // A pane the editor has disabled (no group open) and a hidden editor are left alone.
    select(p.viewpadtext, 0, 3);
    editor.panes[4]->setEnabled(false);
    p.popupdirect->trigger();
    EXPECT_EQ(editor.panes[4]->toPlainText(), "def");
    // Enabled again so that the hidden window is the only reason left for the next insert to do
    // nothing.
    editor.panes[4]->setEnabled(true);
    editor.window->hide();
    p.directInsert();
    EXPECT_EQ(editor.panes[4]->toPlainText(), "def");
}

TEST(ViewPadInsert, AfterAnInsertTheEditorIsActiveAndThePadsTextCannotBeTyped) {
    congroups_test::Editor t;
    congroups::ConEditor& e = t.e();
    t.newGroup("pad");
    ASSERT_TRUE(testsupport::showActive(e));
    testsupport::clickTab(*e.SSTab3, e.SSTab3->widget(congroups::ConEditor::XtraTab));
    // The caret is at the start after this, which is why the inserted text ends up in front of
    // "xtra".
    e.XtraConBox->setText("xtra");

    Viewpad& p = t.f.program().window<congroups::Viewpad>();
    ASSERT_TRUE(testsupport::showActive(p));
    const QString padText = p.viewpadtext->toPlainText();
    ASSERT_GT(padText.size(), 6);
    // The click gives the pad's text the focus. Ctrl+Home and six presses of Shift+Right then
    // select the first six characters as a user would.
    QTest::mouseClick(p.viewpadtext->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    testsupport::pressKey(Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 6; ++i)
        testsupport::pressKey(Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_EQ(p.viewpadtext->textCursor().selectedText(), padText.left(6));

    QTest::mouseClick(p.Toolbar1->widgetForAction(p.toolbarButton(8)), Qt::LeftButton);
    // The window system may activate a window some time after it is asked to, so this waits up to
    // two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&e] { return QApplication::activeWindow() == &e; }, 2000));
    EXPECT_EQ(QApplication::focusWidget(), e.XtraConBox);
    testsupport::typeKeys("!");
    // The "!" lands between the inserted text and "xtra", so the insert leaves the caret right
    // behind what it put in.
    EXPECT_EQ(e.XtraConBox->Text(), padText.left(6) + "!xtra");
    EXPECT_EQ(p.viewpadtext->toPlainText(), padText);

    // Typed into the pad, keys change nothing.
    ASSERT_TRUE(testsupport::showActive(p));
    QTest::mouseClick(p.viewpadtext->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    testsupport::typeKeys("junk");
    testsupport::pressKey(Qt::Key_Delete);
    EXPECT_EQ(p.viewpadtext->toPlainText(), padText);
    p.hide();
    e.hide();
}

// The box the pad shows when it cannot show a file stands in front of the pad, which stays on
// top of the window the player works in; it is answered with a key.
TEST(ViewPadBoxes, TheBoxForARefusedFileIsInFrontOfThePad) {
    testsupport::ProgramFixture f;
    // Comes before the program and its pad are fetched, so that the references below belong to the
    // restarted program.
    f.restartWithRealBoxes();
    core::Program& program = f.program();
    Viewpad& p = program.window<congroups::Viewpad>();
    QWidget work; // the window the player works in
    ASSERT_TRUE(testsupport::showActive(work));
    p.showPad();
    // The pad has already opened on EGame.con, so removing this file makes only the later button
    // press fail.
    ASSERT_TRUE(QFile::remove(f.dataFolder() + "/Euser.con"));

    bool inFront = false;
    // Set up before the click, since the box is answered while the click is still being handled.
    testsupport::onNextDialog(nullptr, [&](QDialog& box) {
        // Either is enough: the box stays on top itself, or it belongs to the pad and is stacked
        // above it. If no box appears, inFront stays false and the test fails.
        inFront = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint) || box.parentWidget() == &p;
        testsupport::pressKey(Qt::Key_Return);
    });
    QTest::mouseClick(p.Toolbar1->widgetForAction(p.toolbarButton(4)), Qt::LeftButton);
    EXPECT_TRUE(inFront);
    p.hide();
}
