#include "core/windows/BRENVAMain.h"
#include "setupfile/windows/GamePadSetup.h"
#include "setupfile/windows/JoySetup.h"
#include "setupfile/windows/KbdSetup.h"
#include "setupfile/windows/MouseSetup.h"
#include "setupfile/windows/SetupPage.h"
#include "support/gui/program_fixture.h"

#include <QApplication>
#include <QCheckBox>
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
// presses its "&Cancel". Returns the modal dialog's name.
QString openAndCancel(QPushButton* button, const std::function<void(QWidget&)>& act = {}) {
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
        if (auto* cancel = modal->findChild<QPushButton*>("Command1"))
            cancel->click();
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
    SetupPage& page = f.program().mainWindow().setupPage();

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
