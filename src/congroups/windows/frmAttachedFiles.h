#pragma once

#include "congroups/attachments.h"
#include "platform/gui/list_boxes.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace core {
class Program;
}

namespace congroups {

// "Attached Sound/Music Files": the open group's attachments by kind, their removal, the
// game's sound names for reference, and the assignment of an attached music file to one of
// the game's music slots in the group's user script. "&Ok" only hides it; closed through its
// title bar it is discarded, forgetting its last assignment.
class frmAttachedFiles : public QDialog {
    Q_OBJECT
  public:
    explicit frmAttachedFiles(core::Program& program);

    platform::FileListBox* File1;  // art
    platform::FileListBox* File3;  // sounds
    platform::FileListBox* File2;  // music
    std::array<QLabel*, 2> Label2; // 0 music, 1 art
    QLabel* Label3;                // sounds
    QComboBox* Combo3;             // the game's sound names
    QComboBox* Combo2;             // the game's music slots
    QPushButton* Command2;         // "&Remove Selected Attachments"
    QPushButton* Command1;         // "&Ok"

    // File2's tag: the entry the slot assigned last had before, as the script wrote it
    // (empty: none yet).
    QString File2Tag;

    // Points the lists at the attachment folder and shows the window modally, without
    // blocking the caller.
    void showFor(const QString& folder);

    void Combo2_Click(); // a music slot chosen
    void Command2_Click();
    void Command1_Click();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    // The range of the editor's user script becomes with, as typed there.
    void replaceUserText(const TextRange& range, const QString& with);
    // The slot assigned last (0: none).
    int m_assignedSlot = 0;

    // The editor lists the attached names again once the window is gone.
    void closed();

    core::Program& m_program;
};

} // namespace congroups
