#pragma once

#include "platform/gui/list_boxes.h"

#include <QPushButton>
#include <QWidget>

namespace core {
class Program;
}

namespace maps {

// The Maps page of the main window.
class MapsPage : public QWidget {
    Q_OBJECT
  public:
    explicit MapsPage(core::Program& program, QWidget* parent = nullptr);

    // The map organiser's drive, folder and file list ("*.MAP") and its refresh button.
    platform::DriveListBox* DrvListMAP;
    platform::DirListBox* DirListMAP;
    platform::FileListBox* FileListMap;
    QPushButton* Command15; // "&Refresh Lists", element 6 of the refresh buttons

    // The organiser's lists follow each other: drive, folder, files.
    void ChangeMapDrive();
    void FollowMapFolder();

  protected:
    core::Program& m_program;
};

} // namespace maps
