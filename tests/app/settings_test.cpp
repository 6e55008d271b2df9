/*
 * Checks that the program's settings survive being saved and loaded, through the windows and
 * shared state that hold them. Most tests put values into the fixture's settings store or into the
 * controls, run LoadSettings or SaveSettings, and read the other side; the last one works on a
 * real ini file and looks at the order of its sections and names. Loading changes live controls,
 * so what a control held before the load can matter, as with the phone list and the user map box.
 */
#include "app/BRENVAMain.h"
#include "app/settings_io.h"
#include "app/shell.h"
#include "core/windows/Preferform.h"
#include "launch/launch_state.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/Networkfrm.h"
#include "params/params_state.h"
#include "setupfile/windows/GameSettingsTab.h"
#include "support/gui/program_fixture.h"

#include <QFile>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace core;
using namespace app;
using testsupport::ProgramFixture;

// Changes values across the sections, saves them, starts a second program on the same store and
// compares. The chosen values include awkward ones: an index of -1, an emptied list and a list
// that is too short.
TEST(Settings, EverySectionSurvivesASaveAndALoad) {
    ProgramFixture f;
    {
        Program& p = f.program();
        // Loading first puts the program in the state of a normal start, so the save below covers
        // loaded values as well as the ones changed here.
        LoadSettings(p);
        Preferform& pref = p.window<core::Preferform>();
        launch::LaunchPage& lp = p.part<launch::LaunchPage>();
        launch::Networkfrm& net = p.window<launch::Networkfrm>();
        p.core().paths.MapPath = "/maps/here";
        // The first text is the map name and the second its path; both are checked separately
        // after the restart.
        p.share<launch::LaunchState>().levelList.at(2, 10) = {"LAST.MAP", "/maps/LAST.MAP"};
        p.share<launch::LaunchState>().DMDOSVMode = false;
        p.share<params::ParamsState>().datCounts.last[31] = 4;
        pref.Option2->setChecked(true); // single player in MS-DOS mode
        pref.Check4->setChecked(true);
        pref.Check2->setChecked(false);
        pref.showerrormsg->setChecked(false);
        pref.Text1->setText("/maps/TEST.MAP");
        // No entry chosen. It has to be stored as "-1" and come back as -1, not turn into the
        // first entry.
        pref.cmbBoxFake->setCurrentIndex(-1);
        pref.Combo1->setCurrentIndex(3);
        pref.Option10->setChecked(true);
        lp.cmbSkill->setCurrentIndex(3);
        lp.cmbRespawn->setCurrentIndex(4);
        lp.episodlist->setCurrentIndex(2);
        lp.chkBoxMonsters->setChecked(false);
        lp.plylistdm->setChecked(true);
        lp.Combo2->clear();
        // Emptied first so that the list holds exactly two macros. The save must still write ten
        // values, "Macro 0" to "Macro 9", with empty text for those that have no line.
        p.part<setupfile::GameSettingsTab>().List1->clear();
        p.part<setupfile::GameSettingsTab>().List1->addItems(
            {"one", "two"}); // fewer than ten macros
        net.networknumplay->setCurrentIndex(2);
        net.SerialConnect->setChecked(true);
        net.ModemInit->setText("AT&F");
        net.PhoneList->addItems({"555-0100", "555-0199"});
        SaveSettings(p);
    }
    // An empty answer alone does not prove that the name was stored, so contains() is asked as
    // well.
    EXPECT_EQ(f.settings.get("CommbatMacros", "Macro 9"), "");
    EXPECT_TRUE(f.settings.contains("CommbatMacros", "Macro 9"));
    EXPECT_EQ(f.settings.get("Preferences", "SPVirtual"), "False");
    EXPECT_EQ(f.settings.get("Preferences", "CONEditFakeNumber"), "-1");

    // Replaces the program but keeps the settings. The references taken in the block above belong
    // to the old program, which is why they end with that block.
    f.restart();
    Program& p = f.program();
    // Loading adds the stored numbers behind what the list already holds: one entry here plus two
    // stored ones makes the three expected below, with 555-0199 at index 2.
    p.window<launch::Networkfrm>().PhoneList->addItem("kept in front");
    LoadSettings(p);
    Preferform& pref = p.window<core::Preferform>();
    launch::LaunchPage& lp = p.part<launch::LaunchPage>();
    launch::Networkfrm& net = p.window<launch::Networkfrm>();
    EXPECT_EQ(p.core().paths.MapPath, "/maps/here");
    EXPECT_EQ(p.share<launch::LaunchState>().levelList.at(2, 10).path, "/maps/LAST.MAP");
    EXPECT_EQ(p.share<launch::LaunchState>().levelList.at(2, 10).mapName, "LAST.MAP");
    EXPECT_FALSE(p.share<launch::LaunchState>().DMDOSVMode);
    EXPECT_EQ(p.share<params::ParamsState>().datCounts.last[31], 4);
    EXPECT_FALSE(pref.Option1->isChecked());
    EXPECT_TRUE(pref.Option2->isChecked());
    EXPECT_TRUE(pref.Check4->isChecked());
    EXPECT_FALSE(pref.Check2->isChecked());
    EXPECT_FALSE(pref.showerrormsg->isChecked());
    EXPECT_EQ(pref.Text1->text(), "/maps/TEST.MAP");
    EXPECT_EQ(pref.cmbBoxFake->currentIndex(), -1);
    EXPECT_EQ(pref.Combo1->currentIndex(), 3);
    EXPECT_TRUE(pref.Option10->isChecked());
    EXPECT_FALSE(pref.Option9->isChecked());
    EXPECT_EQ(lp.cmbSkill->currentIndex(), 3);
    EXPECT_EQ(lp.cmbRespawn->currentIndex(), 4);
    EXPECT_EQ(lp.episodlist->currentIndex(), 2);
    EXPECT_FALSE(lp.chkBoxMonsters->isChecked());
    EXPECT_TRUE(lp.plylistdm->isChecked());
    EXPECT_EQ(lp.Combo2->count(), 0);
    const QListWidget* macros = p.part<setupfile::GameSettingsTab>().List1;
    // ASSERT, because item() returns null beyond the end and the lines below would follow that
    // pointer. Two macros were entered, but ten come back, the last eight of them empty.
    ASSERT_EQ(macros->count(), 10);
    EXPECT_EQ(macros->item(1)->text(), "two");
    EXPECT_EQ(macros->item(9)->text(), "");
    EXPECT_EQ(net.networknumplay->currentIndex(), 2);
    EXPECT_TRUE(net.SerialConnect->isChecked());
    // Choosing the serial connection must also clear this one after a load, since only one kind of
    // connection can be in use.
    EXPECT_FALSE(net.NetworkConnect->isChecked());
    EXPECT_EQ(net.ModemInit->text(), "AT&F");
    ASSERT_EQ(net.PhoneList->count(), 3);
    EXPECT_EQ(net.PhoneList->item(0)->text(), "kept in front");
    EXPECT_EQ(net.PhoneList->item(2)->text(), "555-0199");
}

