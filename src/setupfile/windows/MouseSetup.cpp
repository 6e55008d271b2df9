#include "setupfile/windows/MouseSetup.h"

#include "core/windows/Program.h"
#include "core/windows/ui_helpers.h"
#include "setupfile/windows/binding_dialogs.h"

#include <QRadioButton>
#include <QVBoxLayout>

setupfile::MouseSetup& core::Program::mouseSetup() {
    return window<setupfile::MouseSetup>();
}

namespace setupfile {

MouseSetup::MouseSetup(core::Program& program)
    : ControllerSetup(program, "MouseSetup", QStringLiteral("Mouse Setup"), mouseSlots()) {
    button0 = slotEdit(0);
    button1 = slotEdit(1);
    button2 = slotEdit(2);
    dblbutton0 = slotEdit(3);
    dblbutton1 = slotEdit(4);
    dblbutton2 = slotEdit(5);
    Option2 =
        core::named<QRadioButton>(this, "Option2", QStringLiteral("Mouse Aiming is momentary."));
    Option1 = core::named<QRadioButton>(this, "Option1", QStringLiteral("Mouse Aiming is Toggled"));
    Option2->setChecked(true);

    auto* body = new QVBoxLayout;
    body->addLayout(pairedSlots(0, 3));
    body->addWidget(Option2);
    body->addWidget(Option1);
    finishLayout(body);
    Form_Activate();
}

void MouseSetup::setExtraLines(QString& cfgText) {
    // The dialog's own last choice; the file's value is never read back.
    setMouseAiming(cfgText, Option2->isChecked());
}

void MouseSetup::discardSelf() {
    discardLater(m_program, this);
}

} // namespace setupfile
