#pragma once

#include "setupfile/game_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

namespace core {
class Program;
}

namespace setupfile {

// The "General Game Settings" tab of the Launch page: sounds, other game settings and the
// player macros.
class GameSettingsTab : public QWidget {
    Q_OBJECT
  public:
    explicit GameSettingsTab(core::Program& program, QWidget* parent = nullptr);

    // What a launch takes from this tab, as the controls stand.
    LaunchGameSettings launchSettings() const;

    QGroupBox* Frame5; // "Sounds"
    QCheckBox* chkBoxMusic;
    QCheckBox* chkBoxSounds;
    QCheckBox* chkboxDukeTalk;
    QCheckBox* chkboxAmbientSounds;
    QCheckBox* MIDIusermap;

    QGroupBox* Frame11; // "Other Game Settings"
    QCheckBox* chkCross;
    QCheckBox* RunMode;
    QCheckBox* TiltingMode;
    QCheckBox* Check1; // detail
    QCheckBox* Check2; // messages
    QCheckBox* Check3; // shadows
    QCheckBox* chkBoxFake;
    QComboBox* cmbBoxFake; // fake players: "2" .. "8"
    QLabel* screenSizeLabel;
    QSlider* Slider1; // screen size, 0..16
    QLabel* gammaLabel;
    QSlider* Slider2; // gamma correction, 0..14
    QLabel* executionsLabel;
    QLineEdit* Text8; // number of game runs, as the file counts them

    QGroupBox* Frame15; // "Player Macros (Shift - F1 to F10)"
    QListWidget* List1;
    QLineEdit* Text1;
    QPushButton* Command6; // "Replace the Selected Macro"

    // Puts Text1's text in place of the selected macro and empties Text1.
    void Command6_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    core::Program& m_program;
};

// A check box's state as the setup file holds it: 0 clear, 1 ticked, 2 greyed.
int checkState(const QCheckBox* box);
void setCheckState(QCheckBox* box, int state);

} // namespace setupfile
