#pragma once

#include "platform/gui/list_boxes.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

namespace core {
class Program;
}

namespace congroups {

// "Export CON Group": copies a group's files and attachments into a folder the user picks,
// optionally with a batch file that starts the game with it. Its buttons only hide it, so
// it opens again where the user left it; closed through its title bar it is discarded.
class ExportConGrpFrm : public QDialog {
    Q_OBJECT
  public:
    explicit ExportConGrpFrm(core::Program& program);

    // Set by the caller before the window is shown.
    QString exportconpath; // the folder holding the group's files
    QString exportCONName; // the group's description file, N & ".CGP"

    platform::DriveListBox* Drive1;
    platform::DirListBox* Dir1;
    platform::FileListBox* File1; // the description files already in the target folder
    QCheckBox* Check1;            // also write the batch file
    QPushButton* Command3;        // "&Make Directory"
    QPushButton* Command2;        // "&Export"
    QPushButton* Command1;        // "&Cancel"

    // Copies the group and its attachments to topath and writes the batch file when asked.
    void exportCongroup(const QString& topath);

    // Shown modally without blocking the caller; the first showing opens at exportconpath.
    void showModal();
    void Command3_Click();
    void Command2_Click();
    void Command1_Click();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    // Copies one file; a missing source gets the "Missing File" box, any other failure a box
    // with its reason.
    void copyReported(const QString& source, const QString& destination);

    core::Program& m_program;
    bool m_placed = false;
};

// Shows the export window for the group whose description file is descriptionFile in folder.
void ShowExportConGroup(core::Program& program, const QString& folder,
                        const QString& descriptionFile, const QString& caption);

} // namespace congroups
