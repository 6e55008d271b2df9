/*
 * Carries card settings between the DUKE3D.CFG buffer and a dialog's controls. A showing by the
 * program refreshes the buffer, lets readShown fill the controls and reports the values that could
 * not be read; Set hands the buffer to writeShown. A derived dialog supplies those two methods and
 * must call addSetAndCancel, since the constructor makes only the card list.
 */
#include "setupfile/windows/CardDialog.h"

#include "core/windows/Program.h"
#include "core/windows/ui_helpers.h"
#include "setupfile/cfg_text.h"
#include "setupfile/windows/binding_dialogs.h"
#include "setupfile/windows/cfg_reports.h"
#include "setupfile/windows/game_cfg_write.h"

#include <QCloseEvent>
#include <QShowEvent>

namespace setupfile {

CardDialog::CardDialog(core::Program& program, const QString& name, const QString& title,
                       const QString& cardCaption, const QStringList& cardNames)
    : QDialog(nullptr), m_program(program) {
    setObjectName(name);
    setWindowTitle(title);
    Label1 = core::named<QLabel>(this, "Label1", cardCaption);
    Combo1 = core::named<QComboBox>(this, "Combo1");
    core::addItems(Combo1, cardNames);
}

void CardDialog::addSetAndCancel() {
    Command2 = core::named<QPushButton>(this, "Command2", QStringLiteral("&Set"));
    Command1 = core::named<QPushButton>(this, "Command1", QStringLiteral("&Cancel"));
    // Enter sets what the dialog shows, wherever the focus is (a Default button included).
    Command2->setDefault(true);
    connect(Command2, &QPushButton::clicked, this, &CardDialog::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &CardDialog::Command1_Click);
}

void CardDialog::Form_Activate() {
    RefreshDukeCfg(m_program);
    reportUnreadableValues(m_program, readShown(m_program.core().buffers.DukeCFGBuffer.text()));
}

QString CardDialog::Getstrnoqfromline(const core::TextBuffer& buff, const QString& str) const {
    return setupfile::Getstrnoqfromline(buff, str);
}

void CardDialog::Command2_Click() {
    // With no setup file read there is nothing to change, so Set then closes the dialog as Cancel
    // would.
    if (!DukeCfgWasRead(m_program)) {
        reject();
        return;
    }
    writeShown(m_program.core().buffers.DukeCFGBuffer);
    accept();
}

void CardDialog::Command1_Click() {
    reject();
}

void CardDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, for instance after minimising;
    // refilling then would throw away choices not yet set.
    if (!event->spontaneous()) {
        m_closedThroughTitleBar = false;
        Form_Activate();
    }
}

void CardDialog::closeEvent(QCloseEvent* event) {
    // Set before the base class rejects the dialog, so code that runs on the rejection already
    // sees it.
    m_closedThroughTitleBar = true;
    QDialog::closeEvent(event);
}

} // namespace setupfile
