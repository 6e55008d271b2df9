/*
 * Lets the player pick a map, an RTS file or a CON group, separately for single player and
 * DukeMatch. A drive change moves the folder list, the folder list hands its path to the file
 * list, and the selected file's name goes into a text box whose textChanged sets the matching load
 * check box. Of the single-player map lists, element 0 is the chooser and element 1 the source for
 * the play list. buildChoosers must run first, then buildContextMenus, then connectChoosers,
 * because the later ones copy widget and menu pointers the earlier ones create.
 */
#include "congroups/windows/ExportConGrpFrm.h"
#include "core/file_helpers.h"
#include "core/windows/BrenvaMovefrm.h"
#include "core/windows/Program.h"
#include "core/windows/ui_helpers.h"
#include "launch/con_group_install.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/launch_lists.h"
#include "maps/map_companions.h"
#include "maps/maps_state.h"
#include "maps/windows/MIDI.h"
#include "platform/dosfs.h"
#include "setupfile/windows/cfg_text_box.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>

// The Launch page's file choosers: their chain of change handlers, the load check boxes,
// the context menus and the player-name box.
namespace launch {

using core::named;
using platform::DirListBox;
using platform::DriveListBox;
using platform::FileListBox;
namespace dosfs = platform::dosfs;

namespace {

// Gives the elements of a control array distinct object names: "Command15" with index 3 becomes
// "Command15(3)".
QByteArray indexed(const char* name, int index) {
    return QByteArray(name) + '(' + QByteArray::number(index) + ')';
}

// A frame holding a drive list and a folder list above a file list, and a refresh button.
QGroupBox* chooserFrame(const QString& caption, DriveListBox* drive, DirListBox* dir,
                        FileListBox* files, QPushButton* refresh) {
    // The frame has no parent yet; it gets one when the caller adds it to a tab or a layout.
    // Adding the lists to its layout makes it their parent, so they are destroyed with it.
    auto* frame = new QGroupBox(caption);
    auto* l = new QVBoxLayout(frame);
    l->addWidget(drive);
    l->addWidget(dir, 1);
    l->addWidget(files, 1);
    if (refresh)
        l->addWidget(refresh);
    return frame;
}

// Choosers read their drives and folders through the program's shared listings.
template <class T>
T* list(platform::FolderListings& listings, const QByteArray& name, const QString& pattern = {}) {
    // Created without a parent, which chooserFrame supplies later. The pattern is used for file
    // lists alone, and the compile-time test keeps setPattern from being required of the drive and
    // folder lists.
    T* w = new T(nullptr, &listings);
    w->setObjectName(QString::fromLatin1(name));
    if constexpr (std::is_same_v<T, FileListBox>)
        w->setPattern(pattern);
    return w;
}

// A drive change moves the folder list; a drive that cannot be read puts the drive list back
// on the folder's drive, without a word.
void followDrive(DriveListBox* drive, DirListBox* dir) {
    // The folder list is asked first and keeps its path if it refuses. If it stands on C: and the
    // drive list is switched to an unreadable D:, the drive list goes back to C:, so the two agree
    // again.
    if (!dir->setPathToDrive(drive->Drive()))
        drive->setDrive(dir->Path());
}

void updateLoadBox(const QLineEdit* text, QCheckBox* box) {
    // The tick follows each change of the text and overrides what the user set: a new name enables
    // and ticks the box, an empty text disables and unticks it. QLineEdit sends textChanged only
    // when the text differs, so picking the same file again leaves a tick the user cleared as it
    // is.
    const bool chosen = !text->text().isEmpty();
    box->setEnabled(chosen);
    box->setChecked(chosen);
}

// A map with its music beside it shows in blue.
void colourMapName(QLineEdit* text, const QString& folder) {
    // Starts from the box's own palette so that only the text colour changes. Black is set
    // explicitly, because the previous map may have left the text blue.
    QPalette p = text->palette();
    p.setColor(QPalette::Text,
               maps::MapHasMusic(folder, text->text()) ? QColor(0, 0, 255) : QColor(0, 0, 0));
    text->setPalette(p);
}

} // namespace

void LaunchPage::buildChoosers() {
    struct Tab {
        QTabWidget* tabs;
        const char* tab;
        const char* frame;
        QWidget* chooser;
    };

    for (int i = 0; i < 2; ++i) {
        DrvListMAPsp[i] =
            list<DriveListBox>(m_program.folderListings(), indexed("DrvListMAPsp", i));
        DirListMAPsp[i] = list<DirListBox>(m_program.folderListings(), indexed("DirListMAPsp", i));
        FileListMAPsp[i] = list<FileListBox>(m_program.folderListings(),
                                             indexed("FileListMAPsp", i), QStringLiteral("*.MAP"));
    }
    DrvListRTSsp = list<DriveListBox>(m_program.folderListings(), "DrvListRTSsp");
    dirListRTSsp = list<DirListBox>(m_program.folderListings(), "dirListRTSsp");
    filelistRTSsp =
        list<FileListBox>(m_program.folderListings(), "filelistRTSsp", QStringLiteral("*.RTS"));
    drvlistCONcgpsp = list<DriveListBox>(m_program.folderListings(), "drvlistCONcgpsp");
    dirlistCONcgpsp = list<DirListBox>(m_program.folderListings(), "dirlistCONcgpsp");
    FilelistCONcgpsp =
        list<FileListBox>(m_program.folderListings(), "FilelistCONcgpsp", QStringLiteral("*.CGP"));
    DrvListMAPdm = list<DriveListBox>(m_program.folderListings(), "DrvListMAPdm");
    DirListMapDM = list<DirListBox>(m_program.folderListings(), "DirListMapDM");
    FileListMAPdm =
        list<FileListBox>(m_program.folderListings(), "FileListMAPdm", QStringLiteral("*.MAP"));
    DrvListRTSdm = list<DriveListBox>(m_program.folderListings(), "DrvListRTSdm");
    DirListRTSdm = list<DirListBox>(m_program.folderListings(), "DirListRTSdm");
    FileListRTSdm =
        list<FileListBox>(m_program.folderListings(), "FileListRTSdm", QStringLiteral("*.RTS"));
    DrvlistCONcgpdm = list<DriveListBox>(m_program.folderListings(), "DrvlistCONcgpdm");
    DirlistCONcgpdm = list<DirListBox>(m_program.folderListings(), "DirlistCONcgpdm");
    FilelistCONcgpdm =
        list<FileListBox>(m_program.folderListings(), "FilelistCONcgpdm", QStringLiteral("*.CGP"));
    for (int k = 0; k < 6; ++k) {
        Command15[k] = new QPushButton(QStringLiteral("&Refresh Lists"));
        Command15[k]->setObjectName(QString::fromLatin1(indexed("Command15", k)));
    }

    // This table is filled after all the lists and refresh buttons exist, since chooserFrame puts
    // the pointers into layouts at once. The order of its rows is the order in which the tabs
    // appear.
    const Tab tabs[] = {
        {SSTab3, "User Map", "User Map (*.MAP)",
         chooserFrame(QString(), DrvListMAPsp[0], DirListMAPsp[0], FileListMAPsp[0], Command15[0])},
        {SSTab3, "RTS File", "RTS Files (*.RTS)",
         chooserFrame(QString(), DrvListRTSsp, dirListRTSsp, filelistRTSsp, Command15[1])},
        {SSTab3, "CON Group", "Con Group (*.CGP)",
         chooserFrame(QString(), drvlistCONcgpsp, dirlistCONcgpsp, FilelistCONcgpsp, Command15[2])},
        {SSTab1, "User Map", "User Map (*.MAP)",
         chooserFrame(QString(), DrvListMAPdm, DirListMapDM, FileListMAPdm, Command15[3])},
        {SSTab1, "RTS File", "RTS File (*.RTS)",
         chooserFrame(QString(), DrvListRTSdm, DirListRTSdm, FileListRTSdm, Command15[4])},
        {SSTab1, "CON Group", "CON Groups (*.CGP)",
         chooserFrame(QString(), DrvlistCONcgpdm, DirlistCONcgpdm, FilelistCONcgpdm, Command15[5])},
    };
    for (const Tab& t : tabs) {
        // The cast holds because each chooser in the table comes from chooserFrame, which returns
        // a QGroupBox. Any other widget put in the table would break it.
        static_cast<QGroupBox*>(t.chooser)->setTitle(QLatin1String(t.frame));
        t.tabs->addTab(t.chooser, QLatin1String(t.tab));
    }

    // The level play list's source of maps to drag.
    if (auto* box = qobject_cast<QVBoxLayout*>(Frame2->layout()))
        box->addWidget(chooserFrame(QStringLiteral("User Maps (*.MAP)"), DrvListMAPsp[1],
                                    DirListMAPsp[1], FileListMAPsp[1], nullptr));

    // The load boxes are enabled only by a chosen file.
    for (QCheckBox* box : {chkboxUserMap, chkboxLoadRTSsp, chkboxloadCONcgpsp, Check5,
                           chkboxLoadRTSdm, chkboxloadconcgpdm})
        box->setEnabled(false);
}

void LaunchPage::buildContextMenus() {
    // Menus belong to the page and actions to their menu, so both are destroyed with the page and
    // need no clean-up of their own.
    auto menu = [this](const char* name) {
        auto* m = new QMenu(this);
        m->setObjectName(QLatin1String(name));
        return m;
    };
    auto item = [](QMenu* m, const char* name, const char* caption) {
        QAction* a = m->addAction(QLatin1String(caption));
        a->setObjectName(QLatin1String(name));
        return a;
    };
    popupRTSsp = menu("popupRTSsp");
    mnuMoveRTSsp = item(popupRTSsp, "mnuMoveRTSsp", "&Move RTS");
    mnuDeleteRTSsp = item(popupRTSsp, "mnuDeleteRTSsp", "&Delete RTS");
    popupRTSdm = menu("popupRTSdm");
    popupMoveRTSdm = item(popupRTSdm, "popupMoveRTSdm", "&Move RTS");
    popupDeleteRTSdm = item(popupRTSdm, "popupDeleteRTSdm", "&Delete RTS");
    PopupCONsp = menu("PopupCONsp");
    popupmoveconsp = item(PopupCONsp, "popupmoveconsp", "&Move CON Group");
    popupdeleteconsp = item(PopupCONsp, "popupdeleteconsp", "&Delete CON Group");
    popupexportconsp = item(PopupCONsp, "popupexportconsp", "&Export CON Group");
    PopupCONdm = menu("PopupCONdm");
    popupmovecondm = item(PopupCONdm, "popupmovecondm", "&Move CON Group");
    POPUPDELETECONDM = item(PopupCONdm, "POPUPDELETECONDM", "&Delete CON Group");
    popupexportcondm = item(PopupCONdm, "popupexportcondm", "&Export CON Group");

    popupmapsp = menu("popupmapsp");
    // The members assigned below are further names for the actions held in mapMenuSP, not copies,
    // so enabling or hiding one through either name affects the same menu entry.
    mapMenuSP = maps::BuildMapMenu(popupmapsp, maps::MapMenuKind::SinglePlayer);
    popupMoveMapsp = mapMenuSP.move;
    popupDeleteMapsp = mapMenuSP.remove;
    mnurefeshsp = mapMenuSP.refresh;
    sep21 = mapMenuSP.separator;
    mnuAssociate1 = mapMenuSP.associate;
    popupEditMapsp = mapMenuSP.edit;
    mnuquicklaunch1 = mapMenuSP.quickLaunch;
    popupViewTextInfoMapsp = mapMenuSP.viewText;
    popupStatisticsMapsp = mapMenuSP.statistics;
    popupasssepsp = mapMenuSP.musicSeparator;
    popupmidisp = mapMenuSP.music;
    popupplaymidisp = mapMenuSP.play;
    popupremovemidisp = mapMenuSP.removeMusic;
    popupMapdm = menu("popupMapdm");
    mapMenuDM = maps::BuildMapMenu(popupMapdm, maps::MapMenuKind::DukeMatch);
    popupMoveMapdm = mapMenuDM.move;
    popupDeletemapdm = mapMenuDM.remove;
    mnurefreshdm = mapMenuDM.refresh;
    sep3 = mapMenuDM.separator;
    mnuAssociate2 = mapMenuDM.associate;
    popupEditMapdm = mapMenuDM.edit;
    mnuquicklaunch3 = mapMenuDM.quickLaunch;
    popupViewTextInfoMapdm = mapMenuDM.viewText;
    popupStatisticsMapdm = mapMenuDM.statistics;
    popupasssepdm = mapMenuDM.musicSeparator;
    popupmididm = mapMenuDM.music;
    popupplaymididm = mapMenuDM.play;
    popupremovemididm = mapMenuDM.removeMusic;
    // The single-player menu works on the list that opened it.
    maps::ConnectMapMenu(m_program, mapMenuSP, maps::MapMenuKind::SinglePlayer, [this] {
        // The index is read when this is called, not when it is connected. It is therefore the
        // list of the latest right-click, which the MouseUp handler stores before it opens the
        // menu.
        return FileListMAPsp[m_program.share<maps::MapsState>().PopupMapListIndex];
    });
    maps::ConnectMapMenu(m_program, mapMenuDM, maps::MapMenuKind::DukeMatch,
                         [this] { return FileListMAPdm; });

    // exec returns only when the menu has closed and the chosen command has run. Code after an
    // openMenu call therefore sees the lists as the command left them.
    openMenu = [](QMenu& m, const QPoint& at) { m.exec(at); };

    connect(mnuMoveRTSsp, &QAction::triggered, this, [this] { MoveRts(filelistRTSsp); });
    connect(mnuDeleteRTSsp, &QAction::triggered, this, [this] { DeleteRts(filelistRTSsp); });
    connect(popupMoveRTSdm, &QAction::triggered, this, [this] { MoveRts(FileListRTSdm); });
    connect(popupDeleteRTSdm, &QAction::triggered, this, [this] { DeleteRts(FileListRTSdm); });
    connect(popupmoveconsp, &QAction::triggered, this, [this] { MoveConGroup(FilelistCONcgpsp); });
    connect(popupdeleteconsp, &QAction::triggered, this,
            [this] { DeleteConGroup(FilelistCONcgpsp); });
    connect(popupmovecondm, &QAction::triggered, this, [this] { MoveConGroup(FilelistCONcgpdm); });
    connect(POPUPDELETECONDM, &QAction::triggered, this,
            [this] { DeleteConGroup(FilelistCONcgpdm); });
    // The group is exported from the folder the chooser shows, where its files are.
    for (const auto& [action, files] : {std::pair{popupexportconsp, FilelistCONcgpsp},
                                        std::pair{popupexportcondm, FilelistCONcgpdm}})
        connect(action, &QAction::triggered, this, [this, files = files] {
            // The name and path are read when the command is chosen. The list pointer itself is
            // copied into the handler here, which is why the choosers must already exist when the
            // menus are built.
            const QString name = files->FileName();
            if (!name.isEmpty())
                congroups::ShowExportConGroup(m_program, files->Path(), name,
                                              QStringLiteral("Export CON Group - ") + name);
        });
}

void LaunchPage::connectChoosers() {
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value, so each handler keeps working on its own pair of lists
        // after the loop has ended.
        connect(DrvListMAPsp[i], &DriveListBox::Change, this, [this, i] { ChangeMapDriveSP(i); });
        connect(DirListMAPsp[i], &DirListBox::Change, this, [this, i] { FollowMapFolderSP(i); });
        connect(FileListMAPsp[i], &FileListBox::PathChange, this,
                [this, i] { ShowSelectedMapSP(i); });
        // Either element shows the single-player chooser's map.
        connect(FileListMAPsp[i], &FileListBox::KeyUp, this,
                [this] { TextUserMap->setText(FileListMAPsp[0]->FileName()); });
        connect(FileListMAPsp[i], &FileListBox::MouseUp, this,
                [this, i](Qt::MouseButton button, const QPoint& at) {
                    if (button == Qt::RightButton && FileListMAPsp[i]->ListIndex() >= 0) {
                        // Both steps come before the menu opens: its commands find their list
                        // through this index, and its music entries have to match the selected map
                        // while the menu is on view.
                        m_program.share<maps::MapsState>().PopupMapListIndex = i;
                        maps::PrepareMapMenuMusic(mapMenuSP, FileListMAPsp[i]);
                        openMenu(*popupmapsp, at);
                    }
                    // A release in either list ends here, but the text box is written only when
                    // the chooser has a selection. A click in the play list's source thus never
                    // puts that list's map into the box.
                    if (FileListMAPsp[0]->ListIndex() >= 0)
                        TextUserMap->setText(FileListMAPsp[0]->FileName());
                    // A refused drag of the play list's source may have changed its pointer.
                    FileListMAPsp[1]->unsetCursor();
                    FileListMAPsp[1]->viewport()->unsetCursor();
                });
    }
    connect(DrvListRTSsp, &DriveListBox::Change, this, [this] { ChangeRtsDriveSP(); });
    connect(drvlistCONcgpsp, &DriveListBox::Change, this, [this] { ChangeConDriveSP(); });
    connect(DrvListMAPdm, &DriveListBox::Change, this, [this] { ChangeMapDriveDM(); });
    connect(DrvListRTSdm, &DriveListBox::Change, this, [this] { ChangeRtsDriveDM(); });
    connect(DrvlistCONcgpdm, &DriveListBox::Change, this, [this] { ChangeConDriveDM(); });
    connect(dirListRTSsp, &DirListBox::Change, this, [this] { FollowRtsFolderSP(); });
    connect(dirlistCONcgpsp, &DirListBox::Change, this, [this] { FollowConFolderSP(); });
    connect(DirListMapDM, &DirListBox::Change, this, [this] { FollowMapFolderDM(); });
    connect(DirListRTSdm, &DirListBox::Change, this, [this] { FollowRtsFolderDM(); });
    connect(DirlistCONcgpdm, &DirListBox::Change, this, [this] { FollowConFolderDM(); });
    connect(filelistRTSsp, &FileListBox::PathChange, this, [this] { ShowSelectedRtsSP(); });
    connect(FilelistCONcgpsp, &FileListBox::PathChange, this, [this] { ShowSelectedConGroupSP(); });
    connect(FileListMAPdm, &FileListBox::PathChange, this, [this] { ShowSelectedMapDM(); });
    connect(FileListRTSdm, &FileListBox::PathChange, this, [this] { ShowSelectedRtsDM(); });
    connect(FilelistCONcgpdm, &FileListBox::PathChange, this, [this] { ShowSelectedConGroupDM(); });

