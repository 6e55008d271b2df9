/*
 * Drives the CON Group Editor through making, opening, editing, searching, saving and closing a
 * group, and compares the panes with the bytes on disk. Most tests use the Editor fixture, whose
 * prompts are answered from a queue filled before the action that asks; two start the program
 * fixture with its main window, and one works with real dialogs. A group must be made or opened
 * before the panes take text. GRPname, GroupSaved and the status line tell the editor's state, and
 * CONPath decides where a new group's files go.
 */
#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "congroups/windows/ExportConGrpFrm.h"
#include "congroups/windows/FindDialogFrm.h"
#include "congroups/windows/Viewpad.h"
#include "congroups/windows/editor_fixture.h"
#include "core/file_limits.h"
#include "platform/gui/keyboard_locks.h"
#include "support/gui/window_driving.h"
#include "support/huge_file.h"
#include "support/unreadable_file.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>

using congroups::ConEditor;
using congroups::FindDialogFrm;
using congroups_test::Editor;
using platform::Answer;
using namespace testsupport;

namespace {

// The tabs are read in order and all of them are taken, so comparing the result also catches a
// missing or an extra tab.
QStringList captions(const ConEditor& e) {
    QStringList c;
    for (int i = 0; i < e.SSTab3->count(); ++i)
        c << e.SSTab3->tabText(i);
    return c;
}

// Folders are listed as well as files, so a group's attachment folder counts as one entry. The
// sorting by name lets two listings be compared item by item.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

void clickTab(ConEditor& e, int tab) {
    // tabRect() is in the tab bar's own coordinates, so the click goes to the bar and not to the
    // tab widget around it.
    QTest::mouseClick(e.SSTab3->tabBar(), Qt::LeftButton, {},
                      e.SSTab3->tabBar()->tabRect(tab).center());
}

// A click on the toolbar's Save button.
void clickSave(ConEditor& e) {
    // toolbarButton() gives an action, and a mouse click needs the widget the tool bar made for
    // it. In these tests button 1 makes a group, 2 opens one, 3 saves and 4 exports.
    QTest::mouseClick(e.Toolbar1->widgetForAction(e.toolbarButton(3)), Qt::LeftButton);
}

} // namespace

// Follows one group from the templates to the disk and back. The game script is the one that is
// changed on the way, since its includes must name the group's own files; the user script is taken
// over as it stands.
TEST(ConEditorGroups, ANewGroupComesFromTheTemplatesAndIsSavedUnderItsName) {
    Editor t;
    ConEditor& e = t.e();
    t.newGroup("abcd");
    EXPECT_TRUE(t.f.prompts.allAnswered());
    EXPECT_EQ(e.GRPname, "ABCD");
    EXPECT_TRUE(e.GroupSaved) << "a new group counts as saved";
    EXPECT_EQ(captions(e), (QStringList{"ABCDGAME.CON", "ABCDUSER.CON", "ABCDDEFS.CON",
                                        "ABCDXTRA.CON", "Description"}));
    const QString game = e.GameConBox->Text();
    EXPECT_TRUE(game.contains("\r\ninclude ABCDDEFS.CON\r\ninclude ABCDUSER.CON\r\n"))
        << game.toStdString();
    EXPECT_TRUE(game.endsWith("// Weapon Code Starts\r\n\r\ninclude ABCDXTRA.CON"));
    EXPECT_EQ(e.UserConBox->Text(), QString::fromLatin1(t.read(t.f.dataFolder() + "/Euser.con")));
    EXPECT_TRUE(e.XtraConBox->Text().startsWith("// This file is for placing new and extra code"));
    EXPECT_TRUE(e.GrpConDesBox->Text().startsWith("Con file group ver. 1.0 Description \r\n"));
    EXPECT_TRUE(e.GameConBox->isEnabled());
    EXPECT_TRUE(entries(t.con()).isEmpty()) << "nothing is written before the group is saved";

    ASSERT_TRUE(e.SaveConGroup());
    EXPECT_EQ(e.statusText(), "ABCD has been saved!");
    EXPECT_EQ(t.beeps, 1);
    EXPECT_EQ(entries(t.con()), (QStringList{"ABCD.CGP", "ABCDDEFS.CON", "ABCDGAME.CON",
                                             "ABCDUSER.CON", "ABCDXTRA.CON"}));
    // The game text ends with the extra script's include and no line break, and the file must end
    // the same way, byte for byte.
    EXPECT_EQ(t.read(t.con("ABCDGAME.CON")), game.toLatin1());

    // Reopened and saved again without edits, no file grows.
    QList<QByteArray> before;
    for (const QString& name : entries(t.con()))
        before << t.read(t.con(name));
    t.f.prompts.expectOpenFile(t.con("ABCD.CGP"));
    e.LoadConGroup();
    ASSERT_TRUE(e.SaveConGroup());
    QList<QByteArray> after;
    for (const QString& name : entries(t.con()))
        after << t.read(t.con(name));
    // Names are sorted, so equal positions hold the same file, and an added file would make the
    // second list longer.
    EXPECT_EQ(after, before);
}

// Each row starts from the same open group with an unsaved edit and must end there too, which is
// why one editor can serve the whole table.
TEST(ConEditorGroups, NoNewGroupLeavesTheOpenOneAsItWas) {
    Editor t;
    ConEditor& e = t.e();
    t.newGroup("keep");
    t.type("my edit ");
    t.f.root.write("con/OLD.CGP", "a group of the user's");
    const struct {
        // No value means the box was cancelled, while an empty string means it was accepted with
        // nothing in it. Both end without a further message.
        std::optional<QString> answer;
        const char* refusal; // the box that refuses the name, if any
    } cases[] = {
        {QString(""), nullptr},
        {std::nullopt, nullptr},
        {QString("../x"), "New CON Group"}, // would write outside the CON folder
        {QString("a b"), "New CON Group"},
        {QString("%1"), "New CON Group"},    // the batch file would expand it
        {QString("old"), "New CON Group"},   // would replace OLD on its first save: answered No
        {QString("mymod"), "New CON Group"}, // longer than a group's file names allow
    };
    for (const auto& c : cases) {
        // The question about unsaved changes comes before the name box. Answering No lets the name
        // be asked for, but the edits may not be dropped yet, because the name can still be
        // refused.
        t.f.prompts.expectMessage("Group not saved!", Answer::No).expectInput(c.answer);
        if (c.refusal)
            t.f.prompts.expectMessage(c.refusal, Answer::No);
        e.NewConGroup();
        EXPECT_TRUE(t.f.prompts.allAnswered()) << c.answer.value_or("(cancel)").toStdString();
        EXPECT_EQ(e.GRPname, "KEEP");
        EXPECT_FALSE(e.GroupSaved);
        EXPECT_TRUE(e.GameConBox->Text().contains("my edit "));
    }
    EXPECT_EQ(t.read(t.con("OLD.CGP")), "a group of the user's");
    // This reads the box from the last row of the table, so the row with mymod has to stay last.
    EXPECT_TRUE(t.f.prompts.shown().last().text.contains(
        "MYMOD has 5 characters; a new CON Group's name has at most 4"))
        << "the long name's refusal says the limit";

    // Without its templates no group is made.
    QFile::remove(t.f.dataFolder() + "/EGame.con");
    // The name new is free and short enough, so the refusal can come only from the missing
    // template. The templates are read when a group is made, which is why removing one under a
    // running editor is noticed.
    t.f.prompts.expectMessage("Group not saved!", Answer::No)
        .expectInput(QString("new"))
        .expectMessage("New CON Group");
    e.NewConGroup();
    EXPECT_TRUE(t.f.prompts.shown().last().text.contains("EGame.con"));
    EXPECT_EQ(e.GRPname, "KEEP");
}

