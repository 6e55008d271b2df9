#include "platform/gui/electronic_display.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Window tests run offscreen (unless QT_QPA_PLATFORM names another platform) with one
// QApplication for the whole binary.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's file dialogs keep their state in the user's config folder; tests start from none.
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    // Animated captions complete at once unless a test asks for real timing.
    platform::ElectronicDisplay::setDefaultTimeScale(0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
