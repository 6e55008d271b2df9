// The yardstick of the start-up benchmark: a bare Qt program that shows one QMainWindow and
// reports the moment it is first painted, the way the program does under measurement.
#include "platform/gui/startup_probe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(640, 480);
    platform::exitWhenFirstShown(window);
    window.show();
    return app.exec();
}
