// A real installation's roads: working scripts made from the game's own scripts, the define
// lines a launch rewrites, and two game folders whose files never cross.
#include "addons/windows/AddonsPage.h"
#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "app/startup.h"
#include "congroups/windows/ConEditor.h"
#include "core/messages.h"
#include "core/windows/Preferform.h"
#include "launch/originals.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/Networkfrm.h"
#include "launch/windows/runduke.h"
#include "params/dat_preset.h"
#include "params/params_state.h"
#include "params/windows/playerfrm.h"
#include "platform/dosfs.h"
#include "setupfile/cfg_file.h"
#include "setupfile/windows/KbdSetup.h"
#include "setupfile/windows/SetupPage.h"
#include "setupfile/windows/binding_dialogs.h"
#include "support/game_scripts.h"
#include "support/gui/program_fixture.h"
#include "support/gui/window_driving.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

using testsupport::LineEnds;
using testsupport::ProgramFixture;

namespace {

// A game folder's file, found as the game finds it: ignoring letter case.
QByteArray readBytes(const QString& path) {
    // A file that cannot be read comes back as the text "(missing)", so an absent file fails a
    // comparison visibly and is not mistaken for an empty one.
    return platform::dosfs::readFile(path).value_or("(missing)");
}

// Creates the missing parent folders first, as B's demos folder needs. A failed open ends only
// this function, because ASSERT_TRUE returns from the function it stands in; the calling test runs
// on.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray eol(LineEnds e) {
    return e == LineEnds::CrLf ? "\r\n" : "\n";
}

// Sets every preset record named key to value, as the parameter window's editor does.
void setParameter(core::Program& p, const QString& key, std::int16_t value) {
    // The records belong to the shared ParamsState, so a launch made later from the same program
    // sees the new value. The walk does not stop at the first match, and a key that no record
    // carries changes nothing and reports nothing.
    params::ParamsState& s = p.share<params::ParamsState>();
    params::walkPresets(s.datCounts, [&](int position, int k) {
        params::DatPresetRecord& r = s.tables.row(position)[k];
        if (r.name.trimmed() == key)
            r.value = value;
    });
}

// Presses "Launch" on the single-player panel and waits until the game is started or the
// launch has stopped.
void launchSinglePlayer(ProgramFixture& f) {
    // The count before the click lets a second launch in the same test be told from the first. A
    // started game raises the count, and a stopped launch hides the run window; either ends the
    // wait. The wait's own result is dropped, so callers check the requests or the files
    // themselves.
    const qsizetype before = f.starter.requests.size();
    f.program().part<launch::LaunchPage>().cmdButtonSPDefault->click();
    static_cast<void>(QTest::qWaitFor(
        [&] {
            return f.starter.requests.size() != before ||
                   !f.program().window<launch::runduke>().isVisible();
        },
        5000));
    // A launch that succeeded leaves the run window open, so it is hidden here. Hiding does not
    // give back replaced files; tests that need that call Command1_Click afterwards.
    f.program().window<launch::runduke>().hide();
}

} // namespace

