/*
 * Opens the controller dialogs modally and holds the steps they share around DUKE3D.CFG.
 * WriteBindingsCfg asks DukeCfgWasRead first, then hands the buffer to WriteGameCfg, and either
 * way of failing shows its own box. The keyboard dialog is discarded around each opening, while
 * the others are taken from the Program as they are.
 */
#include "setupfile/windows/binding_dialogs.h"

#include "core/windows/Program.h"
#include "platform/prompts.h"
#include "setupfile/cfg_file.h"
#include "setupfile/windows/GamePadSetup.h"
#include "setupfile/windows/JoySetup.h"
#include "setupfile/windows/KbdSetup.h"
#include "setupfile/windows/MouseSetup.h"
#include "setupfile/windows/game_cfg_write.h"

#include <QPointer>

#include <QPushButton>

namespace setupfile {

bool DukeCfgWasRead(core::Program& program) {
    const core::CoreState& c = program.core();
    if (c.buffers.DukeCFGBuffer.isRead())
        return true;
    program.prompts().warn(kCfgNotWrittenTitle, noDukeCfgMessage(c.paths.Duke3DPath));
    return false;
}

bool clickFocusedButtonOnEnter(QDialog& dialog, const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // The cast gives null when nothing has the focus as well as when a list or text box has it, so
    // in both cases Enter is left to the dialog.
    auto* button = qobject_cast<QPushButton*>(dialog.focusWidget());
    if (!enter || !button)
        return false;
    button->click();
    return true;
}

bool WriteBindingsCfg(core::Program& program) {
    if (!DukeCfgWasRead(program))
        return false;
    QString error;
    if (WriteGameCfg(program, &error))
        return true;
    program.prompts().warn(
        kCfgNotWrittenTitle,
        QStringLiteral("DUKE3D.CFG could not be written in the game folder.") + QLatin1Char('\r') +
            error + QLatin1Char('\r') +
            QStringLiteral("Your new settings are kept and go into the file the next time it is "
                           "written (at the next game launch or when the program ends)."));
    return false;
}

void OpenKbdSetup(core::Program& program) {
    // A leftover window goes before the refresh, so the new one is created with the buffer as
    // RefreshDukeCfg leaves it.
    program.discard<KbdSetup>();
    RefreshDukeCfg(program); // the dialog shows the file as it is now
    // The window may be destroyed while exec() runs its event loop; the QPointer is then null and
    // the check below skips it.
    QPointer<KbdSetup> window(&program.window<setupfile::KbdSetup>());
    window->exec();
    // Every way out unloads it; its edits never outlive the opening.
    if (window && program.existing<KbdSetup>() == window.data())
        program.discard<KbdSetup>();
}

// These stay loaded between openings; closing one through its title bar unloads it.
void OpenMouseSetup(core::Program& program) {
    program.window<setupfile::MouseSetup>().exec();
}
void OpenJoySetup(core::Program& program) {
    program.window<setupfile::JoySetup>().exec();
}
void OpenGamePadSetup(core::Program& program) {
    program.window<setupfile::GamePadSetup>().exec();
}

} // namespace setupfile
