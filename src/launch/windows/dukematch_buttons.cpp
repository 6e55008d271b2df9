/*
 * Wires two DukeMatch buttons of the Launch page, one opening the run window and the other the
 * connection window.
 */
#include "core/windows/Program.h"
#include "launch/launch_state.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/Networkfrm.h"
#include "launch/windows/runcommit.h"

namespace launch {

void LaunchPage::connectDukeMatchButtons() {
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void LaunchPage::Command3_Click() {
    // Recorded before the window is shown, so it is in place when the launch begins.
    m_program.share<launch::LaunchState>().DMPlainLaunch = !modificationdm->isChecked();
    m_program.window<launch::runcommit>().showModal();
}

void LaunchPage::Command2_Click() {
    Networkfrm& net = m_program.window<launch::Networkfrm>();
    net.show();
    // show() does nothing for a window already open behind others; these two calls bring it
    // forward.
    net.raise();
    net.activateWindow();
}

} // namespace launch