TEST(RealGame, ALaunchWithParametersAndBothAddonsChangesOnlyTheirLines) {
    for (LineEnds e : {LineEnds::CrLf, LineEnds::Lf}) {
        ProgramFixture f;
        // The names in the letter case an installation may have.
        testsupport::writeGameScripts(f.gameFolder(), e, "game.con", "User.con", "DEFS.CON");
        f.startUp();
        core::Program& p = f.program();
        // The three keys cover different lines: BOMBTOUGH has a comment behind its value, and the
        // letters of WEAK also occur inside a comment of the script.
        setParameter(p, "SHIELD_AMOUNT", 150);
        setParameter(p, "WEAK", 7);
        setParameter(p, "BOMBTOUGH", 222);
        addons::AddonsPage& addons = p.part<addons::AddonsPage>();
        addons.AddonEnabled[0]->click();
        addons.AddonEnabled[1]->click();
        p.part<launch::LaunchPage>().modificationsp->click();
        launchSinglePlayer(f);
        ASSERT_EQ(f.starter.requests.size(), 1);
        EXPECT_TRUE(f.prompts.shown().isEmpty());

        // The user script: only define lines change, each to its key's own value.
        const QList<QByteArray> original = testsupport::userScript(e).split('\n');
        const QByteArray written = readBytes(f.gameFile("DN3DUSER.CON"));
        const QList<QByteArray> lines = written.split('\n');
        // Besides demanding that lines were added, this keeps lines[i] within range in the loop
        // below.
        ASSERT_GT(lines.size(), original.size());
        // The last piece of the split is left out: it is what follows the final line feed, where
        // added text may begin. A define line is compared by name only. In the original a tab may
        // follow the name, so "NAME\t5" is cut to "NAME"; the written line is not cut and must
        // have a space there.
        for (int i = 0; i + 1 < original.size(); ++i)
            if (!original[i].startsWith("define "))
                EXPECT_EQ(lines[i], original[i]) << "line " << i;
            else
                EXPECT_EQ(lines[i].split(' ').value(1),
                          original[i].split(' ').value(1).split('\t')[0])
                    << "line " << i << " keeps its own name";
        // Splitting at the line feed leaves the carriage return on each CRLF line, so the expected
        // lines need it too.
        const QByteArray end = e == LineEnds::CrLf ? "\r" : "";
        // A rewritten line has three spaces between name and value, which also tells it from a
        // line that was left alone.
        EXPECT_TRUE(lines.contains("define SHIELD_AMOUNT   150" + end));
        EXPECT_TRUE(lines.contains("define WEAK   7" + end));
        EXPECT_TRUE(lines.contains("define BOMBTOUGH   222 // pipe bombs" + end))
            << "its comment stays";
        // WEAK was set to 7 above, and "weaker" holds the same letters. The line must come through
        // whole, so a key may not match inside comment text.
        EXPECT_TRUE(lines.contains("// The further, the weaker." + end));
        // The byte 0xFE never occurs in valid UTF-8, so it would be lost if the script were
        // decoded and encoded as UTF-8 on its way to the working copy.
        EXPECT_TRUE(written.startsWith("// USER.CON of a test installation \xfe"));
        EXPECT_TRUE(written.contains("define BGCLIPSHOWN 1") && written.contains("QSSTEP.VOC"));

        // Only the beginning is compared, which leaves room for text added behind the game's own
        // definitions.
        EXPECT_TRUE(readBytes(f.gameFile("DN3DDEFS.CON")).startsWith(testsupport::defsScript(e)));

        // The game script: the includes renamed and the add-ons' script right after them.
        const QByteArray game = readBytes(f.gameFile("DN3DGAME.CON"));
        const QByteArray head = "include DN3DDEFS.CON" + eol(e) + "include DN3DUSER.CON" + eol(e);
        // The tail begins with a line end, so that line end counts as the game's own text and not
        // as part of the added script cut out below.
        const QByteArray tail = eol(e) + "action PSTAND";
        ASSERT_TRUE(game.contains(head) && game.contains(tail));
        // The added script is what lies between the end of the two include lines and the tail.
        // Cutting out exactly this span must leave the original script with its two includes
        // renamed.
        const qsizetype added = game.indexOf(head) + head.size();
        const QByteArray addedScript = game.mid(added, game.indexOf(tail) - added);
        for (const char* piece : {"include BIGGUNS.CON", "define BGPISTOLSTRENGTH BGPISTOLPOWER",
                                  "state bigguns_kick", "state quietsteps_step"})
            EXPECT_TRUE(addedScript.contains(piece)) << piece;
        QByteArray expected = testsupport::gameScript(e);
        // The original spells its includes with a tab, small letters or a capital keyword; the
        // working script has one fixed spelling for both.
        expected.replace("include\tdefs.con", "include DN3DDEFS.CON");
        expected.replace("INCLUDE USER.CON", "include DN3DUSER.CON");
        EXPECT_EQ(game.left(added) + game.mid(added + addedScript.size()), expected)
            << "everything else is the game's own, byte for byte";

        EXPECT_EQ(readBytes(f.gameFile("USER.CON")), testsupport::userScript(e))
            << "the game's own scripts are never edited";
        EXPECT_EQ(readBytes(f.gameFile("GAME.CON")), testsupport::gameScript(e));
    }
}

