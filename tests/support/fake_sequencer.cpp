/*
 * Plays nothing: calls are logged by name in commands and change the open file, the clock or the
 * playing flag, which the queries then report.
 */
#include "support/fake_sequencer.h"

#include <QFileInfo>

namespace testsupport {

bool FakeSequencer::open(const QString& file, QString* error) {
    // Closing first logs "close" only when a file was open, and it leaves a refused open with no
    // file, not the earlier one.
    close();
    commands << QStringLiteral("open ") + QFileInfo(file).fileName();
    if (!refuse.isEmpty()) {
        if (error)
            *error = refuse;
        return false;
    }
    openFile = file;
    clock = 0;
    return true;
}

void FakeSequencer::close() {
    if (!isOpen())
        return;
    commands << QStringLiteral("close");
    openFile.clear();
    playing = false;
}

bool FakeSequencer::play(QString* error) {
    commands << QStringLiteral("play");
    if (!isOpen()) {
        if (error)
            *error = QStringLiteral("no music file is open.");
        return false;
    }
    playing = true;
    return true;
}

void FakeSequencer::pause() {
    commands << QStringLiteral("pause");
    playing = false;
}

void FakeSequencer::stop() {
    commands << QStringLiteral("stop");
    playing = false;
}

void FakeSequencer::rewind() {
    commands << QStringLiteral("rewind");
    clock = 0;
}

} // namespace testsupport
