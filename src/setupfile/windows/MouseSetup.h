#pragma once

#include "setupfile/windows/ControllerSetup.h"

class QRadioButton;

namespace setupfile {

// "Mouse Setup": the three mouse buttons, single and double click, and mouse aiming.
class MouseSetup : public ControllerSetup {
    Q_OBJECT
  public:
    explicit MouseSetup(core::Program& program);

    QLineEdit* button0;
    QLineEdit* button1;
    QLineEdit* button2;
    QLineEdit* dblbutton0;
    QLineEdit* dblbutton1;
    QLineEdit* dblbutton2;
    QRadioButton* Option2; // momentary
    QRadioButton* Option1; // toggled

  protected:
    void setExtraLines(QString& cfgText) override;

  private:
    void discardSelf() override;
};

} // namespace setupfile