namespace {

// A later game's USER.CON: values other than the ones the presets default to, an old value
// parked in a block comment before the line the game reads, comments after values.
const QByteArray kLaterUserScript = "// USER.CON of a later version\r\n"
                                    "define MAXPLAYERHEALTH 100 // Duke's health\r\n"
                                    "/* the old value:\r\n"
                                    "define SWEARFREQUENCY 21 */\r\n"
                                    "define SWEARFREQUENCY 100\r\n"
                                    "define SHRINKERBLASTRADIUS\t680 // wider now\r\n"
                                    "define FREEZETHROWER_WEAPON_STRENGTH 20\r\n"
                                    "define SHIELD_AMOUNT 100\r\n"
                                    "music 1 E1L1.MID\r\n";

// Clicks the parameter's row and types value over the value box's text.
void typeParameter(QListWidget* list, QLineEdit* box, int row, const QString& value) {
    // The order matters: the row is chosen first so the box belongs to that parameter, and the
    // text is selected after the mouse click, since a click would clear the selection and the
    // typed digits would join the old value.
    testsupport::clickRow(list, row);
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    testsupport::typeKeys(value);
}

} // namespace

TEST(RealGame, AnotherVersionsParametersChangeOnlyWhereThePlayerChangesThem) {
    ProgramFixture f;
    testsupport::writeGameScripts(f.gameFolder());
    // Replaces the USER.CON that writeGameScripts has just written, and does so before startUp so
    // the program meets only the later script.
    writeBytes(f.gameFile("USER.CON"), kLaterUserScript);
    f.startUp();
    core::Program& p = f.program();
    app::mainWindow(p).Toolbar1_MouseDown(app::BRENVAMain::LeftButton, 9);
    params::playerfrm& w = p.window<params::playerfrm>();
    ASSERT_TRUE(testsupport::showActive(w));

    // The window shows the game's own values.
    testsupport::clickTab(*w.SSTab1, w.SSTab1->widget(params::playerfrm::PlayerTab));
    // The label is asserted before the value, so a list in another order fails as a wrong row and
    // not as a wrong number.
    testsupport::clickRow(w.Plyrlist, 6);
    ASSERT_EQ(w.plyrlabel->text(), "Chance of a wisecrack (of 255)");
    // The script holds 21 inside the block comment and 100 on the live line. Showing 100 proves
    // that the commented define was passed over.
    EXPECT_EQ(w.PlyrText->text(), "100");
    testsupport::clickTab(*w.SSTab1, w.SSTab1->widget(params::playerfrm::WeaponTab));
    testsupport::chooseEntry(*w.Weapcmb, w.Weapcmb->itemText(6));
    testsupport::clickRow(w.weaplist, 1);
    ASSERT_EQ(w.weaplabel->text().left(7), "Shrinke");
    // Here a tab stands before the value and a comment behind it; neither may end up in the box.
    EXPECT_EQ(w.weaptext->text(), "680");

    // Two values changed, then launched from the window.
    testsupport::chooseEntry(*w.Weapcmb, w.Weapcmb->itemText(9));
    // This row is FREEZETHROWER_WEAPON_STRENGTH, which goes from 20 to 30, as the expected script
    // below shows.
    typeParameter(w.weaplist, w.weaptext, 0, "30");
    testsupport::clickTab(*w.SSTab1, w.SSTab1->widget(params::playerfrm::PlayerTab));
    typeParameter(w.Plyrlist, w.PlyrText, 0, "150");
    QTest::mouseClick(w.Command5, Qt::LeftButton);
    static_cast<void>(QTest::qWaitFor([&] { return !f.starter.requests.isEmpty(); }, 5000));
    ASSERT_EQ(f.starter.requests.size(), 1);
    p.window<launch::runduke>().hide();
    w.hide();

    // The expectation is the later script with two replacements, so every other byte must survive:
    // the block comment, the tab before 680, and values that differ from the presets' defaults but
    // were not touched by the player.
    QByteArray expected = kLaterUserScript;
    // The search text ends with the space before the comment, so "// Duke's health" is expected to
    // stay behind the new value.
    expected.replace("define MAXPLAYERHEALTH 100 ", "define MAXPLAYERHEALTH   150 ");
    expected.replace("FREEZETHROWER_WEAPON_STRENGTH 20", "FREEZETHROWER_WEAPON_STRENGTH   30");
    EXPECT_EQ(readBytes(f.gameFile("DN3DUSER.CON")), expected);
}

