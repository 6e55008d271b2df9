#pragma once

#include "maps/windows/map_menus.h"
#include "platform/gui/list_boxes.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>

class QMenu;

namespace core {
class Program;
}

namespace maps {

// The Maps page of the main window: the user-map organiser.
class MapsPage : public QWidget {
    Q_OBJECT
  public:
    explicit MapsPage(core::Program& program, QWidget* parent = nullptr);

    QWidget* MapOrganizationPicture; // holds every control of the page

    // The organiser's drive, folder and file list ("*.MAP") and its refresh button.
    platform::DriveListBox* DrvListMAP;
    platform::DirListBox* DirListMAP;
    platform::FileListBox* FileListMap;
    QPushButton* Command15; // "&Refresh Lists", element 6 of the refresh buttons

    // The selected map's description.
    QPlainTextEdit* txtBoxMaptxt;
    QPushButton* Command16; // "Edit Description"
    QPushButton* Command18; // "Save Desc."
    QPushButton* Command17; // "Fresh Template"

    QPushButton* Command1;  // "Launch Build on the Selected Map"
    QPushButton* Command25; // "Start Build with &New Map"
    QPushButton* Command11; // "Quick Launch "

    // Statistics panel
    QGroupBox* Frame13;     // "Map Statistics"
    QPushButton* Command22; // "Statisitics"
    QPushButton* Command23; // " Extended Info."
    QWidget* picboxStats;
    QGroupBox* Frame14; // "File Info."
    QGroupBox* Frame12; // "Structure Info."
    std::array<QLabel*, 6> Label25;
    QLineEdit* Text2; // sectors
    QLineEdit* Text3; // walls
    QLineEdit* Text4; // sprites
    QLineEdit* Text5; // map name
    QLineEdit* Text6; // file date
    QLineEdit* Text7; // file size

    // The organiser list's context menu.
    QMenu* popupMap;
    QAction* popupMoveMap;
    QAction* popupDeletemap;
    QAction* mnurefresh;
    QAction* sep1;
    QAction* munAssociate3;
    QAction* popupEditMap;
    QAction* mnuquicklaunch;
    QAction* popupStatisticsMap;
    QAction* Popupasssep;
    QAction* popupmidi; // the music submenu
    QAction* popupPlaymidi;
    QAction* popupremoveass;
    MapMenu mapMenu; // the same items, as the map commands see them

    // How the map editor (BUILDMsg, on a map path that may not exist yet) and the music player
    // (MIDI, on NAME.MID beside the map, any letter case) are reached, and how a context menu
    // opens at a screen position; tests replace them.
    std::function<void(const QString& mapPath)> launchMapEditor;
    std::function<void(const QString& midiPath)> playMapMusic;
    std::function<void(QMenu&, const QPoint&)> openMenu;

    // The organiser's lists follow each other: drive, folder, files.
    void ChangeMapDrive();
    void FollowMapFolder();
    // The selected map's description into the description box.
    void ShowMapText();
    // The description and the statistics follow the list: another map chosen, or the map gone
    // from a list read again, takes away what was shown for the map before.
    void FollowMapList();
    void FileListMap_MouseUp(Qt::MouseButton button, const QPoint& globalPos);
    void FileListMap_KeyUp();
    void FileListMap_DblClick();

    void Command16_Click();
    void Command17_Click();
    void Command18_Click();
    void Command1_Click();
    void Command25_Click();
    void Command11_Click();
    void Command22_Click();
    void Command23_Click();

    // The statistics panel from the shared statistics record and the map file.
    void FillStatisticsPanel();
    // The map name turns blue when the selected map has music.
    void ColourMapName();

  protected:
    core::Program& m_program;

  private:
    void buildStatisticsPanel();
    void buildLayout();
    void connectControls();
    QString selectedMap() const;

    QString m_describedMap;  // the map whose description the box shows
    QString m_statisticsMap; // the map whose statistics the panel shows
};

} // namespace maps
