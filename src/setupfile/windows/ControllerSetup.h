#pragma once

#include "setupfile/controller_slots.h"

#include <QDialog>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace core {
class Program;
}

namespace setupfile {

// What the mouse, joystick and game-pad dialogs share: read-only slots that each show the
// function bound to one DUKE3D.CFG key, one active slot that takes the function chosen in
// `cmbFunction`, and "&Set" / "&Cancel".
class ControllerSetup : public QDialog {
    Q_OBJECT
  public:
    QComboBox* cmbFunction;
    QPushButton* Command2; // &Set
    QPushButton* Command1; // &Cancel

    void getkeysfromgrpbuffer();
    // Runs each time the dialog becomes active after being shown, and at creation.
    void Form_Activate();

    void cmbFunction_Click(int index);
    void Command2_Click();
    void Command1_Click();

    const QList<ControllerSlot>& slotTable() const { return m_table; }
    QLineEdit* slotEdit(int index) const { return m_edits.at(index); }

    static QColor inactiveSlotColour() { return QColor(192, 192, 192); }

  protected:
    // Enter presses Set or Cancel when the focus is on it; elsewhere it sets nothing.
    void keyPressEvent(QKeyEvent* event) override;
    ControllerSetup(core::Program& program, const char* name, const QString& caption,
                    const QList<ControllerSlot>& table);

    // The slot's edit with its label above it.
    QWidget* slotCell(int index);
    // Single-click slots [first, first + count) in the left column, the double-click slots
    // that follow them in the right column.
    QGridLayout* pairedSlots(int first, int count);
    // Lays out the dialog: `body` above the function list and the buttons.
    void finishLayout(QLayout* body);

    // Extra lines a dialog writes besides its slots.
    virtual void setExtraLines(QString& cfgText) { Q_UNUSED(cfgText); }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    core::Program& m_program;

  private:
    void setActiveSlot(int index);
    virtual void discardSelf() = 0;

    QList<ControllerSlot> m_table;
    QList<QLineEdit*> m_edits;
    int m_active = 0;
};

} // namespace setupfile
