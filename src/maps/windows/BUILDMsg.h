#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace core {
class Program;
}

namespace maps {

// "BUILD Message": takes a map through the map editor. The map is backed up into the Back
// folder and copied into the game folder, the editor starts there, and afterwards the user
// keeps the changes (the edited map goes back to its folder) or throws them away.
class BUILDMsg : public QDialog {
    Q_OBJECT
  public:
    explicit BUILDMsg(core::Program& program);

    // Set by the caller before showing the window.
    QString sourcepath;      // the map's folder
    QString destinationpath; // the game folder
    QString filename;        // the map's file name, NAME.MAP
    // Worked out when the window is shown.
    QString sourcefile;
    QString destinationfile;
    int CurrentMapListIndex = -1; // the Maps page list's selection when the editor started

    QLabel* Label1;
    QPushButton* Command1; // "&Save Changes"
    QPushButton* Command2; // "&Do NOT Save Changes"

    // Shown modally without blocking the caller; each showing runs the activation.
    void showModal();
    // Prepares the map's files and starts the editor without waiting for it.
    void Form_Activate();
    void Command1_Click();
    void Command2_Click();

    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void finish();
    // After the round trip: the game folder's own map of this name, kept aside, comes back.
    void giveBackGameFolderMap();
    // The message, with the window sized to it and centred again.
    void showMessage(const QString& text);

    core::Program& m_program;
};

// Takes the map fileName of folder through the editor: the window opens on it, with the game
// folder as the editor's folder. A new map is a name that does not exist yet in folder.
void LaunchBuild(core::Program& program, const QString& folder, const QString& fileName);

} // namespace maps