// The connection settings come back unchanged from a run that never opened their window.
TEST(Settings, ConnectionSettingsOutliveARunThatNeverOpenedTheirWindow) {
    ProgramFixture f;
    f.settings.set("NetworkSettings", "NumPlayers", "5");
    f.settings.set("SerialSettings", "SerialAddressText", "x0300");
    f.settings.set("ModemSettings", "InitStr", "AT&F1");
    f.settings.set("ModemPhoneList", "NumberList", "1");
    f.settings.set("ModemPhoneList", "Number 0", "555-0100");
    // The normal start, with no mention of the connection window before the program ends.
    f.startUp();
    app::mainWindow(f.program()).close(); // the program ends and saves its settings
    EXPECT_EQ(f.settings.get("NetworkSettings", "NumPlayers"), "5");
    EXPECT_EQ(f.settings.get("SerialSettings", "SerialAddressText"), "x0300");
    EXPECT_EQ(f.settings.get("ModemSettings", "InitStr"), "AT&F1");
    EXPECT_EQ(f.settings.get("ModemPhoneList", "Number 0"), "555-0100");
    // Asked for only after the stored values were compared, so getting the window here cannot
    // influence them. The stored "5" is used directly as the index.
    EXPECT_EQ(f.program().window<launch::Networkfrm>().networknumplay->currentIndex(), 5);
}

// Section and value names are both given in the wrong case. "0" must also count as unticked here,
// although the program itself saves "False" for an option such as SPVirtual.
TEST(Settings, NamesInOtherLetterCasesStillLoad) {
    ProgramFixture f;
    f.settings.set("PREFERENCES", "cleanmap", "0");
    f.settings.set("preferences", "CLEANMID", "0");
    // The first level of the first episode, found at position 0, 0 of the level list.
    f.settings.set("levelLIST", "e1l1m", "FIRST.MAP");
    f.settings.set("settings", "CMBSKILL", "2");
    LoadSettings(f.program());
    EXPECT_FALSE(f.program().window<core::Preferform>().Check2->isChecked());
    EXPECT_FALSE(f.program().window<core::Preferform>().Check7->isChecked());
    EXPECT_EQ(f.program().share<launch::LaunchState>().levelList.at(0, 0).mapName, "FIRST.MAP");
    EXPECT_EQ(f.program().part<launch::LaunchPage>().cmbSkill->currentIndex(), 2);
}

TEST(Settings, TickingThePlayListClearsTheUserMapBox) {
    ProgramFixture f;
    launch::LaunchPage& lp = f.program().part<launch::LaunchPage>();
    // Ticked before the load, so the load has to clear it; a box that was never ticked would prove
    // nothing.
    lp.chkboxUserMap->setChecked(true);
    f.settings.set("Settings", "playlistsp", "1");
    LoadSettings(f.program());
    EXPECT_FALSE(lp.chkboxUserMap->isChecked());
}

