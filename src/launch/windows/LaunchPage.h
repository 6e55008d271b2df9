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
    // Level play list editor of Frame2 (levels_demos_tab.cpp): per level of the shown
    // episode its name, its map's file name (a drop target) and the map icon when used.
    std::array<QLabel*, 11> Label5{};
    std::array<QLineEdit*, 11> levellisttext{};
    std::array<QLabel*, 11> Image1{};
    QPushButton* Command7 = nullptr; // "&Clear All"

    // Shows the slots of the episode selected in episodlist.
    void updatelevellist();
    // episodlist's selection handling (also when code sets it).
    void SelectPlayListEpisode();
    // A map dropped on slot `level` of the shown episode; nothing without an episode.
    void dropMapOnSlot(int level, const QString& folder, const QString& file);
    // Double click on a slot's text box: the slot of the shown episode is emptied.
    void clearPlayListSlot(int level);
    // "&Clear All": every slot of the three episodes is emptied.
    void clearAllPlayList();

    // Ticking "Play from Level List" clears the same panel's user-map box.
    void TogglePlayListSP();
    void TogglePlayListDM();

protected:
    void buildLevelPlayList();

    core::Program& m_program;
};

} // namespace launch