    // A key released in a file list shows its selection (not in the DukeMatch CON group list).
    const std::pair<FileListBox*, QLineEdit*> keyLists[] = {{filelistRTSsp, TextRTS},
                                                            {FilelistCONcgpsp, TextCON},
                                                            {FileListMAPdm, dmMapText},
                                                            {FileListRTSdm, dmRTSText}};
    // The handlers outlive this array and the loop's bindings, so they take copies of the two
    // pointers. The renamed captures are there because structured bindings can't be captured by
    // plain name before C++20.
    for (const auto& [files, text] : keyLists)
        connect(files, &FileListBox::KeyUp, this,
                [files = files, text = text] { text->setText(files->FileName()); });

    // RTS lists open their menu first, CON group lists show the selection first.
    const std::tuple<FileListBox*, QLineEdit*, QMenu*> rtsLists[] = {
        {filelistRTSsp, TextRTS, popupRTSsp}, {FileListRTSdm, dmRTSText, popupRTSdm}};
    for (const auto& [files, text, menu] : rtsLists)
        connect(
            files, &FileListBox::MouseUp, this,
            [this, files = files, text = text, menu = menu](Qt::MouseButton b, const QPoint& at) {
                if (b == Qt::RightButton && files->ListIndex() >= 0)
                    openMenu(*menu, at);
                // Read after the menu has closed, so if a command such as Delete changed the
                // selection, the box shows the new state.
                text->setText(files->FileName());
            });
    const std::tuple<FileListBox*, QLineEdit*, QMenu*> conLists[] = {
        {FilelistCONcgpsp, TextCON, PopupCONsp}, {FilelistCONcgpdm, dmCONText, PopupCONdm}};
    for (const auto& [files, text, menu] : conLists)
        connect(
            files, &FileListBox::MouseUp, this,
            [this, files = files, text = text, menu = menu](Qt::MouseButton b, const QPoint& at) {
                // Set before the menu opens, so the box already names the group the commands will
                // work on. The text change also ticks the load box, even when the menu is then
                // dismissed.
                text->setText(files->FileName());
                if (b == Qt::RightButton && files->ListIndex() >= 0)
                    openMenu(*menu, at);
            });
    connect(FileListMAPdm, &FileListBox::MouseUp, this,
            [this](Qt::MouseButton b, const QPoint& at) {
                if (b == Qt::RightButton && FileListMAPdm->ListIndex() >= 0) {
                    // There is one DukeMatch map list, so no index has to be stored before the
                    // menu opens.
                    maps::PrepareMapMenuMusic(mapMenuDM, FileListMAPdm);
                    openMenu(*popupMapdm, at);
                }
                dmMapText->setText(FileListMAPdm->FileName());
            });