TEST(ConEditorGroups, UnsavedChangesAreSavedOrKeptNeverLost) {
    Editor t;
    ConEditor& e = t.e();
    t.newGroup("one");
    t.type("first edit");
    // Yes saves the open group before the new name is asked for, so group ONE is on disk by the
    // time TWO replaces it in the editor.
    t.f.prompts.expectMessage("Group not saved!", Answer::Yes).expectInput(QString("two"));
    e.NewConGroup();
    EXPECT_TRUE(t.read(t.con("ONEGAME.CON")).startsWith("first edit"));
    EXPECT_EQ(e.GRPname, "TWO");

    // The save asked for fails: the editor keeps the group and its edits and goes no further.
    t.type("second edit");
    t.f.program().core().paths.CONPath = t.f.root.file("gone");
    // Two boxes share this title: the first asks whether to save, the second reports that the save
    // failed. No name box is queued, because the failed save must end the command.
    t.f.prompts.expectMessage("Group not saved!", Answer::Yes).expectMessage("Group not saved!");
    e.NewConGroup();
    EXPECT_TRUE(t.f.prompts.allAnswered());
    EXPECT_TRUE(t.f.prompts.shown().last().text.contains(t.f.root.file("gone")));
    EXPECT_EQ(e.GRPname, "TWO");
    EXPECT_FALSE(e.GroupSaved);
    EXPECT_TRUE(e.GameConBox->Text().startsWith("second edit"));

    // A file that cannot be replaced stops the save the same way.
    t.f.program().core().paths.CONPath = t.con();
    // A folder that already has the script's name makes that one file impossible to write,
    // although the CON folder itself is fine again.
    t.f.root.makeFolder("con/TWODEFS.CON");
    t.f.prompts.expectMessage("Group not saved!");
    EXPECT_FALSE(e.SaveConGroup());
    EXPECT_TRUE(t.f.prompts.shown().last().text.contains("TWODEFS.CON"));
    EXPECT_FALSE(e.GroupSaved);

    // So does the window, closed through its title bar.
    e.show();
    // The folder named TWODEFS.CON is still in the way, so answering Yes fails once more and the
    // window has to stay open with the group.
    t.f.prompts.expectMessage("Group not saved!", Answer::Yes).expectMessage("Group not saved!");
    e.close();
    t.settle();
    ASSERT_EQ(t.f.program().existing<ConEditor>(), &e);
    EXPECT_TRUE(e.isVisible());

    // Answered No, it goes with its group; the next use starts without one.
    t.f.prompts.expectMessage("Group not saved!", Answer::No);
    e.close();
    t.settle();
    EXPECT_EQ(t.f.program().existing<ConEditor>(), nullptr);
    // window() makes a new editor when none exists, so the empty name shows that nothing of the
    // discarded group is carried over.
    EXPECT_EQ(t.f.program().window<congroups::ConEditor>().GRPname, "");
    EXPECT_FALSE(t.f.program().window<congroups::ConEditor>().GameConBox->isEnabled());
}

// The files on disk mix capitals and small letters on purpose. Reading has to find them under the
// group's name in any letter case, and saving has to use the names they already have.
TEST(ConEditorGroups, OpenReadsTheGroupBesideItsDescription) {
    Editor t;
    ConEditor& e = t.e();
    t.newGroup("prev");
    t.f.root.write("con/mygroup.cgp", "about");
    // Byte A0 is the no-break space in Latin-1. QTextDocument::toPlainText() turns it into an
    // ordinary space, so a pane that relied on that call would alter the script when saving.
    t.f.root.write("con/MYGROUPgame.con", "game \xE9\xA0\r\nend\r\n");
    t.f.root.write("con/mygroupuser.con", "user\nlines\n");
    t.f.root.write("con/MYGROUPDEFS.CON", "defs");
    t.f.root.write("con/MYGROUP/b.voc", "");
    t.f.root.write("con/MYGROUP/A.MID", "");

    // The extra script is missing: its tab is emptied, not left with the previous group's text.
    t.f.prompts.expectOpenFile(t.con("mygroup.cgp")).expectMessage("CON Editor Load");
    e.LoadConGroup();
    EXPECT_TRUE(t.f.prompts.shown().last().text.contains("MYGROUPXTRA.CON"));
    EXPECT_EQ(e.GRPname, "MYGROUP");
    EXPECT_EQ(captions(e).first(), "MYGROUPGAME.CON");
    EXPECT_EQ(e.GameConBox->Text(), QString::fromLatin1("game \xE9\xA0\r\nend\r\n"));
    EXPECT_EQ(e.UserConBox->Text(), "user\nlines\n");
    EXPECT_EQ(e.DefsConBox->Text(), "defs");
    EXPECT_EQ(e.XtraConBox->Text(), "");
    EXPECT_EQ(e.GrpConDesBox->Text(), "about");
    EXPECT_TRUE(e.GroupSaved);
    ASSERT_EQ(e.cmbMacro2->count(), 2);
    EXPECT_EQ(e.cmbMacro2->itemText(0), "A.MID");

    // Saved, each file keeps its bytes and its line breaks, under the name it has.
    ASSERT_TRUE(e.SaveConGroup());
    EXPECT_EQ(t.read(t.con("MYGROUPgame.con")), "game \xE9\xA0\r\nend\r\n");
    EXPECT_EQ(t.read(t.con("mygroupuser.con")), "user\nlines\n");
    EXPECT_EQ(t.read(t.con("MYGROUPDEFS.CON")), "defs");
    EXPECT_EQ(t.read(t.con("mygroup.cgp")), "about");
    // The description, three scripts and the MYGROUP folder make five entries, and the save adds
    // the extra script that was missing. A copy such as MYGROUPGAME.CON beside MYGROUPgame.con
    // would make seven.
    EXPECT_EQ(entries(t.con()).size(), 6) << "no twin files in another letter case";

    // Cancelling the dialog keeps the group and its unsaved state.
    t.type("x");
    t.f.prompts.expectMessage("Group not saved!", Answer::No).expectOpenFile(std::nullopt);
    e.LoadConGroup();
    EXPECT_EQ(e.GRPname, "MYGROUP");
    EXPECT_FALSE(e.GroupSaved);

    // A group chosen in another folder is read from there.
    t.f.root.write("elsewhere/FAR.CGP", "far");
    t.f.root.write("elsewhere/FARGAME.CON", "far game");
    // Three of the four scripts are missing here, and a single message reports them together.
    t.f.prompts.expectMessage("Group not saved!", Answer::No)
        .expectOpenFile(t.f.root.file("elsewhere/FAR.CGP"))
        .expectMessage("CON Editor Load");
    e.LoadConGroup();
    EXPECT_EQ(e.GameConBox->Text(), "far game");
    EXPECT_EQ(e.cmbMacro2->count(), 0) << "FAR has no attachments";
}

