#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QWidget>

namespace core {
class Program;
}

namespace setupfile {

// The Setup page: video mode, controller and the setup dialogs.
class SetupPage : public QWidget {
    Q_OBJECT
public:
    explicit SetupPage(core::Program& program, QWidget* parent = nullptr);

    QGroupBox* Frame6; // "Video Modes"
    QRadioButton* Option13; // Standard 320 X 200
    QRadioButton* Option14; // VESA 2.0
    QRadioButton* Option4;  // screen buffered
    QRadioButton* Option1;  // TSENG
    QRadioButton* Option2;  // Paradise
    QRadioButton* Option3;  // S3
    QRadioButton* Option15; // red/blue 3D
    QComboBox* cmbBoxSetupVesa;

protected:
    core::Program& m_program;
};

} // namespace setupfile