    // The load boxes hang on the text and not on the lists, so a name set by key, mouse or folder
    // change reaches them by the same path.
    connect(TextUserMap, &QLineEdit::textChanged, this, [this] { UpdateLoadUserMapSP(); });
    connect(TextRTS, &QLineEdit::textChanged, this, [this] { UpdateLoadRtsSP(); });
    connect(TextCON, &QLineEdit::textChanged, this, [this] { UpdateLoadConGroupSP(); });
    connect(dmMapText, &QLineEdit::textChanged, this, [this] { UpdateLoadUserMapDM(); });
    connect(dmRTSText, &QLineEdit::textChanged, this, [this] { UpdateLoadRtsDM(); });
    connect(dmCONText, &QLineEdit::textChanged, this, [this] { UpdateLoadConGroupDM(); });

    // Any of the six buttons refreshes all the lists, not just those in its own frame.
    for (QPushButton* refresh : Command15)
        connect(refresh, &QPushButton::clicked, this, [this] { RefreshAllLists(m_program); });
}

void LaunchPage::connectCheckBoxes() {
    // Runs the effect when a box becomes ticked and does nothing when it is cleared. chkboxUserMap
    // and chkBoxWarp can therefore clear each other without setting off a loop.
    auto whenTicked = [this](QCheckBox* box, auto effect) {
        connect(box, &QCheckBox::stateChanged, this, [box, effect] {
            if (box->isChecked())
                effect();
        });
    };
    whenTicked(chkboxUserMap, [this] {
        plylistsp->setChecked(false);
        chkBoxWarp->setChecked(false);
    });
    whenTicked(chkBoxWarp, [this] { chkboxUserMap->setChecked(false); });
    whenTicked(Check5, [this] { plylistdm->setChecked(false); });

    // A CON group and the working CON files never go together.
    const std::pair<QCheckBox*, QCheckBox*> conBoxes[] = {{chkboxloadCONcgpsp, modificationsp},
                                                          {chkboxloadconcgpdm, modificationdm}};
    for (const auto& [group, modification] : conBoxes)
        connect(group, &QCheckBox::stateChanged, this,
                [group = group, modification = modification] {
                    // Ticking the group clears and locks the other box; unticking unlocks it but
                    // does not bring its tick back. For DukeMatch the cleared modificationdm is
                    // also what Command3_Click reads into DMPlainLaunch, so choosing a CON group
                    // there makes that flag true.
                    if (group->isChecked())
                        modification->setChecked(false);
                    modification->setEnabled(!group->isChecked());
                });
}