// A group opened from another folder is saved into the CON folder; a group of that name
// already there is replaced only when the user says so.
TEST(ConEditorGroups, AScriptFarTooLargeIsRefusedUnread) {
    Editor t;
    ConEditor& e = t.e();
    for (const char* name : {"BIG.CGP", "BIGgame.con", "BIGuser.con", "BIGdefs.con", "BIGxtra.con"})
        t.f.root.write(QStringLiteral("con/") + name, "text");
    // 50 << 20 is 52,428,800 bytes. The message has to give the file's path, this size and the
    // bound it exceeds.
    ASSERT_TRUE(testsupport::makeHuge(t.con("BIGgame.con"), 50 << 20));
    t.f.prompts.expectOpenFile(t.con("BIG.CGP")).expectMessage("CON Editor Load");
    e.LoadConGroup();
    ASSERT_TRUE(t.f.prompts.allAnswered());
    const QString text = t.f.prompts.shown().last().text;
    EXPECT_TRUE(testsupport::namesFileSizeAndBound(text, t.con("BIGgame.con"), 50 << 20,
                                                   core::limits::kConScript))
        << text.toStdString();
    EXPECT_EQ(e.GameConBox->Text(), "");
    // One refused script does not stop the others from being loaded.
    EXPECT_EQ(e.UserConBox->Text(), "text");
}

