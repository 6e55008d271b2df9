#pragma once

#include "setupfile/card_settings.h"
#include "setupfile/windows/CardDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

namespace setupfile {

// The sound-effects card dialog.
class SoundSetup : public CardDialogOf<SoundSettings, readSoundSettings, writeSoundSettings> {
    Q_OBJECT
  public:
    explicit SoundSetup(core::Program& program);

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
    QSlider* Slider1; // voices to mix, 1..8
    QLineEdit* Text1; // shows the slider's position

    SoundSettings settings() const override;
    void showSettings(const SoundSettings& settings) override;
};

} // namespace setupfile