void LaunchPage::connectPlayerNames() {
    // The combo box takes the keys and focus of its line edit and hands them on directly,
    // so only the combo box itself sees them pass.
    Combo2->installEventFilter(this);
    // lineEdit() is null for a combo box that is not editable, so Combo2 must be editable before
    // this runs.
    setupfile::refuseCfgUnfitCharacters(Combo2->lineEdit());
    TextUserMap->installEventFilter(this);
}

void LaunchPage::TextUserMap_DblClick() {
    const QString map = TextUserMap->text();
    if (map.isEmpty())
        return;
    // Swaps the last three characters and keeps the dot: E1L1.MAP becomes E1L1.MID, looked for in
    // the folder the single-player chooser shows. If there is no such file, the double click does
    // nothing.
    const QString music =
        platform::dosfs::join(FileListMAPsp[0]->Path(), map.left(map.size() - 3) + "MID");
    if (platform::dosfs::isFile(music))
        maps::ShowMidiPlayer(m_program, music);
}

// The focus moving on within the window; its own drop-down list opening, or another window
// coming to the front, does not leave the box.
static bool leavesTheBox(QEvent* focusOut) {
    // The cast is valid for focus events alone, so callers test the event type first.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(focusOut)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

bool LaunchPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TextUserMap && event->type() == QEvent::MouseButtonDblClick)
        TextUserMap_DblClick();
    if (watched == Combo2) {
        if (event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Combo2->addItem(Combo2->currentText());
                // Moving the focus sends Combo2 a FocusOut, which runs the branch below. It finds
                // the name just added and doesn't add it again.
                FileListRTSdm->setFocus();
            }
        } else if (event->type() == QEvent::FocusOut && leavesTheBox(event)) {
            // A name typed and then left without Enter is kept as well. The search is
            // case-sensitive, so "Bob" and "BOB" are separate entries, while a name already in the
            // list is not repeated.
            const QString name = Combo2->currentText();
            if (!name.isEmpty() &&
                Combo2->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                Combo2->addItem(name);
        }
    }
    // The filter only watches: the base version returns false, so the double clicks, keys and
    // focus changes still reach their widgets.
    return QWidget::eventFilter(watched, event);
}

