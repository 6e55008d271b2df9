#pragma once

#include "congroups/windows/ConEditor.h"
#include "core/windows/Program.h"
#include "support/gui/program_fixture.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QFile>

namespace congroups_test {

// A program whose CON folder is an empty folder of its own, with the editor at hand.
struct Editor {
    Editor() {
        core::CoreState& c = f.program().core();
        c.paths.CONPath = f.root.makeFolder("con");
        c.paths.Duke3DPath = f.gameFolder();
        c.PifsPath = f.dataFolder() + "/Pifs";
        c.BackPath = f.dataFolder() + "/Back"; // as start-up sets it
        e().beep = [this] { ++beeps; };
    }
    congroups::ConEditor& e() { return f.program().window<congroups::ConEditor>(); }
    QString con(const QString& name = {}) const {
        return name.isEmpty() ? f.root.file("con") : f.root.file("con/" + name);
    }
    QByteArray read(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    // A new group from the templates, named by the answer typed.
    void newGroup(const QString& answer) {
        f.prompts.expectInput(answer);
        e().NewConGroup();
    }
    // The user edits the current pane.
    void type(const QString& text) { e().currentPane()->insertPlainText(text); }
    // Lets queued work (a discarded window) happen.
    static void settle() { QCoreApplication::processEvents(); }

    testsupport::ProgramFixture f;
    int beeps = 0;
};

} // namespace congroups_test
