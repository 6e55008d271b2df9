#include "support/gui/covering_dialog.h"

#include "support/scripted_prompts.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace testsupport {

void coverPromptsWithDialogs(ScriptedPrompts& prompts) {
    prompts.whileShown = [] {
        QPointer<QWidget> under = QApplication::activeWindow();
        QDialog dialog(under);
        dialog.setWindowTitle(QStringLiteral("Prompt"));
        dialog.resize(200, 80);
        QTimer::singleShot(0, &dialog, [&dialog] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            dialog.accept();
        });
        dialog.exec();
        // The window manager gives the activation back to the window under the dialog
        // once the asking code has returned to the event loop.
        if (under)
            QTimer::singleShot(0, under, [under] { under->activateWindow(); });
    };
}

} // namespace testsupport
