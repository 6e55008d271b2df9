#pragma once

#include "maps/windows/map_menus.h"
#include "platform/gui/list_boxes.h"
#include "setupfile/game_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>
#include <array>
#include <functional>

class QAction;
class QMenu;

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

    // --- single-player panel (LaunchPage.cpp) ---
    QGroupBox* Frame3;  // "Parameters"
    QGroupBox* Frame17; // "Launch Settings"
    QCheckBox* chkBoxWarp;
    QComboBox* cmbEpisodesp; // warp episode
    QComboBox* cmbLevelsp;   // warp level
    QCheckBox* chkboxLoadRTSsp;
    QCheckBox* chkboxloadCONcgpsp;
    QLineEdit* TextUserMap;
    QLineEdit* TextRTS;
    QLineEdit* TextCON;
    QTabWidget* SSTab3; // single-player choosers

    // "Launch": records the kind of launch and shows the run window.
    void cmdButtonSPDefault_Click();

    // --- DukeMatch panel (LaunchPage.cpp) ---
    // "Launch": records the kind of launch and shows the DukeMatch run window.
    void Command3_Click();
    // "Setup Networking": shows the connection window, modeless.
    void Command2_Click();
    // The player name DUKE3D.CFG holds: chosen in Combo2 when listed, typed in otherwise.
    void showPlayerName(const QString& name);
    // The single-player or DukeMatch RTS chooser with its "Load RTS" box.
    setupfile::RtsChoice rtsChoice(bool singlePlayer) const;
    QGroupBox* Frame8; // "Player Configuration"
    QGroupBox* Frame7; // "Launch Settings"
    QCheckBox* chkboxLoadRTSdm;
    QCheckBox* chkboxloadconcgpdm;
    QLineEdit* dmMapText;
    QLineEdit* dmRTSText;
    QLineEdit* dmCONText;
    QTabWidget* SSTab1; // DukeMatch choosers

    // --- file choosers (launch_choosers.cpp) ---
    // The map lists are pairs: element 0 is the single-player map chooser, element 1 the
    // source list of the level play list; they share their handlers.
    std::array<platform::DriveListBox*, 2> DrvListMAPsp;
    std::array<platform::DirListBox*, 2> DirListMAPsp;
    std::array<platform::FileListBox*, 2> FileListMAPsp;
    platform::DriveListBox* DrvListRTSsp;
    platform::DirListBox* dirListRTSsp;
    platform::FileListBox* filelistRTSsp;
    platform::DriveListBox* drvlistCONcgpsp;
    platform::DirListBox* dirlistCONcgpsp;
    platform::FileListBox* FilelistCONcgpsp;
    platform::DriveListBox* DrvListMAPdm;
    platform::DirListBox* DirListMapDM;
    platform::FileListBox* FileListMAPdm;
    platform::DriveListBox* DrvListRTSdm;
    platform::DirListBox* DirListRTSdm;
    platform::FileListBox* FileListRTSdm;
    platform::DriveListBox* DrvlistCONcgpdm;
    platform::DirListBox* DirlistCONcgpdm;
    platform::FileListBox* FilelistCONcgpdm;
    std::array<QPushButton*, 6> Command15; // "&Refresh Lists" of each chooser

    // Context menus, opened at the mouse over a file list with a selection.
    QMenu* popupRTSsp;
    QAction* mnuMoveRTSsp;
    QAction* mnuDeleteRTSsp;
    QMenu* popupRTSdm;
    QAction* popupMoveRTSdm;
    QAction* popupDeleteRTSdm;
    QMenu* PopupCONsp;
    QAction* popupmoveconsp;
    QAction* popupdeleteconsp;
    QAction* popupexportconsp;
    QMenu* PopupCONdm;
    QAction* popupmovecondm;
    QAction* POPUPDELETECONDM;
    QAction* popupexportcondm;
    // The map menus: popupmapsp works on FileListMAPsp(PopupMapListIndex).
    QMenu* popupmapsp;
    QAction* popupMoveMapsp;
    QAction* popupDeleteMapsp;
    QAction* mnurefeshsp;
    QAction* sep21;
    QAction* mnuAssociate1;
    QAction* popupEditMapsp;
    QAction* mnuquicklaunch1;
    QAction* popupViewTextInfoMapsp;
    QAction* popupStatisticsMapsp;
    QAction* popupasssepsp;
    QAction* popupmidisp; // the music submenu
    QAction* popupplaymidisp;
    QAction* popupremovemidisp;
    QMenu* popupMapdm;
    QAction* popupMoveMapdm;
    QAction* popupDeletemapdm;
    QAction* mnurefreshdm;
    QAction* sep3;
    QAction* mnuAssociate2;
    QAction* popupEditMapdm;
    QAction* mnuquicklaunch3;
    QAction* popupViewTextInfoMapdm;
    QAction* popupStatisticsMapdm;
    QAction* popupasssepdm;
    QAction* popupmididm; // the music submenu
    QAction* popupplaymididm;
    QAction* popupremovemididm;
    // The same items as the map commands see them.
    maps::MapMenu mapMenuSP;
    maps::MapMenu mapMenuDM;
    // How a context menu is opened at a screen position; tests replace it.
    std::function<void(QMenu&, const QPoint&)> openMenu;

    // The chooser chain: drive list → folder list → file list → text box → load check box.
    void ChangeMapDriveSP(int index);
    void ChangeRtsDriveSP();
    void ChangeConDriveSP();
    void ChangeMapDriveDM();
    void ChangeRtsDriveDM();
    void ChangeConDriveDM();
    void FollowMapFolderSP(int index);
    void FollowRtsFolderSP();
    void FollowConFolderSP();
    void FollowMapFolderDM();
    void FollowRtsFolderDM();
    void FollowConFolderDM();
    void ShowSelectedMapSP(int index);
    // Double click on the chosen user map: its music (NAME.MID beside it) plays.
    void TextUserMap_DblClick();
    void ShowSelectedRtsSP();
    void ShowSelectedConGroupSP();
    void ShowSelectedMapDM();
    void ShowSelectedRtsDM();
    void ShowSelectedConGroupDM();
    void UpdateLoadUserMapSP();
    void UpdateLoadRtsSP();
    void UpdateLoadConGroupSP();
    void UpdateLoadUserMapDM();
    void UpdateLoadRtsDM();
    void UpdateLoadConGroupDM();

    // Context-menu commands.
    void MoveRts(platform::FileListBox* list);
    void DeleteRts(platform::FileListBox* list);
    void MoveConGroup(platform::FileListBox* list);
    void DeleteConGroup(platform::FileListBox* list);

  protected:
    void buildSinglePlayerPanel();
    void buildDukeMatchPanel();
    void buildChoosers();
    void buildContextMenus();
    void connectChoosers();
    void connectCheckBoxes();
    void connectPlayerNames();
    void connectDukeMatchButtons(); // dukematch_buttons.cpp
    bool eventFilter(QObject* watched, QEvent* event) override;
    void buildLevelPlayList();

    core::Program& m_program;
};

} // namespace launch
