#pragma once

#include "core/file_move.h"
#include "platform/gui/list_boxes.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace core {

class Program;

// "Move": moves a file and every file sharing its base name (a map with its description,
// music and tiles; an RTS file) to a folder the user picks.
class BrenvaMovefrm : public QDialog {
    Q_OBJECT
  public:
    explicit BrenvaMovefrm(Program& program);

    // Set by the caller before showing the dialog.
    QString frompath;     // folder holding the file
    QString topath;       // folder the dialog opens at; the chosen folder after Ok
    QString fromfilename; // the file, with its three-letter extension
    QString tofilename;   // the same name; the move does not use it
    // Further files of frompath to move with it, and a folder of frompath that goes along
    // whole (a CON group's four CON files and its attachment folder).
    QStringList alsoMove;
    QString alsoMoveFolder;

    QLabel* label1;
    platform::DriveListBox* Drive1;
    platform::DirListBox* Dir1;
    QLineEdit* Text1;
    QPushButton* Command1; // "&New folder"
    QPushButton* Command3; // "&Ok"
    QPushButton* Command2; // "&Cancel"

    // Shown modally without blocking the caller; activation points the lists at topath.
    void showModal();
    // Sets the fields above for moving fileName (and what goes along) out of fromFolder,
    // with the dialog opening at toFolder, and shows the dialog.
    void showFor(const QString& fromFolder, const QString& toFolder, const QString& fileName,
                 const QStringList& alsoMoveFiles = {}, const QString& alsoMoveFolderName = {});
    void Form_Activate();
    void Command1_Click();
    void Command3_Click();
    void Command2_Click();
    // Moves the file, its namesakes and the extras from frompath to topath. The first
    // failure ends the move; what moved stays moved and a file that was not copied stays.
    // Ok tells the user what was not moved.
    MoveOutcome movefiles();

  private:
    Program& m_program;
};

} // namespace core
