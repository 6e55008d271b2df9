#pragma once

#include "setupfile/card_settings.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace core {
class Program;
}

namespace setupfile {

// The music card dialog: shows the music settings of the DUKE3D.CFG buffer each time it
// comes up; Set writes them back into the buffer (no file is written).
class MusicSetup : public QDialog {
    Q_OBJECT
  public:
    explicit MusicSetup(core::Program& program);

    QLabel* Label1;
    QComboBox* Combo1; // music card
    QLabel* Label2;
    QComboBox* Combo2;     // AWE emulation address
    QPushButton* Command3; // "Default" for Combo2
    QLabel* Label3;
    QComboBox* Combo3;     // MIDI port address
    QPushButton* Command4; // "Default" for Combo3
    QPushButton* Command2; // "&Set"
    QPushButton* Command1; // "&Cancel"

    void Form_Activate();
    void getmusicsettings();
    QString Getstrnoqfromline(const core::TextBuffer& buff, const QString& str) const;

    void Command2_Click();
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();

    MusicSettings settings() const;
    void showSettings(const MusicSettings& settings);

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
