/*
 * Gives the slots of a joystick dialog their button names. The protected constructor does only
 * that, and the public one adds the layout and the first reading, so a derived dialog can arrange
 * a body of its own.
 */
#include "setupfile/windows/JoySetup.h"

#include "core/windows/Program.h"
#include "setupfile/windows/binding_dialogs.h"

#include <QGridLayout>
#include <QLineEdit>

namespace setupfile {

JoySetup::JoySetup(core::Program& program)
    : JoySetup(program, "JoySetup", QStringLiteral("Joystick Setup"), joystickSlots()) {
    finishLayout(pairedSlots(0, 8));
    Form_Activate();
}

JoySetup::JoySetup(core::Program& program, const char* name, const QString& caption,
                   const QList<ControllerSlot>& table)
    : ControllerSetup(program, name, caption, table) {
    QLineEdit** buttons[] = {&button0, &button1, &button2, &button3,
                             &button4, &button5, &button6, &button7};
    QLineEdit** doubles[] = {&dblbutton0, &dblbutton1, &dblbutton2, &dblbutton3,
                             &dblbutton4, &dblbutton5, &dblbutton6, &dblbutton7};
    // Slot 3 becomes button3 and slot 11 dblbutton3; the table needs at least 16 rows.
    for (int i = 0; i < 8; ++i) {
        *buttons[i] = slotEdit(i);
        *doubles[i] = slotEdit(8 + i);
    }
}

void JoySetup::discardSelf() {
    discardLater(m_program, this);
}

} // namespace setupfile
