#pragma once

#include "setupfile/windows/JoySetup.h"

class QGroupBox;

namespace setupfile {

// "Game Pad Setup": the joystick's lines with the hat slots disabled, plus the four
// digital axis directions of the pad.
class GamePadSetup : public JoySetup {
    Q_OBJECT
  public:
    explicit GamePadSetup(core::Program& program);

    QGroupBox* Frame1; // "Game Pad Axis Setup"
    QLineEdit* Axis1;
    QLineEdit* axis2;
    QLineEdit* axis3;
    QLineEdit* axis4;

  private:
    void discardSelf() override;
};

} // namespace setupfile