// --- the chooser chain ------------------------------------------------------------------

void LaunchPage::ChangeMapDriveSP(int index) {
    followDrive(DrvListMAPsp[index], DirListMAPsp[index]);
}
void LaunchPage::ChangeRtsDriveSP() {
    followDrive(DrvListRTSsp, dirListRTSsp);
}
void LaunchPage::ChangeConDriveSP() {
    followDrive(drvlistCONcgpsp, dirlistCONcgpsp);
}
void LaunchPage::ChangeMapDriveDM() {
    followDrive(DrvListMAPdm, DirListMapDM);
}
void LaunchPage::ChangeRtsDriveDM() {
    followDrive(DrvListRTSdm, DirListRTSdm);
}
void LaunchPage::ChangeConDriveDM() {
    followDrive(DrvlistCONcgpdm, DirlistCONcgpdm);
}

void LaunchPage::FollowMapFolderSP(int index) {
    // Passing the folder on is the middle link of the chain: the file list's PathChange is
    // connected to the matching ShowSelected method, which brings the text box up to date with the
    // new folder.
    FileListMAPsp[index]->setPath(DirListMAPsp[index]->Path());
}
void LaunchPage::FollowRtsFolderSP() {
    filelistRTSsp->setPath(dirListRTSsp->Path());
}
void LaunchPage::FollowConFolderSP() {
    FilelistCONcgpsp->setPath(dirlistCONcgpsp->Path());
}
void LaunchPage::FollowMapFolderDM() {
    FileListMAPdm->setPath(DirListMapDM->Path());
}
void LaunchPage::FollowRtsFolderDM() {
    FileListRTSdm->setPath(DirListRTSdm->Path());
}
void LaunchPage::FollowConFolderDM() {
    FilelistCONcgpdm->setPath(DirlistCONcgpdm->Path());
}

