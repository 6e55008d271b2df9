#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "congroups/windows/ConEditor.h"
#include "core/windows/Program.h"
#include "support/gui/program_fixture.h"
#include "support/gui/window_driving.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Share of the box's own pixels that the screen shows where the box stands.
double shownShare(QWidget& box) {
    const QImage own = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect at = box.geometry();
    const QImage screen = box.screen()
                              ->grabWindow(0, at.x(), at.y(), at.width(), at.height())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    if (own.isNull() || own.size() != screen.size())
        return 0;
    qint64 same = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x)
            same += own.pixel(x, y) == screen.pixel(x, y);
    return double(same) / (qint64(own.width()) * own.height());
}

// The box paints on the screen (a text caret may blink in it).
void expectOnScreen(QDialog& box) {
    double share = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (share = shownShare(box)) > 0.97; }))
        << box.windowTitle().toStdString() << ": only " << share * 100
        << "% of its pixels are on the screen";
}

} // namespace

// The message and input boxes the CON Group Editor opens show on the screen, as the boxes over
// the main window do. Needs an X server: QT_QPA_PLATFORM=xcb under xvfb-run.
TEST(BoxesOnScreen, BoxesOverTheConEditorPaint) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "the screen can only be read under X11 (QT_QPA_PLATFORM=xcb)";
    testsupport::ProgramFixture f;
    f.restartWithRealBoxes();
    core::Program& program = f.program();
    program.core().paths.CONPath = f.root.makeFolder("con");
    app::mainWindow(program).Form_Load();
    app::BRENVAMain& main = app::mainWindow(program);
    ASSERT_TRUE(testsupport::showActive(main));
    QTabBar* tabs = main.TabStrip1;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(6).center());
    congroups::ConEditor& editor = program.window<congroups::ConEditor>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));

    // "New": its input box, then the warning for a name it cannot take.
    int boxes = 0;
    testsupport::onNextDialog(&editor, [&](QDialog& input) {
        ++boxes;
        expectOnScreen(input);
        testsupport::onNextDialog(&input, [&](QDialog& warning) {
            ++boxes;
            EXPECT_EQ(warning.windowTitle(), "New CON Group");
            expectOnScreen(warning);
            warning.accept();
        });
        testsupport::typeKeys("te%t");
        testsupport::pressKey(Qt::Key_Return);
    });
    QTest::mouseClick(editor.Toolbar1->widgetForAction(editor.toolbarButton(1)), Qt::LeftButton);
    EXPECT_EQ(boxes, 2);
    editor.hide();
    main.hide();
}