TEST(RealGame, TheGroupEditorsSectionJumpsLandOnTheirSections) {
    ProgramFixture f;
    testsupport::writeGameScripts(f.gameFolder());
    f.startUp();
    core::Program& p = f.program();
    // Points new groups at a folder of the test's own before the editor is opened.
    p.core().paths.CONPath = f.root.makeFolder("con");
    congroups::ConEditor& e = p.window<congroups::ConEditor>();
    // The answer is queued before NewConGroup asks for it. It becomes the prefix of the group's
    // file names, so "real" gives REALDEFS.CON and REALUSER.CON.
    f.prompts.expectInput(QString("real"));
    e.NewConGroup();
    const QString text = e.GameConBox->Text();
    EXPECT_TRUE(text.contains("include REALDEFS.CON\r\ninclude REALUSER.CON\r\n"));
    const std::pair<const char*, const char*> jumps[] = {
        {"popupTrooper", "actor APLAYER "},
        {"popupLizTrooperCode", "actor LIZTROOPRUNNING "},
        {"popupPigCopCode", "useractor enemy PIGCOP "},
        {"Popupboss1code", "actor BOSS1 "},
        {"popupItemscode", "actor ATOMICHEALTH "},
        {"popupweaponscode", "actor FIRSTGUNSPRITE "},
    };
    for (const auto& [item, section] : jumps) {
        // Without clearing the selection, a jump that found nothing would leave the previous
        // marker selected and pass for a hit. Now it leaves an empty text, which the assertion
        // below catches.
        e.GameConBox->setSelection(0, 0);
        e.findChild<QAction*>(item)->trigger();
        // The jump selects the first occurrence of its marker.
        const QString marker = e.GameConBox->SelText();
        ASSERT_FALSE(marker.isEmpty()) << item;
        // The section must start on the line right after the marker: marker, CRLF, then for
        // example "actor BOSS1 ".
        const qsizetype after = text.indexOf(marker) + marker.size();
        EXPECT_TRUE(text.mid(after).startsWith("\r\n" + QString(section)))
            << item << " lands before " << text.mid(after, 40).toStdString();
    }
    // The user pane's jumps search the game's own USER.CON.
    e.UserConBox->setSelection(0, 0);
    e.findChild<QAction*>("enemystrengths")->trigger();
    EXPECT_EQ(e.UserConBox->SelText(), "Enemy strengths (hit points).");
}

namespace {

// The fixture's game folder A and a second installation B with files of its own.
struct TwoFolders {
    // The fixture must stay declared ahead of b, because members are initialised in declaration
    // order and b's initialiser uses f.root.
    ProgramFixture f;
    QString b = f.root.file("gameB");
    QByteArray cfgA, cfgB;
    TwoFolders() {
        // Copies the files at the top of A, not its subfolders, so B starts as a complete
        // installation before its own files are put over the copies.
        for (const QString& name : QDir(f.gameFolder()).entryList(QDir::Files))
            writeBytes(b + "/" + name, readBytes(f.gameFile(name)));
        cfgA = readBytes(f.gameFile("DUKE3D.CFG"));
        // The two configurations differ in the screen mode, 1 in A and 7 in B, which later shows
        // whose settings a file or the setup page holds.
        cfgB = QByteArray(cfgA).replace("ScreenMode = 1", "ScreenMode = 7");
        writeBytes(b + "/DUKE3D.CFG", cfgB);
        writeBytes(b + "/GAME.CON", "// B's own game script\r\n");
        writeBytes(f.gameFile("DEMO1.DMO"), "A's own demo");
        writeBytes(b + "/DEMO1.DMO", "B's own demo");
        writeBytes(b + "/demos/ROOFTOP.DMO", "B's library demo");
        // Comes last, so the program first looks at the folders when both are complete.
        f.startUp();
    }
    core::Program& p() { return f.program(); }
    // Preferences: the game folder typed over and OK clicked.
    void chooseGameFolder(const QString& folder) {
        core::Preferform& pref = p().window<core::Preferform>();
        pref.show();
        QApplication::setActiveWindow(&pref);
        pref.Form_Activate();
        pref.Text6->setFocus();
        pref.Text6->selectAll();
        QTest::keyClicks(pref.Text6, folder);
        QTest::mouseClick(pref.Command2, Qt::LeftButton);
    }
};

} // namespace