void LaunchPage::ShowSelectedMapSP(int) {
    // Reads the chooser whichever list changed, so moving the play list's source to another folder
    // doesn't replace the chosen map.
    TextUserMap->setText(FileListMAPsp[0]->FileName());
}
void LaunchPage::ShowSelectedRtsSP() {
    TextRTS->setText(filelistRTSsp->FileName());
}
void LaunchPage::ShowSelectedConGroupSP() {
    TextCON->setText(FilelistCONcgpsp->FileName());
}
void LaunchPage::ShowSelectedMapDM() {
    dmMapText->setText(FileListMAPdm->FileName());
}
void LaunchPage::ShowSelectedRtsDM() {
    dmRTSText->setText(FileListRTSdm->FileName());
}
void LaunchPage::ShowSelectedConGroupDM() {
    dmCONText->setText(FilelistCONcgpdm->FileName());
}

void LaunchPage::UpdateLoadUserMapSP() {
    // The box is switched off only when the text is empty and the chooser has no selection either.
    if (TextUserMap->text().isEmpty() && FileListMAPsp[0]->ListIndex() < 0) {
        chkboxUserMap->setEnabled(false);
        chkboxUserMap->setChecked(false);
        return;
    }
    colourMapName(TextUserMap, FileListMAPsp[0]->Path());
    chkboxUserMap->setEnabled(true);
    // Ticking this box also clears plylistsp and chkBoxWarp through connectCheckBoxes, so picking
    // a map takes precedence over a play list or a warp chosen earlier.
    chkboxUserMap->setChecked(true);
}

