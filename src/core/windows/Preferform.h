#pragma once

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

class QCheckBox;

namespace core {

class Program;

// "Preferences": its controls are the live preferences that other windows read.
class Preferform : public QDialog {
    Q_OBJECT
  public:
    explicit Preferform(Program& program);

    QTabWidget* SSTab1;
    // General Options
    QGroupBox* Frame1;
    QRadioButton* Option1; // single player: DOS Virtual
    QRadioButton* Option2;
    QGroupBox* Frame2;
    QRadioButton* Option3; // DukeMatch: DOS Virtual
    QRadioButton* Option4;
    QGroupBox* Frame3;
    QRadioButton* Option5; // quick launch: DOS Virtual
    QRadioButton* Option6;
    QGroupBox* Frame4;
    QRadioButton* Option7; // map editor: DOS Virtual
    QRadioButton* Option8;
    QGroupBox* Frame5;
    QCheckBox* Check1; // automatic clean-up at start-up
    QCheckBox* Check2; // *.MAP
    QCheckBox* Check3; // *.CON
    QCheckBox* Check4; // *.RTS
    QCheckBox* Check7; // *.MID
    QCheckBox* Check8; // *.WAV, *.VOC
    QCheckBox* LoadDefault;
    QGroupBox* Frame7;
    QRadioButton* Option10; // buttons with icons
    QRadioButton* Option9;  // buttons with text
    QComboBox* Combo1;      // toolbar alignment
    QGroupBox* Frame9;
    QCheckBox* showerrormsg;
    // CON Editor Options
    QGroupBox* Frame6;
    QCheckBox* Check5; // play test on a user map
    QLineEdit* Text1;  // that map
    QPushButton* Command1;
    QCheckBox* Check6; // fake multiplayer
    QComboBox* cmbBoxFake;
    // Directories / Other
    QCheckBox* showsplash;
    QCheckBox* showEMmess;
    QGroupBox* Frame8;
    QLineEdit* Text6; // game folder
    QPushButton* Command7;
    QLineEdit* Text5; // maps
    QPushButton* Command4;
    QLineEdit* Text4; // CON files
    QPushButton* Command6;
    QLineEdit* Text3; // RTS files
    QPushButton* Command5;
    QLineEdit* Text2; // sessions
    QPushButton* Command3;

    QPushButton* Command2; // OK
    QPushButton* Cancel;

    // The play-test map path when the window was created or last shown.
    QString oldtext;

    // Each time the window is shown: launch modes and folders from the shared values.
    void Form_Activate();
    void Command2_Click(); // OK
    void Cancel_Click();
    void Command1_Click(); // "Select Map"
    // A "..." button: the folder picker for the box beside it.
    void pickFolder(QLineEdit* box);

    // The title-bar close and Escape act as Cancel: the window only hides.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // What every control showed when the window was last shown; Cancel puts it back, since
    // the rest of the program reads some of them (the check boxes) while the window is open.
    struct Shown {
        QList<std::pair<QAbstractButton*, bool>> checks;
        QList<std::pair<QComboBox*, int>> lists;
        QList<std::pair<QLineEdit*, QString>> texts;
    };
    Shown m_shown;
    void rememberShown();
    void restoreShown();
    void selectLaunchModes();
    // The main window's button bar follows the text-or-icons choice.
    void showButtonBarChoice(bool textButtons);
    // False, with a box naming the folder, when a launch could not hand the box's folder to
    // DOSBox (the game, map and RTS folders).
    bool fitsDosBox(const QLineEdit* box, const QString& folder);

    Program& m_program;
};

} // namespace core