// A script that is there but was not read (too large, or not readable) is never written over:
// its pane says so and takes no typing, and saving, asked for or on closing, leaves the file.
TEST(ConEditorGroups, AScriptNotReadIsNeverWrittenOver) {
    // Two reasons for not reading a script are crossed with two ways of saving, which gives four
    // runs. Each run builds its own Editor, so no file, prompt or window carries over.
    enum class Unread { OverTheBound, NoReadPermission };
    enum class Saved { WithSave, OnClosing };
    for (const Unread unread : {Unread::OverTheBound, Unread::NoReadPermission})
        for (const Saved saved : {Saved::WithSave, Saved::OnClosing}) {
            const std::string row =
                std::string(unread == Unread::OverTheBound ? "too large" : "unreadable") +
                (saved == Saved::WithSave ? ", Save" : ", closed");
            SCOPED_TRACE(row);
            Editor t;
            ConEditor& e = t.e();
            for (const char* name : {"ODD.CGP", "ODDuser.con", "ODDdefs.con", "ODDxtra.con"})
                t.f.root.write(QStringLiteral("con/") + name, "text");
            const QString game = t.con("ODDgame.con");
            // 15 << 20 is 15,728,640 bytes, and the same figure is compared with the file's size
            // at the end to show that nothing was written into it.
            const qint64 huge = 15 << 20;
            t.f.root.write("con/ODDgame.con", "the player's own script");
            // Held in an optional so that the block on reading can be lifted before the test ends.
            // The check of the script's text further down could not read the file otherwise.
            std::optional<UnreadableFile> locked;
            if (unread == Unread::OverTheBound)
                ASSERT_TRUE(makeHuge(game, huge));
            else
                locked.emplace(game);

            ASSERT_TRUE(showActive(e));
            t.f.prompts.expectOpenFile(t.con("ODD.CGP")).expectMessage("CON Editor Load");
            QTest::mouseClick(e.Toolbar1->widgetForAction(e.toolbarButton(2)), Qt::LeftButton);
            ASSERT_TRUE(t.f.prompts.allAnswered());
            EXPECT_TRUE(e.GameConBox->isReadOnly());
            EXPECT_TRUE(e.GameConBox->placeholderText().contains("not read"));
            // Letter case is ignored because the file on disk is ODDgame.con, while the editor
            // writes the group's names in capitals.
            EXPECT_TRUE(e.GameConBox->placeholderText().contains(game, Qt::CaseInsensitive))
                << e.GameConBox->placeholderText().toStdString();
            clickTab(e, ConEditor::GameTab);
            QTest::mouseClick(e.GameConBox->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
            typeKeys("typed");
            EXPECT_EQ(e.GameConBox->Text(), "");
            EXPECT_TRUE(e.UserConBox->isEnabled() && !e.UserConBox->isReadOnly());

            // The description is edited so that there is a real change to save. Without it the
            // closing run would have no reason to ask.
            clickTab(e, ConEditor::DescriptionTab);
            QTest::mouseClick(e.GrpConDesBox->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
            typeKeys("edited ");
            if (saved == Saved::WithSave) {
                clickSave(e);
                // The group counts as saved although one script was left out, so the status line
                // has to name that script.
                EXPECT_TRUE(e.GroupSaved);
                EXPECT_TRUE(e.statusText().contains("ODDGAME.CON")) << e.statusText().toStdString();
                // Nor is the group play-tested with an empty script in the game's hands.
                t.f.prompts.expectMessage("Play Test CON Group");
                e.CEPlaytest();
                EXPECT_TRUE(t.f.prompts.allAnswered());
                EXPECT_TRUE(t.f.prompts.shown().last().text.contains("ODDGAME.CON"));
                EXPECT_TRUE(t.f.starter.requests.isEmpty());
            } else {
                t.f.prompts.expectMessage("Group not saved!", Answer::Yes);
                e.close();
                t.settle();
                EXPECT_TRUE(t.f.prompts.allAnswered());
            }
            // The click near the top left corner put the caret in front of the old text, so the
            // typed word comes first.
            EXPECT_TRUE(t.read(t.con("ODD.CGP")).startsWith("edited text"));
            locked.reset();
            if (unread == Unread::OverTheBound)
                EXPECT_EQ(QFileInfo(game).size(), huge);
            else
                EXPECT_EQ(t.read(game), "the player's own script");
            // The description and four scripts make five. A sixth entry would mean that the
            // skipped script had been saved under ODDGAME.CON beside ODDgame.con.
            EXPECT_EQ(entries(t.con()).size(), 5) << "no twin written beside it";
        }
}

// A group opened from another folder is saved where it was read from, and the box says
// where; the CON folder's group of the same name stays as it is.
TEST(ConEditorGroups, AGroupFromElsewhereIsSavedWhereItWasRead) {
    Editor t;
    ConEditor& e = t.e();
    // Both folders hold a group called FAR, but with different files: a user script here, a game
    // script in the other folder. Mixing up the folders would therefore show in the texts as well
    // as in the file list.
    t.f.root.write("con/FAR.CGP", "the CON folder's far");
    t.f.root.write("con/FARUSER.CON", "the CON folder's user");
    t.f.root.write("elsewhere/FAR.CGP", "far");
    t.f.root.write("elsewhere/FARGAME.CON", "far game\r\n");
    ASSERT_TRUE(showActive(e));
    t.f.prompts.expectOpenFile(t.f.root.file("elsewhere/FAR.CGP")).expectMessage("CON Editor Load");
    QTest::mouseClick(e.Toolbar1->widgetForAction(e.toolbarButton(2)), Qt::LeftButton);
    QTest::mouseClick(e.Toolbar1->widgetForAction(e.toolbarButton(4)), Qt::LeftButton);
    EXPECT_EQ(t.f.program().window<congroups::ExportConGrpFrm>().exportconpath,
              t.f.root.file("elsewhere"))
        << "export takes the group's own files";
    t.f.program().window<congroups::ExportConGrpFrm>().hide();
    ASSERT_TRUE(showActive(e));
    QTest::mouseClick(e.GameConBox->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    typeKeys("edited ");

    clickSave(e);
    EXPECT_TRUE(t.f.prompts.allAnswered());
    EXPECT_TRUE(e.GroupSaved);
    EXPECT_EQ(t.read(t.f.root.file("elsewhere/FARGAME.CON")), "edited far game\r\n");
    EXPECT_EQ(t.read(t.f.root.file("elsewhere/FAR.CGP")), "far") << "unedited, as it was read";
    EXPECT_EQ(e.statusText(), "FAR has been saved in " + t.f.root.file("elsewhere") + "!");
    // The save also writes scripts that were missing when the group was read, so this list would
    // grow if any of them went to the CON folder.
    EXPECT_EQ(entries(t.con()), (QStringList{"FAR.CGP", "FARUSER.CON"}));
    EXPECT_EQ(t.read(t.con("FARUSER.CON")), "the CON folder's user");
    EXPECT_EQ(t.read(t.con("FAR.CGP")), "the CON folder's far");

    // Opened again from there, it shows the edit.
    t.f.prompts.expectOpenFile(t.f.root.file("elsewhere/FAR.CGP"));
    e.mnuOpen->trigger();
    EXPECT_TRUE(e.GameConBox->Text().startsWith("edited far game"));

    // The CON folder's own group is saved there, as before.
    t.f.prompts.expectOpenFile(t.con("FAR.CGP")).expectMessage("CON Editor Load");
    e.mnuOpen->trigger();
    typeKeys("x");
    clickSave(e);
    EXPECT_TRUE(t.f.prompts.allAnswered());
    // The folder is named in the status line when it is another one than the CON folder; here the
    // short form is enough.
    EXPECT_EQ(e.statusText(), "FAR has been saved!");
    EXPECT_TRUE(t.read(t.con("FAR.CGP")).startsWith("the CON folder's far"));
    EXPECT_EQ(t.read(t.f.root.file("elsewhere/FAR.CGP")), "far");
    e.hide();
}

// Each pane gives back the line breaks of its file, however mixed, until it is edited.
TEST(ConEditorGroups, AnUneditedFileSavesByteForByte) {
    Editor t;
    ConEditor& e = t.e();
    // Each row is a file name and its bytes. MIXUSER.CON uses LF, CR LF and a lone CR in one file,
    // and MIXXTRA.CON consists of nothing but three different breaks, so turning them all into one
    // kind would be noticed.
    const QByteArray files[][2] = {
        {"MIXGAME.CON", "a\r\r\nb\r\n"}, {"MIXUSER.CON", "x\ny\r\nz\rw\n"},
        {"MIXDEFS.CON", "d\r\ne\n"},     {"MIXXTRA.CON", "\r\n\n\r"},
        {"MIX.CGP", "about\r\n"},
    };
    for (const auto& file : files)
        t.f.root.write("con/" + QString::fromLatin1(file[0]), file[1]);
    ASSERT_TRUE(showActive(e));
    t.f.prompts.expectOpenFile(t.con("MIX.CGP"));
    e.mnuOpen->trigger();
    clickTab(e, ConEditor::DefsTab);
    QTest::mouseClick(e.DefsConBox->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    typeKeys("new ");
    pressKey(Qt::Key_Backspace); // edited and edited back: still its own bytes
    pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Backspace);
    clickTab(e, ConEditor::XtraTab);
    QTest::mouseClick(e.XtraConBox->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    typeKeys("q");
    clickSave(e);
    EXPECT_TRUE(e.GroupSaved);
    for (const auto& file : files) {
        // The extra script is the one pane that ends up changed. The letter goes in front of its
        // first break, and all three breaks must follow unchanged.
        const QByteArray expected = file[0] == "MIXXTRA.CON" ? "q\r\n\n\r" : file[1];
        EXPECT_EQ(t.read(t.con(QString::fromLatin1(file[0]))), expected) << file[0].constData();
    }
    e.hide();
}

// A script whose last line has no line break is saved so, edited or not.
TEST(ConEditorGroups, ALastLineWithoutABreakStaysSo) {
    Editor t;
    ConEditor& e = t.e();
    const QByteArray files[][2] = {
        {"ENDGAME.CON", "game\r\nlast"},
        {"ENDUSER.CON", "user\r\nlast"},
        {"ENDDEFS.CON", "defs\nlast"},
        {"ENDXTRA.CON", "xtra\r\n"},
        {"END.CGP", "about"},
    };
    for (const auto& file : files)
        t.f.root.write("con/" + QString::fromLatin1(file[0]), file[1]);
    ASSERT_TRUE(showActive(e));
    t.f.prompts.expectOpenFile(t.con("END.CGP"));
    e.mnuOpen->trigger();
    clickTab(e, ConEditor::UserTab);
    QTest::mouseClick(e.UserConBox->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    // Ctrl+End puts the caret on the unfinished last line, so the edit touches the very place
    // where a line break might be added on saving.
    pressKey(Qt::Key_End, Qt::ControlModifier);
    typeKeys("!");
    clickSave(e);
    ASSERT_TRUE(e.GroupSaved);
    for (const auto& file : files) {
        const QByteArray expected = file[0] == "ENDUSER.CON" ? "user\r\nlast!" : file[1];
        EXPECT_EQ(t.read(t.con(QString::fromLatin1(file[0]))), expected) << file[0].constData();
    }
    e.hide();
}

// Edited, a pane keeps each line's own break; a line the player makes gets the file's usual
// one. A first line break of CR CR LF is a lone CR, then an empty line ended by CR LF.
TEST(ConEditorGroups, AnEditedPaneKeepsEachLinesOwnLineBreak) {
    Editor t;
    ConEditor& e = t.e();
    t.f.root.write("con/BRKGAME.CON", "game\r\n");
    // The lines are a, an empty one, b, c and d, ended by CR, CR LF, CR LF, LF and CR LF. CR LF
    // occurs three times out of five, so it is the break a new line gets.
    t.f.root.write("con/BRKUSER.CON", "a\r\r\nb\r\nc\nd\r\n");
    t.f.root.write("con/BRKDEFS.CON", "x\ny\n");
    t.f.root.write("con/BRKXTRA.CON", "xtra\r\n");
    t.f.root.write("con/BRK.CGP", "about\r\n");
    ASSERT_TRUE(showActive(e));
    t.f.prompts.expectOpenFile(t.con("BRK.CGP"));
    e.mnuOpen->trigger();
    clickTab(e, ConEditor::UserTab);
    QTest::mouseClick(e.UserConBox->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    pressKey(Qt::Key_End);
    typeKeys("1");
    pressKey(Qt::Key_End, Qt::ControlModifier);
    typeKeys("e");
    pressKey(Qt::Key_Return);
    typeKeys("f");
    clickTab(e, ConEditor::DefsTab);
    QTest::mouseClick(e.DefsConBox->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    pressKey(Qt::Key_End);
    pressKey(Qt::Key_Return); // a new line in an LF file
    typeKeys("z");
    clickSave(e);
    ASSERT_TRUE(e.GroupSaved);
    // Return after e adds the usual CR LF, while the LF behind c stays. The last line gets a
    // closing break although no Return followed f, because the file ended with one before; a file
    // without one stays without, as the test above shows.
    EXPECT_EQ(t.read(t.con("BRKUSER.CON")), "a1\r\r\nb\r\nc\nd\r\ne\r\nf\r\n");
    // The new line z gets LF, the one kind this file uses, and not the CR LF of the user script.
    EXPECT_EQ(t.read(t.con("BRKDEFS.CON")), "x\nz\ny\n");
    e.hide();
}

TEST(ConEditorSearch, FindFromCurrentGoesOnFromTheEndOfTheMatch) {
    Editor t;
    ConEditor& e = t.e();
    t.newGroup("s");
    clickTab(e, ConEditor::XtraTab);
    // The pane counts a line break as one position: abab fills 0 to 3, the break is 4, AB starts
    // at 5 and the last ab at 8. Letter case is ignored, so all four are matches.
    e.XtraConBox->setText("abab\r\nAB ab");
    e.cmbSearch->setEditText("ab");
    e.Command1->click();
    QList<int> found{e.XtraConBox->SelStart()};
    for (int i = 0; i < 3; ++i) {
        // Command1 searches from the top and Command2 from the end of the selected match. The
        // first match covers 0 and 1, so the next search starts at 2 and finds the match that
        // begins right there.
        e.Command2->click();
        found << e.XtraConBox->SelStart();
    }
    EXPECT_EQ(found, (QList<int>{0, 2, 5, 8})) << "back-to-back matches are not skipped";
    EXPECT_EQ(t.beeps, 0);

    // The search does not start again at the top. The last match stays selected, and the status
    // line and one beep tell that nothing more was found.
    e.Command2->click();
    EXPECT_EQ(e.XtraConBox->SelStart(), 8);
    EXPECT_EQ(e.statusText(), "Finished searching, text not found!");
    EXPECT_EQ(t.beeps, 1);

    e.cmbSearch->setEditText("AB");
    e.Command1->click();
    EXPECT_EQ(e.cmbSearch->count(), 1) << "the history ignores letter case";
    e.cmbSearch->setEditText("");
    e.Command2->click();
    EXPECT_EQ(t.beeps, 1) << "an empty search box searches nothing";
}

TEST(ConEditorSearch, TheFindDialogAndF3) {
    Editor t;
    ConEditor& e = t.e();
    t.newGroup("f");
    clickTab(e, ConEditor::DefsTab);
    // The words start at 0, 4, 8 and 12, so the positions below tell which of the two words was
    // found and which occurrence.
    e.DefsConBox->setText("one two one two");
    e.CEFind();
    FindDialogFrm& d = t.f.program().window<congroups::FindDialogFrm>();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.Option1->isChecked());
    d.searchtext->setText("TWO");
    d.Option2->setChecked(true);
    d.Command2->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(e.DefsConBox->SelStart(), 4);

    // F3 repeats the dialog's text, not the search box's.
    e.cmbSearch->setEditText("one");
    e.Command1->click();
    EXPECT_EQ(e.DefsConBox->SelStart(), 0);
    // The search box has just selected one at 0. Going on from there with the dialog's TWO gives 4
    // and then 12, whereas repeating the box's text would give 8.
    e.Form_KeyDown(0x72);
    EXPECT_EQ(e.DefsConBox->SelStart(), 4);
    e.Form_KeyDown(0x72);
    EXPECT_EQ(e.DefsConBox->SelStart(), 12);

    // Cancel searches nothing and keeps the dialog's text.
    e.CEFind();
    d.searchtext->setText("zzz");
    d.Command3->click();
    EXPECT_TRUE(d.canceled);
    // The history holds TWO from the dialog and one from the search box. The cancelled zzz must
    // not be added.
    EXPECT_EQ(e.cmbSearch->count(), 2);
    EXPECT_EQ(t.beeps, 0);

    // Closed through its title bar it is cancelled and comes back fresh.
    e.CEFind();
    d.close();
    t.settle();
    // existing() makes no window, so it can show that closing removed the dialog, where Cancel
    // merely hides it with its text.
    EXPECT_EQ(t.f.program().existing<FindDialogFrm>(), nullptr);
    EXPECT_EQ(t.beeps, 0);
    e.CEFind();
    EXPECT_EQ(t.f.program().window<congroups::FindDialogFrm>().searchtext->text(), "");
}

TEST(ConEditorJumps, EachJumpFindsItsMarkerWhereverTheLastLeftOff) {
    Editor t;
    ConEditor& e = t.e();
    t.newGroup("j");
    auto trigger = [&e](const char* name) {
        QAction* a = e.findChild<QAction*>(name);
        // A failed assertion leaves the lambda and not the whole test, so the checks after a
        // missing action still run and fail on their own.
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    };
    trigger("popupPigCopCode");
    EXPECT_EQ(e.GameConBox->SelText(), "PigCopCodeStart");
    trigger("popupTrooper");
    EXPECT_EQ(e.GameConBox->SelText(), "AplayerCodeStart");
    trigger("commander");
    EXPECT_EQ(e.UserConBox->SelText(), "Assault Commander");

    // A marker that is not there changes nothing and says so.
    e.UserConBox->setText("nothing here");
    // A selection that is not at the start and not empty is set first, so that any move of the
    // caret by the failed jump would show.
    e.UserConBox->setSelection(3, 2);
    trigger("quotes");
    EXPECT_EQ(e.UserConBox->SelStart(), 3);
    EXPECT_EQ(e.UserConBox->SelLength(), 2);
    EXPECT_EQ(e.statusText(), "\"Maximum quote size is 64 characters\" is not in this script!");

    // A later version's user script gives its level names another length.
    e.UserConBox->setText("// Level file names cannot excede 128 characters\r\n");
    trigger("popupLevelDefs");
    // Position 3 is right behind the two slashes and the space. The marker is found although the
    // number in it differs from the template's, so the jump must accept more than one wording.
    EXPECT_EQ(e.UserConBox->SelStart(), 3);

    // A right click opens the pane's own menu.
    QStringList opened;
    // The menus are recorded by name and not shown, so no popup waits for the user. The names
    // follow the order of the tabs.
    e.openMenu = [&opened](QMenu& m, const QPoint&) { opened << m.objectName(); };
    for (int tab = 0; tab < 5; ++tab)
        emit e.pane(tab)->customContextMenuRequested(QPoint(2, 2));
    EXPECT_EQ(opened, (QStringList{"popupgameconmenu", "popupuserconmenu", "popupdefsconmenu",
                                   "popupxtraconmenu", "popupdescmenu"}));
    EXPECT_FALSE(e.findChild<QAction*>("replace")->isEnabled());
}

TEST(ConEditorEditing, ClipboardMacrosAndAttachedNames) {
    Editor t;
    ConEditor& e = t.e();
    t.f.root.write("con/M/SONG.MID", "m");
    t.f.root.write("con/M/art.ART", "a");
    t.newGroup("m");
    ASSERT_EQ(e.cmbMacro2->count(), 2);
    // The names are sorted without regard to letter case. By character code the capital S of
    // SONG.MID would come before the small a of art.ART.
    EXPECT_EQ(e.cmbMacro2->itemText(0), "art.ART");

    clickTab(e, ConEditor::DefsTab);
    congroups::ConTextBox* defs = e.DefsConBox;
    defs->setText("alpha beta");
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText("before");
    // A selection of length 0 is just a caret. Copy and Cut must then leave the clipboard alone
    // and not put an empty text over what it holds.
    defs->setSelection(2, 0);
    e.CECopy();
    e.CECut();
    EXPECT_EQ(clipboard->text(), "before") << "nothing selected, nothing copied";
    defs->setSelection(0, 6);
    e.CECut();
    EXPECT_EQ(clipboard->text(), "alpha ");
    EXPECT_EQ(defs->Text(), "beta");
    // The cut leaves the caret at 0, so pasting there rebuilds the line and moves the caret to 6,
    // where the macro is inserted next.
    e.CEPaste();
    EXPECT_EQ(defs->Text(), "alpha beta");

    e.cmbMacro1->setCurrentIndex(e.cmbMacro1->findText("Ifrnd 128"));
    e.Command3->click();
    EXPECT_EQ(defs->Text(), "alpha ifrnd 128\r\n     { \r\n     } beta");
    // Counted with one position for each line break: 6 for the word and space in front, 9 for
    // ifrnd 128, 1, 7 for the opening brace line, 1, and 7 for the closing one make 31. The
    // attached name below goes in at this place.
    EXPECT_EQ(defs->SelStart(), 31) << "the caret stays after the closing brace";
    e.cmbMacro2->setCurrentIndex(1);
    e.Command4->click();
    EXPECT_TRUE(defs->Text().endsWith("} SONG.MIDbeta"));
    EXPECT_FALSE(e.GroupSaved);
}

TEST(ConEditorWindow, EditingWaitsForAGroupAndExitOnlyHides) {
    Editor t;
    ConEditor& e = t.e();
    EXPECT_EQ(captions(e), (QStringList{"Game:", "User:", "Defs: ", "Extra:", "Description"}));
    for (int i : {3, 4, 6, 7, 9, 10, 11, 12, 14})
        EXPECT_FALSE(e.toolbarButton(i)->isEnabled()) << i;
    // Widgets and actions have no common class with isEnabled(), but both have the Qt property
    // named enabled, so one loop can check them together.
    for (QObject* o : std::initializer_list<QObject*>{e.GameConBox, e.GrpConDesBox, e.Command1,
                                                      e.Command4, e.mnuTools, e.mnuSave})
        EXPECT_FALSE(o->property("enabled").toBool()) << o->objectName().toStdString();
    for (QObject* o : std::initializer_list<QObject*>{e.toolbarButton(1), e.toolbarButton(2),
                                                      e.newgroup, e.mnuOpen, e.mnuExit, e.mnuHelp,
                                                      e.cmbSearch, e.cmbMacro1, e.cmbMacro2})
        EXPECT_TRUE(o->property("enabled").toBool()) << o->objectName().toStdString();
    // Without a group these commands have nothing to work on.
    e.CEexportcongroup();
    e.CEAttachfiles();
    e.CEViewattached();
    e.CEPlaytest();
    EXPECT_TRUE(t.f.prompts.shown().isEmpty());
    EXPECT_TRUE(t.f.starter.requests.isEmpty());

    t.newGroup("w");
    EXPECT_TRUE(e.toolbarButton(14)->isEnabled());
    EXPECT_TRUE(e.mnuTools->isEnabled());
    EXPECT_TRUE(e.GrpConDesBox->isEnabled());

    t.type("x");
    e.show();
    // On Exit, No means that the group is not written, but it stays in the hidden editor with its
    // edits. Closing through the title bar differs: there No discards the window and the group.
    t.f.prompts.expectMessage("Group not saved!", Answer::No);
    e.mnuExit->trigger();
    t.settle();
    EXPECT_FALSE(e.isVisible());
    ASSERT_EQ(t.f.program().existing<ConEditor>(), &e);
    EXPECT_EQ(e.GRPname, "W");
    EXPECT_FALSE(e.GroupSaved);

    e.mnuHelp->trigger();
    EXPECT_EQ(t.f.help.shown, QStringList{"BRENVA.HLP#congroups"});

    // One font for all five panes; cancelling the dialog changes nothing.
    t.f.prompts.expectFont(platform::FontChoice{"DejaVu Sans Mono", 14, true, false});
    e.mnuFonts->trigger();
    EXPECT_EQ(t.f.prompts.shown().last().text, "MS Sans Serif") << "preset from the game pane";
    for (int tab = 0; tab < 5; ++tab)
        EXPECT_TRUE(e.pane(tab)->font().pointSize() == 14 && e.pane(tab)->font().bold()) << tab;
    // The cancelled dialog returns no font, and the size chosen before must remain.
    t.f.prompts.expectFont(std::nullopt);
    e.mnuFonts->trigger();
    EXPECT_EQ(e.GrpConDesBox->font().pointSize(), 14);
}

TEST(ConEditorWindow, TheMainWindowShowsTheEditor) {
    testsupport::ProgramFixture f;
    f.startUp();
    app::BRENVAMain& main = app::mainWindow(f.program());
    ASSERT_TRUE(main.toolbarButton(11)->isEnabled());
    main.toolbarButton(11)->trigger();
    // existing() returns null when there is no editor, so a window found here was made by the
    // button and not by the test.
    ConEditor* e = f.program().existing<ConEditor>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->windowTitle(), "CON Group Editor");
}

// Closing the program with an unsaved group asks as the editor's Exit does; Cancel keeps the
// program running with the group.
TEST(ConEditorWindow, ClosingTheProgramAsksAboutAnUnsavedGroup) {
    testsupport::ProgramFixture f;
    f.startUp();
    f.program().core().paths.CONPath = f.root.makeFolder("con");
    app::BRENVAMain& main = app::mainWindow(f.program());
    ASSERT_TRUE(showActive(main));
    QTest::mouseClick(main.TabStrip1, Qt::LeftButton, {}, main.TabStrip1->tabRect(6).center());
    ConEditor& e = f.program().window<congroups::ConEditor>();
    e.beep = [] {};
    ASSERT_TRUE(showActive(e));
    f.prompts.expectInput(QString("shut"));
    QTest::mouseClick(e.Toolbar1->widgetForAction(e.toolbarButton(1)), Qt::LeftButton);
    QTest::mouseClick(e.GameConBox->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    typeKeys("unsaved ");
    // The editor is hidden with its edits still unsaved. The program's own closing therefore has
    // to ask about a group whose window is not on the screen.
    f.prompts.expectMessage("Group not saved!", Answer::No);
    e.mnuExit->trigger();
    ASSERT_FALSE(e.isVisible());

    // Cancel is the third answer, next to saving and dropping the edits, and it must stop the
    // closing before anything is written or the program asks to quit.
    f.prompts.expectMessage("Group not saved!", Answer::Cancel);
    main.close();
    EXPECT_TRUE(f.prompts.allAnswered());
    EXPECT_EQ(f.prompts.shown().last().buttons, platform::Buttons::YesNoCancel);
    EXPECT_TRUE(f.prompts.shown().last().text.contains("SHUT"));
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(f.program().quitRequested());
    EXPECT_FALSE(e.GroupSaved);

    // Closing again asks again, since the first attempt changed nothing. Yes has to write the file
    // before the program quits, which the bytes on disk confirm.
    f.prompts.expectMessage("Group not saved!", Answer::Yes);
    main.close();
    EXPECT_TRUE(f.prompts.allAnswered());
    EXPECT_TRUE(f.program().quitRequested());
    QFile saved(f.root.file("con/SHUTGAME.CON"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("unsaved "));
}

// CAPS and NUM show the lock states while the platform tells them, and are hidden otherwise.
TEST(ConEditorWindow, TheStatusBarShowsTheLockKeys) {
    Editor t;
    ConEditor& e = t.e();
    auto* caps = e.stbarDialog->findChild<QLabel*>("CapsPanel");
    auto* num = e.stbarDialog->findChild<QLabel*>("NumPanel");
    ASSERT_TRUE(caps && num);
    ASSERT_TRUE(showActive(e));
    if (QGuiApplication::platformName() != "xcb") {
        EXPECT_TRUE(caps->isHidden() && num->isHidden()) << "offscreen tells no lock states";
    }

    std::optional<platform::KeyLocks> locks = platform::KeyLocks{true, false};
    // The function reads the variable by reference, so giving it a new value changes what the
    // editor sees at its next look. The first value stands for CAPS and the second for NUM.
    e.keyLocks = [&locks] { return locks; };
    t.newGroup("caps");
    QTest::mouseClick(e.GameConBox->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    pressKey(Qt::Key_Right);
    EXPECT_EQ(caps->text(), "CAPS");
    EXPECT_EQ(num->text(), "NUM");
    EXPECT_TRUE(caps->isVisible() && num->isVisible());
    EXPECT_TRUE(caps->isEnabled());
    EXPECT_FALSE(num->isEnabled());

    locks = platform::KeyLocks{false, true};
    // The status bar looks at the locks when a key is pressed. The states come from the replaced
    // function, so this simulated key does not have to switch a real lock.
    pressKey(Qt::Key_NumLock);
    EXPECT_FALSE(caps->isEnabled());
    EXPECT_TRUE(num->isEnabled());

    // Locks changed in another window show once the editor is active again.
    locks = platform::KeyLocks{true, true};
    // No key is pressed here. Hiding and showing makes the window active again, and that alone
    // must refresh both panels.
    e.hide();
    ASSERT_TRUE(showActive(e));
    EXPECT_TRUE(caps->isEnabled() && num->isEnabled());
    e.hide();
}

TEST(ConEditorWindow, TheViewerPadInsertsIntoTheCurrentPane) {
    Editor t;
    ConEditor& e = t.e();
    t.newGroup("v");
    clickTab(e, ConEditor::XtraTab);
    e.XtraConBox->setText("one two");
    // Position 4 and length 3 select the word two, which the inserted text has to replace. The
    // save that follows sets GroupSaved, so that the insertion can be seen to clear it.
    e.XtraConBox->setSelection(4, 3);
    ASSERT_TRUE(e.SaveConGroup());
    e.show();
    e.mnuViewpad->trigger();
    congroups::Viewpad& pad = t.f.program().window<congroups::Viewpad>();
    EXPECT_TRUE(pad.isVisible());

    pad.viewpadtext->setPlainText("actor\nenda");
    pad.viewpadtext->selectAll();
    pad.directInsert();
    // The pad separates its lines with LF. The pane's text has no break to copy, so the inserted
    // one becomes CR LF.
    EXPECT_EQ(e.XtraConBox->Text(), "one actor\r\nenda") << "in the pane's own line breaks";
    EXPECT_FALSE(e.GroupSaved);
}

TEST(ConEditorSearch, FindSeesWhatWasTypedSinceTheLastFind) {
    Editor t;
    ConEditor& e = t.e();
    t.newGroup("t");
    ASSERT_TRUE(showActive(e));
    clickTab(e, ConEditor::XtraTab);
    e.XtraConBox->setText("ab\r\nxx ab");
    e.cmbSearch->setEditText("ab");
    e.Command1->click();
    ASSERT_EQ(e.XtraConBox->SelStart(), 0);
    // Finding must move the focus into the pane, because the keys below go to the widget with the
    // focus and have to type over the selected match.
    ASSERT_EQ(QApplication::focusWidget(), e.XtraConBox);
    typeKeys("abab"); // over the match: "abab\nxx ab"
    e.Command2->click();
    // After typing the caret is at 4, and the next ab starts at 8. A search in the text as it was
    // before would look for it at 6.
    EXPECT_EQ(e.XtraConBox->SelStart(), 8);
    e.Command1->click();
    e.Command2->click();
    EXPECT_EQ(e.XtraConBox->SelStart(), 2);
    EXPECT_EQ(e.XtraConBox->SelText(), "ab");
    e.hide();
}

// Escape on the real "Group not saved!" box never throws the edits away: the editor stays
// open with them, whether it was closing, exiting, or about to make or open another group.
TEST(ConEditorGroups, EscapeOnTheUnsavedQuestionKeepsTheEditorAndItsEdits) {
    testsupport::ProgramFixture f;
    f.restartWithRealBoxes();
    core::Program& program = f.program();
    program.core().paths.CONPath = f.root.makeFolder("con");
    ConEditor& e = program.window<congroups::ConEditor>();
    e.beep = [] {};
    ASSERT_TRUE(showActive(e));
    // The handler is set up before the command, since the real dialog keeps trigger() from
    // returning until it is answered.
    onNextDialog(nullptr, [](QDialog&) {
        typeKeys("esc");
        pressKey(Qt::Key_Return);
    });
    e.newgroup->trigger();
    ASSERT_EQ(e.GRPname, "ESC");

    // All four ways run on the same editor, which works because none of them may close it or
    // change its group. The typed words pile up at the start of the script, so the check for the
    // first word holds in each round.
    const struct {
        const char* how;
        std::function<void()> act;
    } ways[] = {
        {"title bar", [&] { e.close(); }},
        {"Exit CON Editor", [&] { e.mnuExit->trigger(); }},
        {"New Group", [&] { e.newgroup->trigger(); }},
        {"Open Group", [&] { e.mnuOpen->trigger(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        ASSERT_TRUE(showActive(e));
        QTest::mouseClick(e.GameConBox->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        typeKeys("kept ");
        ASSERT_FALSE(e.GroupSaved);
        QString asked;
        // The title is stored and checked later, so a different box, or none at all, makes the
        // test fail with a clear message.
        onNextDialog(nullptr, [&](QDialog& box) {
            asked = box.windowTitle();
            pressKey(Qt::Key_Escape);
        });
        way.act();
        congroups_test::Editor::settle();
        EXPECT_EQ(asked, "Group not saved!");
        ASSERT_EQ(program.existing<ConEditor>(), &e);
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(e.GRPname, "ESC");
        EXPECT_FALSE(e.GroupSaved);
        EXPECT_TRUE(e.GameConBox->Text().startsWith("kept "))
            << e.GameConBox->Text().left(20).toStdString();
        EXPECT_TRUE(entries(f.root.file("con")).isEmpty()) << "nothing saved";
    }
    // The edits are given up on purpose here: with the group marked as saved, the test does not
    // end on a real box that nobody answers.
    e.GroupSaved = true;
    e.hide();
}

// The Commander sounds jump lands on the heading the game's own user scripts give that block,
// and on the template's heading in a script made from the templates.
TEST(ConEditorJumps, TheCommanderSoundsAreFoundUnderTheGamesHeadingOrTheTemplates) {
    const struct {
        const char* script;
        const char* landsOn;
        int at; // in the pane, where a line break counts one
    } cases[] = {
        {"// Octabrain\r\ndefinesound OCTA_ATTACK1 ...\r\n// Fat Commander\r\ndefinesound "
         "COMM_ATTACK ...\r\n",
         "Fat Commander", 45},
        {"// Assault Commander\r\ndefine COMMANDERSTRENGTH 350\r\n", "Assault Commander", 3},
        // The game's heading is the sounds' block even where the other name occurs first.
        {"// Assault Commander\r\ndefine COMMANDERSTRENGTH 350\r\n// Fat Commander\r\n",
         "Fat Commander", 53},
    };
    Editor t;
    ConEditor& e = t.e();
    t.newGroup("j");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        e.UserConBox->setText(QString::fromLatin1(c.script));
        e.findChild<QAction*>("commander")->trigger();
        EXPECT_EQ(e.UserConBox->SelText(), c.landsOn);
        EXPECT_EQ(e.UserConBox->SelStart(), c.at);
    }
}

// Enter in the search box finds the typed text from the current place on.
TEST(ConEditorSearch, EnterInTheSearchBoxFindsFromTheCurrentPlace) {
    Editor t;
    ConEditor& e = t.e();
    t.newGroup("s");
    ASSERT_TRUE(showActive(e));
    clickTab(e, ConEditor::XtraTab);
    e.XtraConBox->setText("ab ab ab");
    // The caret stands inside the second ab, which covers 3 and 4. Searching from 4 on finds the
    // one at 6, while a search from the top would stop at 0.
    e.XtraConBox->setSelection(4, 0);
    QTest::mouseClick(e.cmbSearch->lineEdit(), Qt::LeftButton);
    typeKeys("ab");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(e.XtraConBox->SelStart(), 6);
    EXPECT_EQ(e.XtraConBox->SelText(), "ab");
    EXPECT_EQ(e.cmbSearch->count(), 1) << "searched, so remembered";
    e.hide();
}