void LaunchPage::UpdateLoadUserMapDM() {
    if (dmMapText->text().isEmpty()) {
        Check5->setEnabled(false);
        return;
    }
    colourMapName(dmMapText, FileListMAPdm->Path());
    Check5->setEnabled(true);
    // When this turns the box on, the handler in connectCheckBoxes clears plylistdm.
    Check5->setChecked(true);
}

void LaunchPage::UpdateLoadRtsSP() {
    // A name in the text enables and ticks the box, and an empty text does the reverse. The three
    // methods after this one apply the same rule to their own pairs.
    updateLoadBox(TextRTS, chkboxLoadRTSsp);
}
void LaunchPage::UpdateLoadConGroupSP() {
    updateLoadBox(TextCON, chkboxloadCONcgpsp);
}
void LaunchPage::UpdateLoadRtsDM() {
    updateLoadBox(dmRTSText, chkboxLoadRTSdm);
}
void LaunchPage::UpdateLoadConGroupDM() {
    updateLoadBox(dmCONText, chkboxloadconcgpdm);
}

// --- context-menu commands ----------------------------------------------------------------

void LaunchPage::MoveRts(FileListBox* files) {
    // The list is a parameter so that the single-player and DukeMatch menus can share this method.
    // Its folder is the source of the move and RTSPath the target; with nothing selected, no
    // window opens.
    const QString name = files->FileName();
    if (name.isEmpty())
        return;
    m_program.window<core::BrenvaMovefrm>().showFor(files->Path(), m_program.core().paths.RTSPath,
                                                    name);
}

