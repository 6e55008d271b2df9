/*
 * Builds the mouse dialog from six binding slots and two aiming options, and carries the aiming
 * mode between those options and the configuration text. showAiming reads the mode from
 * DukeCFGBuffer, and setExtraLines puts it into the text it is handed. m_aimingKept links the two:
 * while it is set, the aiming line is not rewritten.
 */
#include "setupfile/windows/MouseSetup.h"

#include "core/windows/Program.h"
#include "core/windows/ui_helpers.h"
#include "setupfile/windows/binding_dialogs.h"

#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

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
    for (QRadioButton* option : {Option2, Option1})
        connect(option, &QRadioButton::clicked, this, [this] { m_aimingKept = false; });
    Form_Activate();
    showAiming();
}

void MouseSetup::showAiming() {
    const auto momentary = mouseAimingMomentary(m_program.core().buffers.DukeCFGBuffer.text());
    // An empty result leaves both options as they were, so the checked one may differ from the
    // file.
    m_aimingKept = !momentary;
    if (momentary)
        (*momentary ? Option2 : Option1)->setChecked(true);
}

void MouseSetup::showEvent(QShowEvent* event) {
    ControllerSetup::showEvent(event);
    // A spontaneous show, such as restoring a minimized window, must not reload the mode over an
    // unsaved choice.
    if (!event->spontaneous())
        showAiming();
}

void MouseSetup::setExtraLines(QString& cfgText) {
    if (!m_aimingKept)
        setMouseAiming(cfgText, Option2->isChecked());
}

void MouseSetup::discardSelf() {
    discardLater(m_program, this);
}

} // namespace setupfile
