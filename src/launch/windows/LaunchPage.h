#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>
#include <array>

namespace core {
class Program;
}
namespace setupfile {
class GameSettingsTab;
}

namespace launch {

// The Launch page: single-player and DukeMatch panels, the game settings tab,
// the level play list and the demos.
class LaunchPage : public QWidget {
    Q_OBJECT
public:
    explicit LaunchPage(core::Program& program, QWidget* parent = nullptr);

    QTabWidget* SSTab2;

    // Single-player panel
    QWidget* singlePlayerTab;
    QLabel* Label3;
    QComboBox* cmbSkill;
    QLabel* Label4;
    QComboBox* cmbRespawn;
    QCheckBox* chkBoxMonsters;
    QCheckBox* chkboxR; // record demo
    QCheckBox* plylistsp;
    QCheckBox* chkboxUserMap;
    QCheckBox* modificationsp;
    QPushButton* cmdButtonSPDefault; // "Launch"

    // DukeMatch panel
    QWidget* dukeMatchTab;
    QLabel* Label1;
    QComboBox* Combo2; // player names
    QCheckBox* plylistdm;
    QCheckBox* Check5; // load user map
    QCheckBox* modificationdm;
    QPushButton* Command3; // "Launch"
    QPushButton* Command2; // "Setup Networking"

    // General Game Settings
    setupfile::GameSettingsTab* gameSettings;

    // Levels and Demos
    QWidget* levelsTab;
    QGroupBox* Frame2; // "Level Play List"
    QComboBox* episodlist;
    QGroupBox* Frame4; // "Demo's"
    std::array<QComboBox*, 3> Demolist;
    std::array<QLabel*, 3> Label7;

    // Ticking "Play from Level List" clears the same panel's user-map box.
    void TogglePlayListSP();
    void TogglePlayListDM();

protected:
    core::Program& m_program;
};

} // namespace launch
