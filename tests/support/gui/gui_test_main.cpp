#include "platform/gui/electronic_display.h"

#include <QApplication>
#include <gtest/gtest.h>

// Window tests run offscreen with one QApplication for the whole binary.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Animated captions complete at once unless a test asks for real timing.
    platform::ElectronicDisplay::setDefaultTimeScale(0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
