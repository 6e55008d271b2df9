/*
 * Arranges the joystick dialog's slots for a game pad: 0 to 15 as single and double clicks, 16 to
 * 19 as axis directions. The base constructor has already made the edits from gamePadSlots.
 */
#include "setupfile/windows/GamePadSetup.h"

#include "core/windows/Program.h"
#include "core/windows/ui_helpers.h"
#include "setupfile/windows/binding_dialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace setupfile {

GamePadSetup::GamePadSetup(core::Program& program)
    : JoySetup(program, "GamePadSetup", QStringLiteral("Game Pad Setup"), gamePadSlots()) {
    Axis1 = slotEdit(16);
    axis2 = slotEdit(17);
    axis3 = slotEdit(18);
    axis4 = slotEdit(19);
    Frame1 = core::named<QGroupBox>(this, "Frame1", QStringLiteral("Game Pad Axis Setup"));
    auto* axes = new QGridLayout(Frame1);
    // For i = 2 this puts slot 18 in row 1, column 0.
    for (int i = 0; i < 4; ++i)
        axes->addWidget(slotCell(16 + i), i / 2, i % 2);

    auto* body = new QVBoxLayout;
    body->addLayout(pairedSlots(0, 8));
    body->addWidget(Frame1);
    finishLayout(body);
    Form_Activate();
}

void GamePadSetup::discardSelf() {
    discardLater(m_program, this);
}

} // namespace setupfile
