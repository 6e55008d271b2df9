#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "setupfile/windows/GamePadSetup.h"
#include "setupfile/windows/GameSettingsTab.h"
#include "setupfile/windows/JoySetup.h"
#include "setupfile/windows/KbdSetup.h"
#include "setupfile/windows/MouseSetup.h"
#include "setupfile/windows/SetupPage.h"
#include "support/gui/program_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace setupfile;
using testsupport::ProgramFixture;

namespace {

// An earlier test in this process may have asked the application to quit, which makes
// every later modal loop return at once; one pass of the application loop clears that.
void clearQuitRequest() {
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    QCoreApplication::exec();
}

// Clicks a Setup page button and, once its dialog runs modally, acts in it and then
// presses its "&Cancel" (or the button named closeWith). Returns the modal dialog's name.
QString openAndCancel(QPushButton* button, const std::function<void(QWidget&)>& act = {},
                      const char* closeWith = "Command1") {
    QString shown;
    bool insideModalLoop = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        insideModalLoop = true;
        shown = modal->objectName();
        if (act)
            act(*modal);
        if (auto* close = modal->findChild<QPushButton*>(QLatin1String(closeWith)))
            close->click();
    });
    button->click();
    EXPECT_TRUE(insideModalLoop) << "the dialog was not run modally";
    QCoreApplication::sendPostedEvents();
    return shown;
}

} // namespace

TEST(ControllerButtons, EachSetupButtonShowsItsDialogModally) {
    clearQuitRequest();
    ProgramFixture f;
    f.program().core().paths.Duke3DPath = f.gameFolder();
    SetupPage& page = f.program().part<setupfile::SetupPage>();

    EXPECT_EQ(openAndCancel(page.Command12), "MouseSetup");
    EXPECT_EQ(openAndCancel(page.Command13), "JoySetup");
    EXPECT_EQ(openAndCancel(page.Command14), "GamePadSetup");
    // These stay loaded after Cancel.
    EXPECT_NE(f.program().existing<MouseSetup>(), nullptr);
    EXPECT_NE(f.program().existing<GamePadSetup>(), nullptr);

    // The keyboard dialog is new at every opening: the check box is ticked again.
    EXPECT_EQ(openAndCancel(page.Command10,
                            [](QWidget& w) {
                                if (auto* box = w.findChild<QCheckBox*>("Check1"))
                                    box->setChecked(false);
                            }),
              "KbdSetup");
    EXPECT_EQ(f.program().existing<KbdSetup>(), nullptr);
    bool ticked = false;
    openAndCancel(page.Command10, [&](QWidget& w) {
        if (auto* box = w.findChild<QCheckBox*>("Check1"))
            ticked = box->isChecked();
    });
    EXPECT_TRUE(ticked);
}

namespace {

// Two setting lines are the same setting with the same value when only the spacing and
// the letter case differ ("Crosshairs = 0" and "CrossHairs =  0").
bool sameSetting(const QByteArray& a, const QByteArray& b) {
    const qsizetype ea = a.indexOf('=');
    const qsizetype eb = b.indexOf('=');
    if (ea < 0 || eb < 0)
        return false;
    return a.left(ea).trimmed().toLower() == b.left(eb).trimmed().toLower() &&
           a.mid(ea + 1).simplified().toLower() == b.mid(eb + 1).simplified().toLower();
}

} // namespace

// The demo game's DUKE3D.CFG with the player's own macros and sound boxes, through start,
// every dialog's Set without a change, and exit.
TEST(ControllerButtons, StartEverySetAndExitLeaveThePlayersSetupFileAsItWas) {
    clearQuitRequest();
    ProgramFixture f;
    QFile file(f.gameFile("DUKE3D.CFG"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray original = file.readAll();
    file.close();
    for (int i = 0; i < 10; ++i) {
        const QByteArray line = "CommbatMacro#" + QByteArray::number(i) + " = ";
        const qsizetype at = original.indexOf(line);
        ASSERT_GE(at, 0);
        original.replace(at, original.indexOf('\r', at) - at,
                         line + "\"Player's own " + QByteArray::number(i) + "\"");
    }
    original.replace("MusicToggle = 1", "MusicToggle = 0");
    original.replace("AmbienceToggle = 1", "AmbienceToggle = 0");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(original);
    file.close();

    f.startUp();
    const GameSettingsTab& game = f.program().part<setupfile::GameSettingsTab>();
    EXPECT_EQ(game.List1->item(3)->text(), "Player's own 3");
    EXPECT_FALSE(game.chkBoxMusic->isChecked());
    EXPECT_TRUE(game.chkBoxSounds->isChecked());
    SetupPage& page = f.program().part<setupfile::SetupPage>();
    for (QPushButton* button : {page.Command10, page.Command12, page.Command13, page.Command14,
                                page.Command4, page.Command5})
        EXPECT_FALSE(openAndCancel(button, {}, "Command2").isEmpty());
    app::mainWindow(f.program()).close();
    EXPECT_TRUE(f.prompts.shown().isEmpty());

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> written = file.readAll().split('\n');
    const QList<QByteArray> lines = original.split('\n');
    ASSERT_EQ(written.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (written[i] != lines[i]) {
            EXPECT_TRUE(sameSetting(written[i], lines[i]))
                << "line " << i + 1 << ": " << lines[i].toStdString() << " became "
                << written[i].toStdString();
        }
    }
}
