#pragma once

#include "setupfile/card_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace core {
class Program;
}

namespace setupfile {

// The sound-effects card dialog: shows the card settings of the DUKE3D.CFG buffer each
// time it comes up; Set writes them back into the buffer (no file is written).
class SoundSetup : public QDialog {
    Q_OBJECT
  public:
    explicit SoundSetup(core::Program& program);

    QLabel* Label1;
    QComboBox* Combo1;     // sound card
    QComboBox* Combo2;     // base address
    QComboBox* Combo4;     // interrupt
    QComboBox* Combo3;     // 8-bit DMA channel
    QComboBox* Combo5;     // 16-bit DMA channel
    QGroupBox* Frame1;     // "Sampling Rate"
    QRadioButton* Option3; // 8 Khz
    QRadioButton* Option4; // 11 Khz
    QRadioButton* Option5; // 16 Khz
    QRadioButton* Option6; // 22 Khz
    QGroupBox* Frame2;     // "Mixing Bits"
    QRadioButton* Option1; // 8 Bits
    QRadioButton* Option2; // 16 Bits
    QGroupBox* Frame3;     // "Channels Select"
    QRadioButton* Option8; // Mono
    QRadioButton* Option7; // Stereo
    QCheckBox* Check1;     // "Reverse Channels"
    QLabel* Label2;
    QSlider* Slider1;      // voices to mix, 1..8
    QLineEdit* Text1;      // shows the slider's position
    QPushButton* Command2; // "&Set"
    QPushButton* Command1; // "&Cancel"

    // Every showing refills the controls from the buffer.
    void Form_Activate();
    void getsoundsettings();
    QString Getstrnoqfromline(const core::TextBuffer& buff, const QString& str) const;

    void Command2_Click();
    void Command1_Click();

    // The controls as settings, and back.
    SoundSettings settings() const;
    void showSettings(const SoundSettings& settings);

    // Closed through the title bar: the dialog is to be made afresh at its next opening.
    bool closedThroughTitleBar() const { return m_closedThroughTitleBar; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    core::Program& m_program;
    bool m_closedThroughTitleBar = false;
    // Lines the last reading could not show and the user has not chosen a value for since.
    KeptCardLines m_kept;
};

} // namespace setupfile