void LaunchPage::DeleteRts(FileListBox* files) {
    const QString name = files->FileName();
    if (!name.isEmpty())
        core::DeleteFilesReported(m_program.prompts(), QStringLiteral("Delete RTS"),
                                  {dosfs::join(files->Path(), name)});
    // Refreshes even when nothing was selected or the deletion failed, so the lists show what is
    // on the disk now.
    RefreshAllLists(m_program);
}

void LaunchPage::MoveConGroup(FileListBox* files) {
    const QString name = files->FileName();
    if (name.size() < 4)
        return;
    // Drops the four characters of the extension: FOO.CGP gives the group name FOO, from which the
    // names of the group's other files are made.
    const QString group = name.left(name.size() - 4);
    // The group's four CON files and its attachments go with its description file.
    m_program.window<core::BrenvaMovefrm>().showFor(files->Path(), m_program.core().paths.CONPath,
                                                    name, conGroupFileNames(group), group);
}

void LaunchPage::DeleteConGroup(FileListBox* files) {
    const QString name = files->FileName();
    if (name.size() >= 4) {
        // For FOO.CGP the pattern is "FOO.*" and the folder removed is FOO beside it. Keeping the
        // dot in the pattern leaves out a group such as FOOBAR. The failures of both deletions are
        // joined into one list, so they are reported together.
        const QString folder = files->Path();
        core::ReportDeleteFailures(
            m_program.prompts(), QStringLiteral("Delete CON Group"),
            core::DeleteMatchingFiles(folder, name.left(name.size() - 3) + QLatin1Char('*')) +
                core::DeleteFolder(dosfs::join(folder, name.left(name.size() - 4))));
    }
    RefreshAllLists(m_program);
}

} // namespace launch