namespace {

// The sections of a settings file and, for the sections asked for, their names, in file order.
QStringList layout(const QByteArray& ini, const QStringList& sectionsWithNames) {
    QStringList out;
    bool names = false;
    for (const QByteArray& line : ini.split('\n')) {
        if (line.startsWith('[')) {
            // For "[Paths]" the bracket is at 6, so five characters are taken from position 1,
            // giving "Paths".
            const QString section = QString::fromUtf8(line.mid(1, line.indexOf(']') - 1));
            out << section;
            // Stays in force until the next section line, so names are listed only under the
            // sections asked for.
            names = sectionsWithNames.contains(section);
        } else if (names && line.contains('=')) {
            // The two leading blanks tell a name from a section: "MapPath=/maps" becomes "
            // MapPath". This matters for "levellist", which is a name, beside the section
            // "LevelList".
            out << "  " + QString::fromUtf8(line.left(line.indexOf('=')));
        }
    }
    return out;
}

} // namespace

// The settings file lists its sections and values in the order the program saves them, also
// when an older copy of the program wrote them in another order.
TEST(Settings, TheFileHoldsSectionsAndValuesInTheirSavingOrder) {
    ProgramFixture f;
    // Sections and names are deliberately out of order and incomplete, so the save has to move
    // what is there and put the missing names in between.
    const QString file = f.root.write(
        "config/BRENVAV1.ini", "[Paths]\nAddonPath=\nMapPath=\nDuke3DPath=\n"
                               "[Preferences]\nShowSplash=1\nAutoClean=0\nCleanMap=1\nCleanCON=1\n"
                               "[Settings]\nMONValue=1\ncmbSkill=1\n"
                               "[LevelList]\nE1L1M=\n"
                               "[ModemPhoneList]\nNumberList=0\n");
    // The older file must come first, because the second round deletes it. The store and program
    // of the first round are gone by then, since they live only inside the loop body.
    for (const bool older : {true, false}) {
        SCOPED_TRACE(older ? "a file in another order" : "a first file");
        if (!older)
            QFile::remove(file);
        // A store on the real file instead of the fixture's own settings, because the order can
        // only be seen in the written text.
        platform::IniSettingsStore store(file);
        Program p(f.programFolder(), f.dataFolder(),
                  Services{store, f.prompts, f.starter, f.help, f.sequencer,
                           ProgramFixture::kCaptionTimeScale});
        // If the program tries to end during the load or save, the exception breaks off the test
        // instead of letting it go on with a finished program.
        p.setEndHandler([](int code) { throw ProgramEnded{code}; });
        // The program is put together before loading, so that the parts and windows LoadSettings
        // fills are in place.
        app::composeProgram(p);
        LoadSettings(p);
        SaveSettings(p);
        const QStringList written =
            layout(f.root.read("config/BRENVAV1.ini"), {"Paths", "Preferences", "Settings"});
        const QStringList expected = {"Paths",
                                      "  Duke3DPath",
                                      "  MapPath",
                                      "  RTSPath",
                                      "  CONPath",
                                      "  SessionPath",
                                      "  BRENVAAppPath",
                                      "  RTSDrive",
                                      "  AddonPath",
                                      "LevelList",
                                      "Preferences",
                                      "  SPVirtual",
                                      "  DMVirtual",
                                      "  QSVirtual",
                                      "  BDVirtual",
                                      "  AutoClean",
                                      "  CleanCON",
                                      "  CleanRTS",
                                      "  CleanMap",
                                      "  CleanMid",
                                      "  CleanVOC",
                                      "  loaddefault",
                                      "  errormsgshow",
                                      "  CONEditUserMap",
                                      "  CONEditFakeMulti",
                                      "  CONEditMapName",
                                      "  CONEditFakeNumber",
                                      "  Buttonbar1",
                                      "  Buttonbar2",
                                      "  Buttonbar3",
                                      "  ShowSplash",
                                      "  showEMMess",
                                      "Settings",
                                      "  SPDOSVMode",
                                      "  DMDOSVMode",
                                      "  QSDOSVMode",
                                      "  BDDOSVMode",
                                      "  UseMidi",
                                      "  ModificationsDM",
                                      "  ModificationsSP",
                                      "  MONValue",
                                      "  RECValue",
                                      "  playlistsp",
                                      "  playlistdm",
                                      "  playdemo1",
                                      "  playdemo2",
                                      "  playdemo3",
                                      "  cmbSkill",
                                      "  cmbRespawn",
                                      "  levellist",
                                      "DATSettings",
                                      "SetupOptions",
                                      "DMPlayerNames",
                                      "CommbatMacros",
                                      "NetworkSettings",
                                      "SerialSettings",
                                      "ModemSettings",
                                      "ModemPhoneList"};
        // A value the program only reads ("AddonPath") is written back after the saved ones.
        QStringList wanted = expected;
        // Without an older file there was no "AddonPath" to carry over, so the name must be
        // missing from a first file.
        if (!older)
            wanted.removeAll("  AddonPath");
        EXPECT_EQ(written, wanted);
        // Here only LevelList shows its names. "Paths" and "LevelList" take positions 0 and 1, so
        // the three names from position 2 on are the first three levels.
        EXPECT_EQ(layout(f.root.read("config/BRENVAV1.ini"), {"LevelList"}).mid(2, 3),
                  QStringList({"  E1L1M", "  E1L2M", "  E1L3M"}));
    }
}
