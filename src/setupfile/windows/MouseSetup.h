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
    void showEvent(QShowEvent* event) override;

  private:
    void discardSelf() override;
    // Shows the file's aiming mode; a value the options cannot show keeps its line until
    // the user picks an option.
    void showAiming();
    bool m_aimingKept = false;
};

} // namespace setupfile
