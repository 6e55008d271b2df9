#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "launch/launch_state.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/runduke.h"
#include "setupfile/cfg_text.h"
#include "setupfile/qstring_printer.h"
#include "setupfile/windows/GameSettingsTab.h"
#include "setupfile/windows/MouseSetup.h"
#include "setupfile/windows/SetupPage.h"
#include "support/gui/program_fixture.h"
#include "support/gui/window_driving.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using testsupport::ProgramFixture;

namespace {

QString readText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

void writeText(const QString& path, const QString& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toLatin1());
}

// The line of the file that holds key, as the file has it.
QString lineOf(const QString& text, const QString& key) {
    const qsizetype at = setupfile::findCfgKey(text, key);
    return at < 0 ? QStringLiteral("(missing)")
                  : text.mid(at, setupfile::cfgLineEnd(text, at) - at);
}

struct Shown {
    Shown() {
        f.startUp();
        EXPECT_TRUE(testsupport::showActive(main()));
    }
    app::BRENVAMain& main() { return app::mainWindow(f.program()); }
    QString cfg() { return readText(f.gameFile("DUKE3D.CFG")); }
    // The game (or its setup program) rewrites lines of the file while the program is open.
    void outsideChange(const QList<std::pair<QString, QString>>& lines) {
        QString text = cfg();
        for (const auto& [key, line] : lines)
            ASSERT_TRUE(setupfile::replaceCfgLine(text, key, line)) << key.toStdString();
        writeText(f.gameFile("DUKE3D.CFG"), text);
    }
    // "Detail High", on the Launch page's game settings tab, clicked off.
    void untickDetail() {
        main().showPage(app::BRENVAMain::LaunchPageIndex);
        launch::LaunchPage& lp = main().launchPage();
        testsupport::clickTab(*lp.SSTab2, lp.gameSettings);
        QCheckBox* detail = main().gameSettings().Check1;
        ASSERT_TRUE(detail->isChecked());
        QTest::mouseClick(detail, Qt::LeftButton);
        ASSERT_FALSE(detail->isChecked());
    }
    ProgramFixture f;
};

// DUKE3D.CFG is the game's file too: whatever writes it (the program's exit, a launch, a
// dialog's Set), the lines someone else changed while the program was open keep their new
// values, and the player's changes made in the program go in as well.
TEST(CfgSharedWithGame, EveryWriteKeepsOutsideChangesAndAddsThePlayers) {
    const struct {
        const char* name;
        QString playersLine;                       // the line the player changes
        std::function<void(Shown&)> playerChanges; // before the file changes outside
        std::function<void(Shown&)> write;         // after it changed
    } cases[] = {
        {"exit", "Detail =  0", [](Shown& s) { s.untickDetail(); },
         [](Shown& s) { s.main().close(); }},
        {"launch", "Detail =  0", [](Shown& s) { s.untickDetail(); },
         [](Shown& s) {
             s.f.program().share<launch::LaunchState>().SPPlainLaunch = true;
             launch::runduke& run = s.f.program().window<launch::runduke>();
             run.showModal();
             QTRY_COMPARE(s.f.starter.requests.size(), 1);
         }},
        {"a dialog's Set", "MouseButton0 = \"Jump\"", [](Shown&) {},
         [](Shown& s) {
             s.main().showPage(app::BRENVAMain::SetupPageIndex);
             bool set = false;
             testsupport::onNextDialog(nullptr, [&set](QDialog& d) {
                 auto& mouse = static_cast<setupfile::MouseSetup&>(d);
                 QTest::mouseClick(mouse.button0, Qt::LeftButton);
                 testsupport::chooseEntry(*mouse.cmbFunction, "Jump ");
                 QTest::mouseClick(mouse.Command2, Qt::LeftButton);
                 set = true;
             });
             QTest::mouseClick(s.main().setupPage().Command12, Qt::LeftButton);
             EXPECT_TRUE(set);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shown s;
        c.playerChanges(s);
        // A line no control shows, and one the Screen Size slider shows.
        s.outsideChange({{"MouseSensitivity =", "MouseSensitivity = 1000"},
                         {"ScreenSize =", "ScreenSize = 40"}});
        c.write(s);

        const QString file = s.cfg();
        EXPECT_EQ(lineOf(file, "MouseSensitivity ="), "MouseSensitivity = 1000");
        EXPECT_EQ(lineOf(file, "ScreenSize ="), "ScreenSize = 40");
        const QString key = c.playersLine.section(u'=', 0, 0) + "=";
        EXPECT_EQ(lineOf(file, key), c.playersLine);
        if (s.main().isVisible()) {
            EXPECT_EQ(s.main().gameSettings().Slider1->value(), 6) << "the page shows the file";
        }
        EXPECT_TRUE(s.f.prompts.shown().isEmpty());
    }
}

// The game rewrote the file while the program was open: coming back to the program shows what
// the game wrote, and the player's own change to a line the game rewrote too wins.
TEST(CfgSharedWithGame, ThePageShowsWhatTheGameWroteAndThePlayersChangeWins) {
    Shown s;
    s.untickDetail();
    s.outsideChange({{"ScreenSize =", "ScreenSize = 40"}, {"Detail =", "Detail = 1"}});
    QWidget other;
    ASSERT_TRUE(testsupport::showActive(other));
    ASSERT_TRUE(testsupport::showActive(s.main()));
    EXPECT_EQ(s.main().gameSettings().Slider1->value(), 6);
    EXPECT_FALSE(s.main().gameSettings().Check1->isChecked());
    s.main().close();
    EXPECT_EQ(lineOf(s.cfg(), "ScreenSize ="), "ScreenSize = 40");
    EXPECT_EQ(lineOf(s.cfg(), "Detail ="), "Detail =  0");
}

} // namespace
