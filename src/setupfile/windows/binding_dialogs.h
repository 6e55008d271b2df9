#pragma once

#include "core/windows/Program.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <QString>

namespace setupfile {

// Writes the DUKE3D.CFG buffer into the game folder for a binding dialog's "&Set". The
// launch flag that says the file was written for a game run is left alone. A failure gets
// a box naming the file and the reason; the buffer keeps the new lines for the next write.
bool WriteBindingsCfg(core::Program& program);
// True when the game folder's DUKE3D.CFG was read; otherwise one box says the folder has none.
bool DukeCfgWasRead(core::Program& program);

// Set and Cancel of the binding dialogs are no default buttons, so that Enter in a list or slot
// writes nothing; a button reached with Tab still takes Enter. Clicks the dialog's focused
// button for Enter; false when the key is left to the dialog.
bool clickFocusedButtonOnEnter(QDialog& dialog, const QKeyEvent& event);

inline const QString kCfgNotWrittenTitle = QStringLiteral("DUKE3D.CFG not written");

// The Setup page's controller buttons: each shows its dialog modally. The keyboard dialog
// is created afresh for every opening.
void OpenKbdSetup(core::Program& program);
void OpenMouseSetup(core::Program& program);
void OpenJoySetup(core::Program& program);
void OpenGamePadSetup(core::Program& program);

// Unloads a window once the event under way is over (it may be inside its own handler);
// the next use creates it afresh. A window created meanwhile in its place stays.
template <class W> void discardLater(core::Program& program, W* window) {
    QPointer<W> self(window);
    QMetaObject::invokeMethod(
        &program,
        [&program, self] {
            if (self && program.existing<W>() == self.data())
                program.discard<W>();
        },
        Qt::QueuedConnection);
}

} // namespace setupfile
