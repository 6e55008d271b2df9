/*
 * Edits controller bindings through a table of slots: row i of the table, edit i and function i in
 * the lists read and written belong together. Focus on an edit makes it the active slot, a choice
 * in the function list goes into that slot, and Set carries the slots through the buffer into the
 * file. A derived constructor arranges the edits with slotCell or pairedSlots, passes the result
 * to finishLayout and then calls Form_Activate.
 */
#include "setupfile/windows/ControllerSetup.h"

#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "core/windows/ui_helpers.h"
#include "platform/gui/event_loop.h"
#include "setupfile/key_bindings.h"
#include "setupfile/windows/binding_dialogs.h"
#include "setupfile/windows/game_cfg_write.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace setupfile {

using core::named;

ControllerSetup::ControllerSetup(core::Program& program, const char* name, const QString& caption,
                                 const QList<ControllerSlot>& table)
    : QDialog(nullptr), m_program(program), m_table(table) {
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    for (const ControllerSlot& slot : m_table) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(slot.name);
        edit->setReadOnly(true);
        edit->setEnabled(slot.enabled);
        // The filter is on the slot edits alone, so moving the focus to the function list leaves
        // the active slot as it was.
        edit->installEventFilter(this);
        m_edits.append(edit);
    }
    cmbFunction = named<QComboBox>(this, "cmbFunction");
    cmbFunction->addItems(keyboardFunctionNames());
    Command2 = named<QPushButton>(this, "Command2", QStringLiteral("&Set"));
    Command1 = named<QPushButton>(this, "Command1", QStringLiteral("&Cancel"));
    // Enter alone never writes DUKE3D.CFG.
    Command2->setAutoDefault(false);
    Command1->setAutoDefault(false);

    // Qt emits activated for a user's choice only, so the reset to index 0 in Form_Activate does
    // not overwrite the active slot.
    connect(cmbFunction, &QComboBox::activated, this, &ControllerSetup::cmbFunction_Click);
    connect(Command2, &QPushButton::clicked, this, &ControllerSetup::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &ControllerSetup::Command1_Click);

    setActiveSlot(0);
}

QWidget* ControllerSetup::slotCell(int index) {
    auto* cell = new QWidget;
    auto* l = new QVBoxLayout(cell);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(m_table[index].label));
    l->addWidget(m_edits[index]);
    return cell;
}

// With first 0 and count 8, row 0 holds slots 0 and 8 and row 7 holds slots 7 and 15. The table
// needs at least first + 2 * count rows.
QGridLayout* ControllerSetup::pairedSlots(int first, int count) {
    auto* grid = new QGridLayout;
    for (int i = 0; i < count; ++i) {
        grid->addWidget(slotCell(first + i), i, 0);
        grid->addWidget(slotCell(first + count + i), i, 1);
    }
    return grid;
}

void ControllerSetup::finishLayout(QLayout* body) {
    auto* functions = new QHBoxLayout;
    functions->addWidget(new QLabel(QStringLiteral("Function")));
    functions->addWidget(cmbFunction, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(functions);
    layout->addLayout(buttons);
    core::CenterForm(*this);
}

void ControllerSetup::getkeysfromgrpbuffer() {
    platform::WaitCursor wait;
    // The loop below relies on one function for each table row, in table order.
    const QStringList functions = readSlots(m_program.core().buffers.DukeCFGBuffer.text(), m_table);
    for (int i = 0; i < m_table.size(); ++i)
        m_edits[i]->setText(functions[i]);
}

void ControllerSetup::Form_Activate() {
    RefreshDukeCfg(m_program);
    cmbFunction->setCurrentIndex(0);
    getkeysfromgrpbuffer();
}

void ControllerSetup::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only a showing by the program rereads the file; a window restored by the system keeps the
    // choices not yet set.
    if (!event->spontaneous())
        Form_Activate();
}

// Recolours every slot, so exactly one has the window's colour and the former active slot turns
// grey without being remembered.
void ControllerSetup::setActiveSlot(int index) {
    m_active = index;
    const QColor active = palette().color(QPalette::Window);
    for (int i = 0; i < m_edits.size(); ++i) {
        QPalette p = m_edits[i]->palette();
        // Every colour group: a disabled hat slot is grey like any other inactive slot, and
        // its value stays as readable as theirs.
        p.setColor(QPalette::Base, i == index ? active : inactiveSlotColour());
        p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
        m_edits[i]->setPalette(p);
    }
}

bool ControllerSetup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // The cast pointer is only compared with the list's entries; an object that is not a slot
        // gives -1 and changes nothing.
        const int index = int(m_edits.indexOf(static_cast<QLineEdit*>(watched)));
        if (index >= 0)
            setActiveSlot(index);
    }
    return QDialog::eventFilter(watched, event);
}

// Changes the slot on screen only; the buffer is untouched until Set, so Cancel needs no undo.
void ControllerSetup::cmbFunction_Click(int index) {
    if (index >= 0)
        m_edits[m_active]->setText(cmbFunction->itemText(index));
}

void ControllerSetup::Command2_Click() {
    {
        platform::WaitCursor wait;
        QStringList functions;
        for (const QLineEdit* edit : m_edits)
            functions.append(edit->text());
        // Slots and extra lines are changed in one copy of the text, which must be back in the
        // buffer before WriteBindingsCfg runs, as that call is given only the program.
        QString text = m_program.core().buffers.DukeCFGBuffer.text();
        setSlots(text, m_table, functions);
        setExtraLines(text);
        m_program.core().buffers.DukeCFGBuffer.setText(text);
    }
    WriteBindingsCfg(m_program);
    hide();
}

void ControllerSetup::Command1_Click() {
    hide();
}

// Set and Cancel merely hide the dialog, which is refilled when shown again. Closing it through
// the title bar also discards it, in the way the derived class chooses.
void ControllerSetup::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    hide();
    discardSelf();
}

void ControllerSetup::keyPressEvent(QKeyEvent* event) {
    if (!clickFocusedButtonOnEnter(*this, *event))
        QDialog::keyPressEvent(event);
}

} // namespace setupfile
