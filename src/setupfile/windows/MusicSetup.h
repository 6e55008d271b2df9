#pragma once

#include "setupfile/card_settings.h"
#include "setupfile/windows/CardDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace setupfile {

// The music card dialog.
class MusicSetup : public CardDialogOf<MusicSettings, readMusicSettings, writeMusicSettings> {
    Q_OBJECT
  public:
    explicit MusicSetup(core::Program& program);

    QLabel* Label2;
    QComboBox* Combo2;     // AWE emulation address
    QPushButton* Command3; // "Default" for Combo2
    QLabel* Label3;
    QComboBox* Combo3;     // MIDI port address
    QPushButton* Command4; // "Default" for Combo3

    void Command3_Click();
    void Command4_Click();

    MusicSettings settings() const override;
    void showSettings(const MusicSettings& settings) override;
};

} // namespace setupfile
