#include "core/windows/center_form.h"

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

// Centred on the size it shows with: a window never shown is centred as it first shows (what
// was added after the call counts), one shown before is centred at once.
TEST(CenterForm, AWindowIsCentredOnTheSizeItShowsWith) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("A caption")));
    core::CenterForm(window);
    layout->addWidget(new QLabel(QString(30, QLatin1Char('W'))));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto expectCentred = [&window](const char* when) {
        const QRect area = window.screen()->availableGeometry();
        const QPoint off = window.frameGeometry().center() - area.center();
        // A frame the window system adds after the window was placed may shift it a little.
        EXPECT_TRUE(qAbs(off.x()) <= 4 && qAbs(off.y()) <= 4)
            << when << ": off by " << off.x() << ", " << off.y();
    };
    expectCentred("first shown");

    window.hide();
    window.move(0, 0);
    core::CenterForm(window);
    expectCentred("hidden again after it was shown");
}