TEST(GameFolders, AChangedFolderIsReadAtOnceAndItsFilesNeverCross) {
    TwoFolders t;
    const QByteArray gameA = readBytes(t.f.gameFile("GAME.CON"));
    // A must have modem entries to begin with; otherwise the empty list seen after the switch
    // would prove nothing.
    ASSERT_GT(t.p().window<launch::Networkfrm>().modemlist->count(), 0);
    QFile::remove(t.b + "/modem.pck");
    t.chooseGameFolder(t.b);
    EXPECT_EQ(t.p().core().paths.Duke3DPath, t.b);
    EXPECT_TRUE(t.p().part<setupfile::SetupPage>().Option15->isChecked())
        << "B's screen mode shown";
    EXPECT_EQ(t.p().window<launch::Networkfrm>().modemlist->count(), 0) << "B has no modem list";

    // The program changes B's files; restore, clean-up and "None" give B back its own.
    writeBytes(t.b + "/GAME.CON", "changed by a group install");
    writeBytes(t.b + "/DUKE3D.CFG", "changed");
    // Two boxes with the same title are expected in this order: a question answered with Yes, then
    // a message that only needs closing.
    t.f.prompts.expectMessage("Retore Configuration", platform::Answer::Yes)
        .expectMessage("Retore Configuration");
    app::mainWindow(t.p()).mnuRestoreCONs->trigger();
    // B's script is back with B's text, so the kept originals belong to the chosen folder and not
    // to A, where the program started.
    EXPECT_EQ(readBytes(t.b + "/GAME.CON"), "// B's own game script\r\n");
    EXPECT_EQ(readBytes(t.b + "/DUKE3D.CFG"), t.cfgB);

    writeBytes(t.b + "/GAME.CON", "changed again");
    t.f.prompts.expectMessage("Clean up game directory!", platform::Answer::Yes)
        .expectMessage("Clean up game directory!");
    app::mainWindow(t.p()).mnuCleanUpGameDirectory->trigger();
    EXPECT_EQ(readBytes(t.b + "/GAME.CON"), "// B's own game script\r\n");

    t.p().part<launch::LaunchPage>().Demolist[0]->setCurrentIndex(1); // a library demo
    launchSinglePlayer(t.f);
    // The first demo list fills the slot DEMO1.DMO, so the library demo lies over B's own file
    // until Command1_Click puts that one back.
    EXPECT_EQ(readBytes(t.b + "/DEMO1.DMO"), "B's library demo");
    t.p().window<launch::runduke>().Command1_Click();
    EXPECT_EQ(readBytes(t.b + "/DEMO1.DMO"), "B's own demo") << "B's demo was kept before";
    t.p().part<launch::LaunchPage>().Demolist[0]->setCurrentIndex(0); // "None"
    launchSinglePlayer(t.f);
    // With "None" chosen, B's own demo is taken out of the slot while the game runs; it comes back
    // with the next Command1_Click.
    EXPECT_FALSE(QFile::exists(t.b + "/DEMO1.DMO")) << "no demo in that slot for the game";
    t.p().window<launch::runduke>().Command1_Click();
    EXPECT_EQ(readBytes(t.b + "/DEMO1.DMO"), "B's own demo");

    // Back to A, then the program ends: A keeps A's files, B keeps B's.
    const QByteArray cfgB = readBytes(t.b + "/DUKE3D.CFG");
    EXPECT_TRUE(cfgB.contains("ScreenMode = 7")) << "B's launches wrote B's settings";
    t.chooseGameFolder(t.f.gameFolder());
    app::mainWindow(t.p()).close();
    EXPECT_EQ(readBytes(t.f.gameFile("GAME.CON")), gameA);
    EXPECT_EQ(readBytes(t.f.gameFile("DEMO1.DMO")), "A's own demo");
    EXPECT_TRUE(readBytes(t.f.gameFile("DUKE3D.CFG")).contains("ScreenMode = 1"));
    EXPECT_EQ(readBytes(t.b + "/DUKE3D.CFG"), cfgB);
    // Holds only if each expected box really appeared.
    EXPECT_TRUE(t.f.prompts.allAnswered());
}

