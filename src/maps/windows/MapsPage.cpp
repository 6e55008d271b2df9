#include "maps/windows/MapsPage.h"

#include "launch/windows/launch_lists.h"

#include <QGridLayout>

namespace maps {

MapsPage::MapsPage(core::Program& program, QWidget* parent) : QWidget(parent), m_program(program) {
    setObjectName(QStringLiteral("MapPicture"));
    DrvListMAP = new platform::DriveListBox(this);
    DrvListMAP->setObjectName(QStringLiteral("DrvListMAP"));
    DirListMAP = new platform::DirListBox(this);
    DirListMAP->setObjectName(QStringLiteral("DirListMAP"));
    FileListMap = new platform::FileListBox(this);
    FileListMap->setObjectName(QStringLiteral("FileListMap"));
    FileListMap->setPattern(QStringLiteral("*.MAP"));
    Command15 = new QPushButton(QStringLiteral("&Refresh Lists"), this);
    Command15->setObjectName(QStringLiteral("Command15(6)"));

    auto* g = new QGridLayout(this);
    g->addWidget(DrvListMAP, 0, 0);
    g->addWidget(DirListMAP, 1, 0);
    g->addWidget(FileListMap, 2, 0);
    g->addWidget(Command15, 3, 0);
    g->setColumnStretch(1, 1);

    connect(DrvListMAP, &platform::DriveListBox::Change, this, [this] { ChangeMapDrive(); });
    connect(DirListMAP, &platform::DirListBox::Change, this, [this] { FollowMapFolder(); });
    connect(Command15, &QPushButton::clicked, this, [this] { launch::RefreshAllLists(m_program); });
}

void MapsPage::ChangeMapDrive() {
    if (!DirListMAP->setPathToDrive(DrvListMAP->Drive()))
        DrvListMAP->setDrive(DirListMAP->Path());
}

void MapsPage::FollowMapFolder() {
    FileListMap->setPath(DirListMAP->Path());
}

} // namespace maps
