/*
 * Opens the binding dialogs from the Setup page and checks what a user would see: dialogs centred,
 * lists with nothing chosen, slot text with enough contrast. Each test starts from a running
 * program with the Setup page in front, then registers a handler with onNextDialog before the
 * click that opens the dialog. The handler looks at the dialog and ends it. Flags and counts it
 * sets are checked after the click, so a handler that never ran fails the test.
 */
#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "setupfile/windows/ControllerSetup.h"
#include "setupfile/windows/KbdSetup.h"
#include "setupfile/windows/SetupPage.h"
#include "setupfile/windows/choosekey.h"
#include "support/gui/program_fixture.h"
#include "support/gui/window_driving.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using testsupport::onNextDialog;
using testsupport::ProgramFixture;

namespace {

// Centred on the size it shows with, not on a size from before its layout ran.
void expectCentred(const QWidget& w) {
    const QRect area = w.screen()->availableGeometry();
    const QPoint off = w.frameGeometry().center() - area.center();
    // Four pixels of play in each direction: an offset of (3, -4) passes, (5, 0) fails.
    EXPECT_TRUE(qAbs(off.x()) <= 4 && qAbs(off.y()) <= 4)
        << w.objectName().toStdString() << " is off by " << off.x() << ", " << off.y();
    // Matching centres are not enough, because a dialog larger than the screen could be centred
    // and still stick out.
    EXPECT_TRUE(area.contains(w.frameGeometry())) << w.objectName().toStdString();
}

// The contrast of two colours as screen-reading guidelines measure it (1 to 21).
double contrast(const QColor& a, const QColor& b) {
    // Undoes the sRGB gamma of each channel, then weights the channels by how bright the eye sees
    // them. The weights add up to 1, so black gives 0 and white gives 1.
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. White on
    // black gives 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct SetupShown {
    SetupShown() {
        f.startUp();
        main().showPage(app::BRENVAMain::SetupPageIndex);
        EXPECT_TRUE(testsupport::showActive(main()));
    }
    app::BRENVAMain& main() { return app::mainWindow(f.program()); }
    setupfile::SetupPage& page() { return main().setupPage(); }
    ProgramFixture f;
};

} // namespace

TEST(BindingDialogsOnScreen, MouseJoystickAndGamePadOpenCentred) {
    SetupShown s;
    for (QPushButton* button : {s.page().Command12, s.page().Command13, s.page().Command14}) {
        SCOPED_TRACE(button->text().toStdString());
        bool seen = false;
        onNextDialog(nullptr, [&seen](QDialog& d) {
            seen = true;
            expectCentred(d);
            d.reject();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(seen);
    }
}

// The keyboard dialog opens centred with no row chosen; a double click on a key opens the
// key chooser, centred too.
TEST(BindingDialogsOnScreen, KeyboardDialogAndKeyChooser) {
    SetupShown s;
    bool chooserSeen = false;
    onNextDialog(nullptr, [&](QDialog& d) {
        expectCentred(d);
        auto& kbd = static_cast<setupfile::KbdSetup&>(d);
        for (QListWidget* list : {kbd.ListFunction, kbd.key1, kbd.key2}) {
            // Qt keeps the current row and the selection apart, so a list can have one without the
            // other; both are checked.
            EXPECT_EQ(list->currentRow(), -1) << list->objectName().toStdString();
            EXPECT_TRUE(list->selectedItems().isEmpty()) << list->objectName().toStdString();
        }
        onNextDialog(&kbd, [&](QDialog& chooser) {
            chooserSeen = true;
            expectCentred(chooser);
            chooser.reject();
        });
        // visualItemRect answers in viewport coordinates, so the clicks go to the viewport and not
        // to the list itself.
        const QRect row = kbd.key1->visualItemRect(kbd.key1->item(2));
        // A person's double click: press, release, then a second press that Qt reports as
        // the double click.
        QTest::mouseClick(kbd.key1->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(kbd.key1->viewport(), Qt::LeftButton, {}, row.center());
        kbd.Command1->click();
    });
    QTest::mouseClick(s.page().Command10, Qt::LeftButton);
    EXPECT_TRUE(chooserSeen);
}

// Every slot's value can be read, the game pad's disabled hat slots too.
TEST(BindingDialogsOnScreen, EverySlotOfTheGamePadDialogIsReadable) {
    SetupShown s;
    int disabled = 0;
    onNextDialog(nullptr, [&disabled](QDialog& d) {
        auto& pad = static_cast<setupfile::ControllerSetup&>(d);
        for (int i = 0; i < pad.slotTable().size(); ++i) {
            const QLineEdit* slot = pad.slotEdit(i);
            SCOPED_TRACE(slot->objectName().toStdString());
            disabled += !slot->isEnabled();
            // The group is named outright, so the colours do not depend on which window is active
            // when the test runs.
            const QPalette::ColorGroup group =
                slot->isEnabled() ? QPalette::Inactive : QPalette::Disabled;
            const QPalette& p = slot->palette();
            EXPECT_GE(contrast(p.color(group, QPalette::Text), p.color(group, QPalette::Base)),
                      4.5);
        }
        d.reject();
    });
    QTest::mouseClick(s.page().Command14, Qt::LeftButton);
    // Also fails if the handler never ran, since the count then stays 0.
    EXPECT_GT(disabled, 0) << "the game pad has disabled hat slots";
}