TEST(GameFolders, AProgramFolderWhoseBackCannotBeWrittenSaysSoOnce) {
    ProgramFixture f;
    // A plain file takes the name of the folder, so creating anything beneath it fails with
    // ENOTDIR, the reason looked for in the message below.
    writeBytes(f.dataFolder() + "/Back", "a file where the folder should be");
    f.prompts.expectMessage("Original game files not kept");
    f.startUp();
    ASSERT_EQ(f.prompts.shown().size(), 1);
    const QString text = f.prompts.shown()[0].text;
    EXPECT_TRUE(text.contains("game.con") && text.contains(f.dataFolder() + "/Back"))
        << text.toStdString();
    // The system's reason must occur exactly once in the text, not once for each file that could
    // not be kept.
    EXPECT_EQ(text.count(QString::fromLocal8Bit(std::strerror(ENOTDIR))), 1)
        << "the reason: " << text.toStdString();
    // With the path emptied, the same folder counts as different from the current one, so it is
    // taken up again and the message has a second chance to appear.
    f.program().core().paths.Duke3DPath.clear();
    app::ChangeGameFolder(f.program(), f.gameFolder());
    EXPECT_EQ(f.prompts.shown().size(), 1) << "not said again";
}

TEST(GameFolders, WithoutDuke3dCfgNothingWritesOne) {
    ProgramFixture f;
    ASSERT_TRUE(QFile::remove(f.gameFile("DUKE3D.CFG")));
    f.prompts.expectMessage(core::messages::kTitleMissingGameFile);
    f.startUp();
    core::Program& p = f.program();
    // Listed after startUp, so files added at start do not count as a difference. Only names are
    // compared at the end, not contents.
    const QStringList before = QDir(f.gameFolder()).entryList(QDir::Files);

    // A launch stops before it changes anything; the closing run window reads the folder
    // again and finds no DUKE3D.CFG still.
    f.prompts.expectMessage("Launch stopped").expectMessage(core::messages::kTitleMissingGameFile);
    p.part<launch::LaunchPage>().modificationsp->click();
    launchSinglePlayer(f);
    EXPECT_TRUE(f.starter.requests.isEmpty());
    // Index 0 is the box shown at start about the missing file; index 1 is the stopped launch.
    EXPECT_TRUE(f.prompts.shown()[1].text.contains(setupfile::noDukeCfgMessage(f.gameFolder())));

    // A dialog's Set says so in one box.
    f.prompts.expectMessage(setupfile::kCfgNotWrittenTitle);
    setupfile::KbdSetup& kbd = p.window<setupfile::KbdSetup>();
    kbd.show();
    QTest::mouseClick(kbd.Command2, Qt::LeftButton);
    QCoreApplication::sendPostedEvents();

    // Closing the program is the last chance for a configuration to be written, so the folder is
    // compared only afterwards.
    app::mainWindow(p).close();
    EXPECT_EQ(QDir(f.gameFolder()).entryList(QDir::Files), before);
    EXPECT_TRUE(f.prompts.allAnswered());
}
