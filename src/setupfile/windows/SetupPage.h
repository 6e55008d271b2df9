#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <optional>

namespace core {
class Program;
}

namespace setupfile {

// The Setup page: video mode, controller, the setup dialogs, and loading and saving whole
// configurations.
class SetupPage : public QWidget {
    Q_OBJECT
  public:
    explicit SetupPage(core::Program& program, QWidget* parent = nullptr);

    QPushButton* Command9; // "Load Configuration"
    QPushButton* Command8; // "Save Configuration As"

    QGroupBox* Frame10; // "Controller Setup"
    QRadioButton* optkbdonly;
    QRadioButton* optkbdmouse;
    QRadioButton* optkbdjoy;
    QRadioButton* optKbdgamepad;
    QRadioButton* optkbdflight;
    QRadioButton* optkbdwing;
    QPushButton* Command10; // "Setup &Keyboard"
    QPushButton* Command12; // "Setup &Mouse"
    QPushButton* Command13; // "Setup &Joystick"
    QPushButton* Command14; // "Setup &GamePad"

    QGroupBox* Frame9;     // "Sound Setup"
    QPushButton* Command4; // "Setup FX Card"
    QPushButton* Command5; // "Setup Music Card"

    QGroupBox* Frame6;      // "Video Modes"
    QRadioButton* Option13; // Standard 320 X 200
    QRadioButton* Option14; // VESA 2.0
    QRadioButton* Option4;  // screen buffered
    QRadioButton* Option1;  // TSENG
    QRadioButton* Option2;  // Paradise
    QRadioButton* Option3;  // S3
    QRadioButton* Option15; // red/blue 3D
    QComboBox* cmbBoxSetupVesa;

    // The video option of a ScreenMode code and the other way round.
    QRadioButton* videoOption(int screenMode) const;
    std::optional<int> selectedScreenMode() const;
    QRadioButton* controllerOption(int controllerType) const;
    std::optional<int> selectedControllerType() const;

    void Option14_Click();
    // Copies a chosen configuration file over the game's DUKE3D.CFG and reads it.
    void Command9_Click();
    // Writes the current configuration to a chosen file.
    void Command8_Click();
    void Command4_Click();
    void Command5_Click();

  protected:
    core::Program& m_program;
};

} // namespace setupfile
