#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "launch/launch_state.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/runcommit.h"
#include "launch/windows/runduke.h"
#include "setupfile/cfg_text.h"
#include "setupfile/windows/GameSettingsTab.h"
#include "support/gui/program_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QSlider>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace launch;
using platform::Answer;
using testsupport::ProgramFixture;

namespace {

QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A game folder with the player's own music, tiles and demo of the names a launch on a user map
// with its own music and tiles, and "None" in the first demo list, puts there or takes out; the
// stand-in game stays running until the test ends it.
struct Launched {
    explicit Launched(bool singlePlayer = true) {
        f.root.write("maps/E1.MAP", "map");
        f.root.write("maps/E1.MID", "its music");
        f.root.write("maps/E1.00A", "its tiles");
        write(f.gameFile("DETHTOLL.MID"), "the player's tune");
        write(f.gameFile("TILES000.ART"), "the player's tiles");
        write(f.gameFile("DEMO1.DMO"), "the player's demo");
        f.starter.stayRunning = true;
        f.startUp();
        main().gameSettings().MIDIusermap->setChecked(true);
        LaunchPage& lp = main().launchPage();
        lp.chkboxR->setChecked(false);
        lp.Demolist[0]->setCurrentIndex(0);
        auto* maps = singlePlayer ? lp.FileListMAPsp[0] : lp.FileListMAPdm;
        maps->setListIndex(0);
        emit maps->MouseUp(Qt::LeftButton, QPoint());
        if (singlePlayer) {
            f.program().share<launch::LaunchState>().SPPlainLaunch = true;
            run = &f.program().window<launch::runduke>();
        } else {
            f.program().share<launch::LaunchState>().DMPlainLaunch = true;
            run = &f.program().window<launch::runcommit>();
        }
        run->showModal();
        EXPECT_TRUE(QTest::qWaitFor([this] { return f.starter.requests.size() == 1; }));
        EXPECT_TRUE(QTest::qWaitFor([this] { return run->Command1->isEnabled(); }));
    }
    app::BRENVAMain& main() { return app::mainWindow(f.program()); }
    QByteArray game(const char* name) { return read(f.gameFile(QLatin1String(name))); }
    // The game, as it quits, writes the options changed in its menu into DUKE3D.CFG.
    void gameQuits() {
        f.starter.endGame([this] {
            QString text = QString::fromLatin1(read(f.gameFile("DUKE3D.CFG")));
            setupfile::replaceCfgLine(text, u"ScreenSize =", u"ScreenSize = 40");
            setupfile::replaceCfgLine(text, u"MouseSensitivity =", u"MouseSensitivity = 1000");
            write(f.gameFile("DUKE3D.CFG"), text.toLatin1());
        });
    }
    void ok() { QTest::mouseClick(run->Command1, Qt::LeftButton); }
    // The game runs on: the window waits for it, and what the game uses stays in place.
    void expectWaitsForTheGame() {
        EXPECT_TRUE(run->isVisible());
        EXPECT_TRUE(run->Label1->text().contains("Waiting")) << run->Label1->text().toStdString();
        EXPECT_FALSE(run->Command1->isEnabled());
        EXPECT_EQ(game("DETHTOLL.MID"), "its music");
        EXPECT_EQ(game("TILES000.ART"), "its tiles");
    }

    ProgramFixture f;
    RunWindow* run = nullptr;
};

} // namespace

// Whatever the order of Ok (or the close command), the game's end and the program's exit, the
// game's own option changes stay in DUKE3D.CFG and the player's files are back once the launch
// is over.
TEST(LaunchEnd, TheGamesSettingsAndThePlayersFilesSurviveEveryOrder) {
    const struct {
        const char* name;
        std::function<void(Launched&)> ends;
    } orders[] = {
        {"the game ends, then Ok",
         [](Launched& l) {
             l.gameQuits();
             l.ok();
         }},
        {"Ok, then the game ends",
         [](Launched& l) {
             l.ok();
             l.expectWaitsForTheGame();
             l.gameQuits();
             EXPECT_FALSE(l.run->isVisible());
             EXPECT_EQ(l.main().gameSettings().Slider1->value(), 6) << "read after the game";
         }},
        {"the close command, then the game ends",
         [](Launched& l) {
             l.run->close();
             l.expectWaitsForTheGame();
             l.gameQuits();
             EXPECT_FALSE(l.run->isVisible());
         }},
        {"the program ends while the game runs, and starts again",
         [](Launched& l) {
             l.main().close();
             l.gameQuits();
             l.f.restart();
             l.f.prompts.expectMessage("Game folder restored");
             l.f.startUp();
             ASSERT_TRUE(l.f.prompts.allAnswered());
             const QString said = l.f.prompts.shown().last().text;
             EXPECT_TRUE(said.contains(l.f.gameFile("DETHTOLL.MID"))) << said.toStdString();
         }},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.name);
        Launched l;
        ASSERT_EQ(l.game("DETHTOLL.MID"), "its music");
        ASSERT_EQ(l.game("TILES000.ART"), "its tiles");
        ASSERT_EQ(l.game("DEMO1.DMO"), "(missing)");
        order.ends(l);
        l.main().close();

        const QString cfg = QString::fromLatin1(l.game("DUKE3D.CFG"));
        EXPECT_EQ(setupfile::GetCfgValue(cfg, u"ScreenSize =").value, 40);
        EXPECT_EQ(setupfile::GetCfgValue(cfg, u"MouseSensitivity =").value, 1000);
        EXPECT_EQ(l.game("DETHTOLL.MID"), "the player's tune");
        EXPECT_EQ(l.game("TILES000.ART"), "the player's tiles");
        EXPECT_EQ(l.game("DEMO1.DMO"), "the player's demo");
        EXPECT_TRUE(l.f.prompts.allAnswered());
    }
}

// A DukeMatch game waits the same way: COMMIT and the game keep their files until they end.
TEST(LaunchEnd, DukeMatchOkWaitsForTheGame) {
    Launched l(false);
    ASSERT_EQ(l.game("DETHTOLL.MID"), "its music");
    l.ok();
    l.expectWaitsForTheGame();
    l.gameQuits();
    EXPECT_FALSE(l.run->isVisible());
    EXPECT_EQ(l.game("DETHTOLL.MID"), "the player's tune");
    EXPECT_EQ(l.game("TILES000.ART"), "the player's tiles");
}
