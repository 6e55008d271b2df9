#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "launch/commit_dat.h"

namespace core {
class Program;
}

namespace launch {

// "Network Setup": the DukeMatch connection choices.
class Networkfrm : public QDialog {
    Q_OBJECT
  public:
    // Takes the connection settings read before the window existed.
    void whenBuilt();
    explicit Networkfrm(core::Program& program);

    static inline const QString kTitle = QStringLiteral("Network Setup");

    QTabWidget* DukeMatchtabs;
    // The three "Enabled" buttons form one group: one connection kind at a time.
    QButtonGroup* connectionKind;
    // Network Connection
    QRadioButton* NetworkConnect;
    QLabel* Label13;
    QComboBox* networknumplay;
    QLabel* Label22;
    QComboBox* networkvector;
    QLabel* Label2;
    QLineEdit* netsocketnum;
    // Serial Connection
    QRadioButton* SerialConnect;
    QLabel* Label23;
    QComboBox* SerialCOM;
    QLabel* Label5;
    QComboBox* SerialIRQ;
    QLabel* Label6;
    QComboBox* SerialAddress;
    QLabel* Label14;
    QComboBox* SerialSpeed;
    // Modem Setup
    QRadioButton* ModemConnect;
    QComboBox* modemlist;
    QLabel* Label8;
    QComboBox* ModemCOM;
    QLabel* Label9;
    QComboBox* ModemIRQ;
    QLabel* Label12;
    QComboBox* ModemAddress;
    QLabel* Label15;
    QComboBox* ModemSpeed;
    QLabel* Label18;
    QLineEdit* ModemInit;
    QLabel* Label19;
    QLineEdit* ModemHangup;
    // Modem
    QLineEdit* ModemPhone;
    QPushButton* Command1; // "Add to List"
    QListWidget* PhoneList;
    QPushButton* Command2; // "Delete from list"
    QGroupBox* Mode;
    QRadioButton* ModemDIal;
    QRadioButton* ModemWait;
    QRadioButton* ModemAlreadyConnected;

    QPushButton* Command3; // "&Finished"

    // The connection the controls describe, as COMMIT.DAT is written from it.
    ConnectionChoices choices() const;
    // Shows the modems read from the game folder's modem.pck; selects none.
    void showModemList();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    // Typed or pasted text that COMMIT.DAT cannot hold is refused with the reason; the box
    // keeps what it held.
    void refuseWhatCommitCannotHold(QLineEdit* box, const QString& field);
    void modemChosen(int index);
    void addPhoneNumber();
    void deletePhoneNumber();
    void hideAndCentre();

    core::Program& m_program;
};

} // namespace launch
