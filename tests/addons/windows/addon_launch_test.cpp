/*
 * Runs whole launches on a started program and looks at what lands in the game folder. Start-up
 * loads the demo add-ons, activating runduke merges the ticked ones and passes the command line to
 * a starter that records it, and the scripts are then read from disk. Ticks and settings therefore
 * have to be made before the activation. The last test also presses Ok, which puts the player's
 * own files back.
 */
#include "addon_fixture.h"

#include "addons/windows/AddonView.h"
#include "addons/windows/AddonsPage.h"
#include "launch/launch_state.h"
#include "launch/windows/runduke.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace addons;

namespace {

QString readText(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives "(missing)", so a failed comparison tells it apart from
    // an empty file.
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString("(missing)");
}

struct Launch {
    testsupport::ProgramFixture f;

    Launch() { f.startUp(); }
    AddonsPage& page() { return f.program().part<addons::AddonsPage>(); }
    void launchWithSettingsAndAddons() {
        // This has to be cleared before Form_Activate, which carries out the launch at once.
        f.program().share<launch::LaunchState>().SPPlainLaunch = false;
        f.program().window<launch::runduke>().Form_Activate();
    }
};

} // namespace

TEST(AddonLaunch, ATickedAndConfiguredDemoAddonReachesTheGameFolder) {
    Launch l;
    ASSERT_EQ(l.page().AddonCommand[0]->text(), "Bigger Guns");
    l.page().AddonEnabled[0]->setChecked(true);
    l.page().prepareAddonView(0);
    AddonView& view = l.f.program().window<addons::AddonView>();
    view.show();
    // The typed text is taken over by Command1_Click; the launch must then write 120 where the
    // recipe has 6.
    view.vartext->setText("120");
    view.Command1_Click();

    l.launchWithSettingsAndAddons();

    ASSERT_EQ(l.f.starter.requests.size(), 1);
    EXPECT_TRUE(l.f.starter.requests[0].commandLine.endsWith("/XDN3DGAME.CON"));
    const QString defs = readText(l.f.gameFile("DN3DDEFS.CON"));
    EXPECT_TRUE(defs.contains("// Added by BIGGUNS Addon\r\n"));
    // The 13 letters of the name and 115 blanks make 128 characters; two more blanks come before
    // the number.
    EXPECT_TRUE(defs.contains(QRegularExpression("define BGPISTOLPOWER {115}  120\r\n")));
    const QString game = readText(l.f.gameFile("DN3DGAME.CON"));
    EXPECT_TRUE(game.contains("include BIGGUNS.CON\r\n"));
    EXPECT_TRUE(game.contains("define BGPISTOLSTRENGTH BGPISTOLPOWER\r\n/*\r\n! */"));
    EXPECT_TRUE(game.contains("state bigguns_kick"));
    EXPECT_FALSE(game.contains("quietsteps")) << "the unticked add-on stays out";
    EXPECT_TRUE(readText(l.f.gameFile("DN3DUSER.CON")).contains("define BGCLIPSHOWN 1\r\n"));
    EXPECT_TRUE(readText(l.f.gameFile("BIGGUNS.CON")).startsWith("// Bigger Guns: extra script"));
    EXPECT_TRUE(l.f.program().share<launch::LaunchState>().flags.AddonsApplied);
    EXPECT_TRUE(l.f.prompts.shown().isEmpty());
}

TEST(AddonLaunch, AnAddonThatVanishedIsNamedAndTheLaunchGoesOn) {
    Launch l;
    l.page().AddonEnabled[0]->setChecked(true);
    l.page().AddonEnabled[1]->setChecked(true);
    const QString addonFolder = l.f.program().core().paths.AddonPath;
    // The folder goes after start-up has loaded the add-on, so its slot is filled and ticked, and
    // the loss is first met during the launch.
    ASSERT_TRUE(QDir(addonFolder + "/BIGGUNS").removeRecursively());
    l.f.prompts.expectMessage("Addon");

    l.launchWithSettingsAndAddons();

    ASSERT_EQ(l.f.prompts.shown().size(), 1);
    EXPECT_TRUE(l.f.prompts.shown()[0].text.contains("\"Bigger Guns\""));
    EXPECT_EQ(l.f.starter.requests.size(), 1) << "the game still starts";
    const QString game = readText(l.f.gameFile("DN3DGAME.CON"));
    // This would also hold for a script that was not written at all; the quietsteps check below
    // rules that out.
    EXPECT_FALSE(game.contains("include BIGGUNS.CON"));
    EXPECT_TRUE(game.contains("state quietsteps_step")) << "the other add-on is merged";
    EXPECT_TRUE(QFile::exists(l.f.gameFile("QSSTEP.VOC")));
    EXPECT_FALSE(QFile::exists(addonFolder + "/BIGGUNS")) << "reading created nothing";
}

// An add-on's script and sound files are in the game folder for the game only: after Ok the
// player's own files of those names are there as they were.
TEST(AddonLaunch, ThePlayersFilesNamedLikeAnAddonsComeBackAfterTheGame) {
    Launch l;
    // The player's file is in lower case while the add-on's script is BIGGUNS.CON. Reading the
    // lower-case name must show the add-on's text during the game, so the two have to count as one
    // file.
    l.f.root.write("game/bigguns.con", "the player's script");
    l.f.root.write("game/QSSTEP.VOC", "the player's sound");
    l.page().AddonEnabled[0]->setChecked(true);
    l.page().AddonEnabled[1]->setChecked(true);

    l.launchWithSettingsAndAddons();
    ASSERT_EQ(l.f.starter.requests.size(), 1);
    EXPECT_TRUE(readText(l.f.gameFile("bigguns.con")).startsWith("// Bigger Guns: extra script"));
    EXPECT_NE(readText(l.f.gameFile("QSSTEP.VOC")), "the player's sound");

    l.f.program().window<launch::runduke>().Command1_Click();
    EXPECT_EQ(readText(l.f.gameFile("bigguns.con")), "the player's script");
    EXPECT_EQ(readText(l.f.gameFile("QSSTEP.VOC")), "the player's sound");
    EXPECT_TRUE(l.f.prompts.shown().isEmpty());
}
