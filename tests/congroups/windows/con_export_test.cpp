/*
 * Runs the CON editor's export and play test through the program's own windows, then checks the
 * folders they filled, the boxes shown and the launch requests recorded. The answer to a box is
 * queued before the call that raises it. Exports are checked against a complete sorted listing, so
 * a surplus file fails just as a missing one does. Play tests start no game: each start is read
 * back from the starter's list of requests.
 */
#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "congroups/windows/ExportConGrpFrm.h"
#include "congroups/windows/editor_fixture.h"
#include "core/windows/Preferform.h"
#include "launch/launch_state.h"
#include "launch/originals.h"
#include "launch/windows/LaunchPage.h"
#include "platform/dosfs.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <gtest/gtest.h>

using congroups::ConEditor;
using congroups::ExportConGrpFrm;
using congroups_test::Editor;

namespace {

QStringList entries(const QString& folder) {
    // Folders are listed along with files, so a sub folder copied by mistake would show up.
    // Sorting by name fixes the order the expected lists rely on, for instance ABCD.CGP before
    // ABCDDEFS.con.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(ConExport, TheSavedGroupGoesWithItsAttachmentsAndBatchFile) {
    Editor t;
    ConEditor& e = t.e();
    t.newGroup("abcd");
    t.f.root.write("con/ABCD/SOUND.VOC", "s");
    t.f.root.makeFolder("con/ABCD/SUB");
    t.type("edit");
    t.f.prompts.expectMessage("Save Group, cannot export");
    e.CEexportcongroup();
    // existing() gives a null pointer when there is no such window, so this shows the refusal came
    // before an export window was made.
    EXPECT_EQ(t.f.program().existing<ExportConGrpFrm>(), nullptr);

    ASSERT_TRUE(e.SaveConGroup());
    e.CEexportcongroup();
    ExportConGrpFrm& x = t.f.program().window<congroups::ExportConGrpFrm>();
    EXPECT_TRUE(x.isVisible());
    EXPECT_EQ(x.windowTitle(), "Export CON Group - ABCD");
    EXPECT_EQ(x.Dir1->Path(), t.con());
    EXPECT_EQ(x.File1->List(0), "ABCD.CGP");

    x.Dir1->setPath(t.f.root.makeFolder("out"));
    t.f.prompts.expectInput(QString("grp"));
    // Command3 asks for a folder name, makes that folder below the current one and moves into it,
    // so "grp" turns out into out/grp.
    x.Command3->click();
    const QString target = t.f.root.file("out/grp");
    ASSERT_EQ(x.Dir1->Path(), target);
    // This tick adds ABCD.BAT to the export. The launch page test below leaves the box alone and
    // gets no batch file.
    x.Check1->setChecked(true);
    t.f.prompts.expectMessage("Missing File"); // the sub folder is not copied
    x.Command2->click();
    EXPECT_TRUE(t.f.prompts.allAnswered());
    EXPECT_FALSE(x.isVisible());
    EXPECT_EQ(entries(target), (QStringList{"ABCD.BAT", "ABCD.CGP", "ABCDDEFS.con", "ABCDGAME.con",
                                            "ABCDUSER.con", "ABCDXTRA.con", "SOUND.VOC"}));
    EXPECT_EQ(t.read(target + "/ABCDGAME.con"), t.read(t.con("ABCDGAME.CON")));
    EXPECT_EQ(t.read(target + "/ABCD.BAT"), "Duke3d.exe /XABCDGAME.CON %1 %2 %3 %4 %5 %6 %7\r\n");

    // The next export opens where this one left off.
    e.CEexportcongroup();
    // The reference x still holds, because finishing an export hides the window and the next
    // export shows the same one.
    EXPECT_EQ(x.Dir1->Path(), target);
    x.Command1->click();
    EXPECT_FALSE(x.isVisible());
}

TEST(ConExport, FromTheLaunchPageTheChoosersFolderIsExported) {
    testsupport::ProgramFixture f;
    // Each file contains its own name, so an exported copy reveals its source. The mixed case
    // checks that ZZuser.con and the folder ZZ are matched to zz.cgp.
    for (const char* name :
         {"zz.cgp", "zzGAME.con", "ZZuser.con", "zzdefs.con", "zzxtra.con", "ZZ/a.voc"})
        f.root.write(QStringLiteral("other/") + name, name);
    f.startUp();
    launch::LaunchPage& lp = f.program().part<launch::LaunchPage>();
    lp.dirlistCONcgpsp->setPath(f.root.file("other"));
    lp.FilelistCONcgpsp->setListIndex(0);
    ASSERT_EQ(lp.FilelistCONcgpsp->FileName(), "zz.cgp");
    // Triggering a disabled action does nothing, so this stops the test here instead of at a
    // missing window further on.
    ASSERT_TRUE(lp.popupexportconsp->isEnabled());
    lp.popupexportconsp->trigger();

    ExportConGrpFrm& x = f.program().window<congroups::ExportConGrpFrm>();
    EXPECT_TRUE(x.isVisible());
    EXPECT_EQ(x.windowTitle(), "Export CON Group - zz.cgp");
    x.Dir1->setPath(f.root.makeFolder("out"));
    x.Command2->click();
    EXPECT_TRUE(f.prompts.shown().isEmpty());
    EXPECT_EQ(entries(f.root.file("out")), (QStringList{"a.voc", "zz.CGP", "zzDEFS.con",
                                                        "zzGAME.con", "zzUSER.con", "zzXTRA.con"}));
    // The exported name joins the chooser's spelling of the group with an upper-case part name:
    // ZZuser.con arrives as zzUSER.con with its content unchanged.
    EXPECT_EQ(f.root.read("out/zzUSER.con"), "ZZuser.con");
}

TEST(ConPlayTest, ThePanesGoIntoTheGameFolderAndTheGameStarts) {
    Editor t;
    ConEditor& e = t.e();
    t.newGroup("abcd");
    t.type("// not saved yet\r\n");
    t.f.root.write("con/ABCD/TILES001.ART", "art");
    const QString map = t.f.root.write("my maps/TEST.MAP", "map");
    core::Preferform& p = t.f.program().window<core::Preferform>();
    p.Check5->setChecked(true);
    p.Text1->setText(map);
    p.Check6->setChecked(true);
    p.cmbBoxFake->setCurrentIndex(p.cmbBoxFake->findText("4"));
    t.f.program().share<launch::LaunchState>().QSDOSVMode = true;

    e.CEPlaytest();
    ASSERT_EQ(t.f.starter.requests.size(), 1);
    // This refers into the list that the next play test appends to, which may move its elements,
    // so r is read only before then.
    const platform::LaunchRequest& r = t.f.starter.requests[0];
    EXPECT_EQ(r.launcherFile, t.f.dataFolder() + "/Pifs/spvDOS.PIF");
    EXPECT_EQ(r.commandLine, "/XABCDGAME.CON -map " + map + " /q4");
    EXPECT_EQ(r.gameFolder, t.f.gameFolder());
    EXPECT_TRUE(t.read(t.f.gameFile("ABCDGAME.CON")).startsWith("// not saved yet\r\n"));
    EXPECT_EQ(t.read(t.f.gameFile("ABCDXTRA.CON")), e.XtraConBox->Text().toLatin1());
    EXPECT_EQ(t.read(t.f.gameFile("TILES001.ART")), "art");
    // Scripts and attachments reach the game folder, but the group file does not.
    EXPECT_FALSE(QFile::exists(t.f.gameFile("ABCD.CGP")));
    EXPECT_FALSE(QFile::exists(t.con("ABCDGAME.CON"))) << "the group's own files are not written";
    EXPECT_FALSE(e.GroupSaved);

    // MS-DOS mode; a play-test map that is gone is left out, as are unticked fake players.
    t.f.program().share<launch::LaunchState>().QSDOSVMode = false;
    // Check5 is still ticked, so it is the absent file that drops -map from the command line.
    p.Text1->setText(t.f.root.file("gone.map"));
    p.Check6->setChecked(false);
    e.CEPlaytest();
    ASSERT_EQ(t.f.starter.requests.size(), 2);
    EXPECT_EQ(t.f.starter.requests[1].launcherFile, t.f.dataFolder() + "/Pifs/sprDOS.PIF");
    EXPECT_EQ(t.f.starter.requests[1].commandLine, "/XABCDGAME.CON");

    t.f.starter.succeed = false;
    t.f.prompts.expectMessage("Play Test CON Group");
    e.CEPlaytest();
    EXPECT_TRUE(t.f.prompts.shown().last().text.startsWith(t.f.starter.failure));
}

// What a play test puts into the game folder is the program's: the clean-up takes it out and
// gives back the player's own files of those names.
TEST(ConPlayTest, TheCleanUpGivesBackThePlayersFilesItReplaced) {
    Editor t;
    ConEditor& e = t.e();
    t.newGroup("abcd");
    t.f.root.write("con/ABCD/TILES001.ART", "the group's art");
    t.f.root.write("game/tiles001.art", "the player's art");
    t.f.root.write("game/abcduser.con", "the player's script");
    // This has to run before the play test, while the game folder still holds the player's own
    // files.
    launch::keepOriginals(t.f.program().core().BackPath, t.f.gameFolder()); // as start-up does
    e.CEPlaytest();
    ASSERT_EQ(t.f.starter.requests.size(), 1);
    // Proves the player's file really was replaced, since otherwise finding it again after the
    // clean-up would show nothing.
    ASSERT_EQ(t.read(t.f.gameFile("tiles001.art")), "the group's art");

    t.f.program().window<core::Preferform>().Check3->setChecked(true); // "*.CON"
    // The first box is the question, answered Yes, and the second is the message that follows it.
    t.f.prompts.expectMessage("Clean up game directory!", platform::Answer::Yes)
        .expectMessage("Clean up game directory!");
    app::mainWindow(t.f.program()).mnuCleanUpGameDirectory->trigger();

    // The art file comes back although the ticked pattern covers only "*.CON".
    EXPECT_EQ(t.read(t.f.gameFile("tiles001.art")), "the player's art");
    EXPECT_EQ(t.read(t.f.gameFile("abcduser.con")), "the player's script");
    // The player had no file of this name, so there is nothing to give back and the script is just
    // removed.
    EXPECT_FALSE(platform::dosfs::exists(t.f.gameFile("ABCDGAME.CON")));
    EXPECT_TRUE(t.f.prompts.allAnswered());
}
