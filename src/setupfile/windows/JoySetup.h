/*
 * Declares the joystick dialog, which also serves as the base of dialogs with further slots; its
 * members point to edits that ControllerSetup makes and keeps.
 */
#pragma once

#include "setupfile/windows/ControllerSetup.h"

namespace setupfile {

// "Joystick Setup": four buttons and four hat directions, single and double click.
class JoySetup : public ControllerSetup {
    Q_OBJECT
  public:
    explicit JoySetup(core::Program& program);

    QLineEdit* button0;
    QLineEdit* button1;
    QLineEdit* button2;
    QLineEdit* button3;
    QLineEdit* button4;
    QLineEdit* button5;
    QLineEdit* button6;
    QLineEdit* button7;
    QLineEdit* dblbutton0;
    QLineEdit* dblbutton1;
    QLineEdit* dblbutton2;
    QLineEdit* dblbutton3;
    QLineEdit* dblbutton4;
    QLineEdit* dblbutton5;
    QLineEdit* dblbutton6;
    QLineEdit* dblbutton7;

  protected:
    // For derived dialogs with their own table: they must call finishLayout and Form_Activate
    // themselves.
    JoySetup(core::Program& program, const char* name, const QString& caption,
             const QList<ControllerSlot>& table);

  private:
    void discardSelf() override;
};

} // namespace setupfile
