/*
 * Runs the Maps page: drive, folder and map lists, the selected map's description, a statistics
 * panel, and buttons that start the editor or the game. A drive change moves the folder list, a
 * folder change moves the map list, and the map list's Click and Filled signals lead to
 * FollowMapList. That method compares the selected map with the two remembered paths,
 * m_describedMap and m_statisticsMap, and reloads or clears whatever belongs to another map. The
 * statistics themselves travel through the shared MapsState: a command fills it, then
 * FillStatisticsPanel copies it into the text boxes.
 */
#include "maps/windows/MapsPage.h"

#include "core/file_limits.h"
#include "core/windows/Program.h"
#include "core/windows/ui_helpers.h"
#include "launch/launch_state.h"
#include "launch/launcher_start.h"
#include "launch/pif_launcher.h"
#include "maps/map_companions.h"
#include "maps/map_statistics.h"
#include "maps/maps_state.h"
#include "maps/windows/BUILDMsg.h"
#include "maps/windows/MIDI.h"
#include "maps/windows/extendedmapinfo.h"
#include "maps/windows/map_commands.h"
#include "platform/dosfs.h"
#include "platform/file_names.h"
#include "platform/gui/event_loop.h"
#include "platform/prompts.h"
#include "setupfile/windows/game_cfg_write.h"
#include "setupfile/windows/setup_steps.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QVBoxLayout>

namespace maps {

using core::named;
namespace dosfs = platform::dosfs;

MapsPage::MapsPage(core::Program& program, QWidget* parent) : QWidget(parent), m_program(program) {
    setObjectName(QStringLiteral("MapPicture"));
    MapOrganizationPicture = named<QWidget>(this, "MapOrganizationPicture");
    QWidget* box = MapOrganizationPicture;

    DrvListMAP = new platform::DriveListBox(box, &program.folderListings());
    DrvListMAP->setObjectName(QStringLiteral("DrvListMAP"));
    DirListMAP = new platform::DirListBox(box, &program.folderListings());
    DirListMAP->setObjectName(QStringLiteral("DirListMAP"));
    FileListMap = new platform::FileListBox(box, &program.folderListings());
    FileListMap->setObjectName(QStringLiteral("FileListMap"));
    FileListMap->setPattern(QStringLiteral("*.MAP"));
    // A map's description is found in the listing the page holds: choosing a map reads no folder.
    FileListMap->setCompanionPatterns({QStringLiteral("*.txt")});
    Command15 = new QPushButton(QStringLiteral("&Refresh Lists"), box);
    Command15->setObjectName(QStringLiteral("Command15(6)"));

    txtBoxMaptxt = named<QPlainTextEdit>(box, "txtBoxMaptxt");
    txtBoxMaptxt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtBoxMaptxt->setReadOnly(true);
    // Descriptions often draw with characters, as the View Pad shows them.
    txtBoxMaptxt->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Command16 = named<QPushButton>(box, "Command16", QStringLiteral("Edit Description"));
    Command18 = named<QPushButton>(box, "Command18", QStringLiteral("Save Desc."));
    Command17 = named<QPushButton>(box, "Command17", QStringLiteral("Fresh Template"));
    Command1 =
        named<QPushButton>(box, "Command1", QStringLiteral("Launch Build on the Selected Map"));
    Command25 = named<QPushButton>(box, "Command25", QStringLiteral("Start Build with &New Map"));
    Command11 = named<QPushButton>(box, "Command11", QStringLiteral("Quick Launch "));

    // The panel comes before the layout, because buildLayout places the Frame13 made there.
    buildStatisticsPanel();
    buildLayout();

    popupMap = new QMenu(this);
    popupMap->setObjectName(QStringLiteral("popupMap"));
    mapMenu = BuildMapMenu(popupMap, MapMenuKind::MapsPage);
    popupMoveMap = mapMenu.move;
    popupDeletemap = mapMenu.remove;
    mnurefresh = mapMenu.refresh;
    sep1 = mapMenu.separator;
    munAssociate3 = mapMenu.associate;
    popupEditMap = mapMenu.edit;
    mnuquicklaunch = mapMenu.quickLaunch;
    popupStatisticsMap = mapMenu.statistics;
    Popupasssep = mapMenu.musicSeparator;
    popupmidi = mapMenu.music;
    popupPlaymidi = mapMenu.play;
    popupremoveass = mapMenu.removeMusic;
    // The list is handed over as a function and not as a pointer, the form ConnectMapMenu takes
    // for a menu that acts on a list.
    ConnectMapMenu(program, mapMenu, MapMenuKind::MapsPage, [this] { return FileListMap; });

    // The editor, the music and the menu are reached through replaceable functions. This one gets
    // a full path and splits it, because LaunchBuild wants folder and name apart:
    // "/maps/ARENA.MAP" becomes "/maps" and "ARENA.MAP".
    launchMapEditor = [&program](const QString& path) {
        const QFileInfo map(path);
        LaunchBuild(program, map.path(), map.fileName());
    };
    playMapMusic = [&program](const QString& path) { PlayMidiFile(program, path); };
    openMenu = [](QMenu& menu, const QPoint& at) { menu.exec(at); };

    // Connected last, so signals raised while the page is being built do not reach handlers that
    // use controls not yet made.
    connectControls();
}

void MapsPage::buildStatisticsPanel() {
    Frame13 = named<QGroupBox>(MapOrganizationPicture, "Frame13", QStringLiteral("Map Statistics"));
    Command22 = named<QPushButton>(Frame13, "Command22", QStringLiteral("Statisitics"));
    Command23 = named<QPushButton>(Frame13, "Command23", QStringLiteral(" Extended Info."));
    picboxStats = named<QWidget>(Frame13, "picboxStats");
    Frame14 = named<QGroupBox>(picboxStats, "Frame14", QStringLiteral("File Info."));
    Frame12 = named<QGroupBox>(picboxStats, "Frame12", QStringLiteral("Structure Info."));

    // The order matters: the row tables further down pick these labels by index.
    const char* captions[6] = {"File Size", "Sectors", "Walls", "Sprites", "Map Name", "File Date"};
    for (int i = 0; i < 6; ++i) {
        Label25[i] = new QLabel(QLatin1String(captions[i]));
        Label25[i]->setObjectName(QStringLiteral("Label25(%1)").arg(i));
    }
    auto text = [](QWidget* parent, const char* name) {
        auto* t = named<QLineEdit>(parent, name);
        t->setMinimumWidth(70);
        return t;
    };
    Text5 = text(Frame14, "Text5");
    Text6 = text(Frame14, "Text6");
    Text7 = text(Frame14, "Text7");
    // Room for a whole date and time in the locale's short form (two-digit day and hour).
    const QString longestDate = QLocale::system().toString(
        QDateTime(QDate(2000, 12, 28), QTime(20, 58, 58)), QLocale::ShortFormat);
    Text6->setMinimumWidth(Text6->fontMetrics().horizontalAdvance(longestDate) + 16);
    Text2 = text(Frame12, "Text2");
    Text3 = text(Frame12, "Text3");
    Text4 = text(Frame12, "Text4");
    for (QLineEdit* t : {Text2, Text3, Text4})
        t->setReadOnly(true);

    // Lays out one frame as rows of label and value; the column of values takes the spare width.
    auto pairs = [this](QGroupBox* frame, std::initializer_list<std::pair<int, QLineEdit*>> rows) {
        auto* g = new QGridLayout(frame);
        int row = 0;
        for (const auto& [label, value] : rows) {
            g->addWidget(Label25[label], row, 0);
            g->addWidget(value, row, 1);
            ++row;
        }
        g->setColumnStretch(1, 1);
    };
    // The numbers are indexes into captions: 4 puts "Map Name" beside Text5, 5 puts "File Date"
    // beside Text6 and 0 puts "File Size" beside Text7.
    pairs(Frame14, {{4, Text5}, {5, Text6}, {0, Text7}});
    pairs(Frame12, {{1, Text2}, {2, Text3}, {3, Text4}});

    auto* stats = new QVBoxLayout(picboxStats);
    stats->setContentsMargins(0, 0, 0, 0);
    stats->addWidget(Frame14);
    stats->addWidget(Frame12);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command22);
    buttons->addWidget(Command23);
    auto* frame = new QVBoxLayout(Frame13);
    frame->addLayout(buttons);
    frame->addWidget(picboxStats);
    frame->addStretch();
}

// Three columns: lists, description and statistics. The statistics frame spans the first two rows,
// and the launch buttons run under all three columns.
void MapsPage::buildLayout() {
    auto* lists = new QVBoxLayout;
    lists->addWidget(DrvListMAP);
    lists->addWidget(DirListMAP, 1);
    lists->addWidget(FileListMap, 1);

    auto* descriptionButtons = new QGridLayout;
    descriptionButtons->addWidget(Command16, 0, 0);
    descriptionButtons->addWidget(Command18, 0, 1);
    descriptionButtons->addWidget(Command17, 1, 0, 1, 2);
    auto* launchButtons = new QHBoxLayout;
    launchButtons->addWidget(Command1);
    launchButtons->addWidget(Command25);
    launchButtons->addWidget(Command11);

    auto* g = new QGridLayout(MapOrganizationPicture);
    g->addLayout(lists, 0, 0);
    g->addWidget(txtBoxMaptxt, 0, 1);
    g->addWidget(Frame13, 0, 2, 2, 1);
    g->addWidget(Command15, 1, 0, Qt::AlignTop);
    g->addLayout(descriptionButtons, 1, 1);
    g->addLayout(launchButtons, 2, 0, 1, 3);
    // The folder lists as wide as the description, so nested folders stay readable.
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 3);
    // The shares are 3, 3 and 4, so of 1000 pixels the columns get about 300, 300 and 400 where
    // their minimum widths allow it.
    g->setColumnStretch(2, 4);
    // Spare height goes to the row of lists and description, so the button rows keep their size.
    g->setRowStretch(0, 1);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(MapOrganizationPicture);
}

void MapsPage::connectControls() {
    connect(DrvListMAP, &platform::DriveListBox::Change, this, [this] { ChangeMapDrive(); });
    connect(DirListMAP, &platform::DirListBox::Change, this, [this] { FollowMapFolder(); });
    connect(Command15, &QPushButton::clicked, this, [this] { m_program.refreshAllLists(); });
    connect(FileListMap, &platform::FileListBox::MouseUp, this,
            [this](Qt::MouseButton b, const QPoint& at) { FileListMap_MouseUp(b, at); });
    connect(FileListMap, &platform::FileListBox::KeyUp, this, [this] { FileListMap_KeyUp(); });
    // Click covers a new choice and Filled a list read anew. Both may arrive for one change
    // without harm, because FollowMapList does nothing when the map is the one already shown.
    connect(FileListMap, &platform::FileListBox::Click, this, [this] { FollowMapList(); });
    connect(FileListMap, &platform::FileListBox::Filled, this, [this] { FollowMapList(); });
    connect(FileListMap, &platform::FileListBox::DblClick, this,
            [this] { FileListMap_DblClick(); });
    // QLineEdit sends textChanged for setText and clear as well as for typing, so filling or
    // emptying the panel also renews the colour.
    connect(Text5, &QLineEdit::textChanged, this, [this] { ColourMapName(); });

    // A button paired with its handler; a new button of this kind needs only an entry here. Each
    // connection keeps its own copy of the member pointer, as the table is gone when this method
    // returns.
    const std::pair<QPushButton*, void (MapsPage::*)()> buttons[] = {
        {Command16, &MapsPage::Command16_Click}, {Command17, &MapsPage::Command17_Click},
        {Command18, &MapsPage::Command18_Click}, {Command1, &MapsPage::Command1_Click},
        {Command25, &MapsPage::Command25_Click}, {Command11, &MapsPage::Command11_Click},
        {Command22, &MapsPage::Command22_Click}, {Command23, &MapsPage::Command23_Click}};
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
}

// Empty when no row is selected; the handlers take that as "no map" and do nothing or clear what
// they show.
QString MapsPage::selectedMap() const {
    return FileListMap->ListIndex() >= 0 ? FileListMap->FileName() : QString();
}

// --- the organiser lists ----------------------------------------------------------------

void MapsPage::ChangeMapDrive() {
    // A drive that cannot be read puts the drive list back on the folder's drive.
    if (!DirListMAP->setPathToDrive(DrvListMAP->Drive())) {
        DrvListMAP->setDrive(DirListMAP->Path());
        return;
    }
    txtBoxMaptxt->setReadOnly(true);
}

// Only the path is passed on here. The description and the statistics follow when the map list
// reports that it has been filled.
void MapsPage::FollowMapFolder() {
    FileListMap->setPath(DirListMAP->Path());
    txtBoxMaptxt->setReadOnly(true);
}

void MapsPage::FileListMap_MouseUp(Qt::MouseButton button, const QPoint& globalPos) {
    if (button == Qt::LeftButton) {
        ShowMapText();
        txtBoxMaptxt->setReadOnly(true);
    } else if (button == Qt::RightButton && FileListMap->ListIndex() >= 0) {
        // Comes before the menu opens, because the default openMenu runs exec(), which returns
        // only after the menu has closed.
        PrepareMapMenuMusic(mapMenu, FileListMap);
        openMenu(*popupMap, globalPos);
    }
}

// Covers moving through the list with the keyboard, and treats it as a left click.
void MapsPage::FileListMap_KeyUp() {
    ShowMapText();
    txtBoxMaptxt->setReadOnly(true);
}

// Starts the game on the map directly: unlike Command11_Click it runs no setup step first, and it
// uses the launcher chosen for MapListLaunch.
void MapsPage::FileListMap_DblClick() {
    const QString name = selectedMap();
    if (name.isEmpty())
        return;
    const QString launcher = launch::PifLauncher(launch::LaunchKind::MapListLaunch,
                                                 m_program.share<launch::LaunchState>());
    QString error;
    if (!launch::StartLauncher(launch::launchServices(m_program), launcher,
                               mapCommandLine(FileListMap->Path(), name), &error))
        m_program.prompts().warn(QStringLiteral("Launch"),
                                 error + QStringLiteral("\rThe game was not started."));
}

void MapsPage::ShowMapText() {
    const QString name = selectedMap();
    if (!name.isEmpty()) {
        // companion() answers from the listing the page holds and is empty when no such file is
        // listed; the text for a missing description then stays.
        const QString file = FileListMap->companion(descriptionFileName(name));
        QString text = missingDescriptionText(name);
        if (!file.isEmpty()) {
            QString error;
            // The size limit bounds how much a wrongly named or huge text file can bring into the
            // box. A read failure is shown in the box itself, not as a prompt, so moving through
            // the list is not interrupted.
            const std::optional<QByteArray> bytes = dosfs::readFile(
                dosfs::join(FileListMap->Path(), file), &error, core::limits::kMapDescription);
            text = bytes ? descriptionText(*bytes) : error + QLatin1Char('.');
        }
        txtBoxMaptxt->setPlainText(text);
        // Remembered even when the description was missing or unreadable, so FollowMapList does
        // not try again for the same map.
        m_describedMap = dosfs::join(FileListMap->Path(), name);
    }
    platform::yieldToEventLoop();
}

// Brings the page in line with the selected map after a choice or a refill. Full paths are
// compared, so a map of the same name in another folder counts as a different one. When a refresh
// ends with the same map selected, both tests fail and an unsaved description and the statistics
// stay as they are.
void MapsPage::FollowMapList() {
    const QString name = selectedMap();
    const QString map = name.isEmpty() ? QString() : dosfs::join(FileListMap->Path(), name);
    if (map != m_describedMap) {
        if (map.isEmpty()) {
            txtBoxMaptxt->clear();
            m_describedMap.clear();
        } else {
            ShowMapText();
        }
        txtBoxMaptxt->setReadOnly(true);
    }
    // Checked apart from the description, because statistics are loaded only on request: they are
    // cleared here for another map, not loaded for it.
    if (map != m_statisticsMap) {
        for (QLineEdit* t : {Text2, Text3, Text4, Text5, Text6, Text7})
            t->clear();
        m_statisticsMap.clear();
    }
}

// --- the description --------------------------------------------------------------------

void MapsPage::Command16_Click() {
    // The one place that opens the box for typing. Choosing another map, drive or folder locks it
    // again, so an edit has to be asked for map by map.
    txtBoxMaptxt->setReadOnly(false);
    txtBoxMaptxt->setFocus();
}

// Puts the template into the box only; the map's description file changes when Command18_Click
// saves it.
void MapsPage::Command17_Click() {
    if (selectedMap().isEmpty())
        return;
    const QString templateFile =
        dosfs::join(m_program.programFolder(), QStringLiteral("MapText.Txt"));
    QString error;
    const std::optional<QByteArray> bytes = dosfs::readFile(templateFile, &error);
    if (!bytes) {
        m_program.prompts().warn(QStringLiteral("Fresh Template"),
                                 QStringLiteral("The description template cannot be read.\r") +
                                     error);
        return;
    }
    txtBoxMaptxt->setPlainText(descriptionText(*bytes));
}

// Saves what the box shows as the description of the selected map. The checks come before the
// write, so a refusal leaves the existing file alone.
void MapsPage::Command18_Click() {
    const QString name = selectedMap();
    if (name.isEmpty())
        return;
    // Maps whose names differ only in letter case would share one description file.
    if (const QStringList twins = dosfs::caseTwins(FileListMap->Path(), name); !twins.isEmpty()) {
        m_program.prompts().warn(
            QStringLiteral("Save Desc."),
            QStringLiteral("The description of %1 was not saved: %2 in the same folder differs "
                           "from it only in letter case, and both would have the one "
                           "description %3.\rRename one of the maps.")
                .arg(name, twins.join(QStringLiteral(", ")), descriptionFileName(name)));
        return;
    }
    QString error;
    // Saved under the spelling the folder has, or as a new file.
    QString file = FileListMap->companion(descriptionFileName(name));
    if (file.isEmpty())
        file = descriptionFileName(name);
    // After a successful write the listing has to be refreshed, because ShowMapText looks for
    // descriptions there and would report a new one as missing.
    if (!dosfs::writeFile(dosfs::join(FileListMap->Path(), file),
                          descriptionBytes(txtBoxMaptxt->toPlainText()), &error))
        m_program.prompts().warn(
            QStringLiteral("Save Desc."),
            QStringLiteral("The description of %1 was not saved.\r").arg(name) + error);
    else
        FileListMap->Refresh(); // the listing knows the new description
}

// --- the map editor and the quick launch -------------------------------------------------

void MapsPage::Command1_Click() {
    const QString name = selectedMap();
    if (!name.isEmpty())
        launchMapEditor(dosfs::join(FileListMap->Path(), name));
}

void MapsPage::Command25_Click() {
    // An answer without a value means the dialog was cancelled; that and an empty name end the
    // command without a message.
    const std::optional<QString> answer = m_program.prompts().inputText(
        QStringLiteral("New Map Name"),
        QStringLiteral("Enter a map name up to 8 characters with or without the extension"));
    if (!answer || answer->isEmpty())
        return;
    // The new map belongs in the map folder; a name reaching into another folder would make
    // the editor's copy-back write there.
    if (answer->contains(QLatin1Char('/')) || answer->contains(QLatin1Char('\\'))) {
        m_program.prompts().warn(
            QStringLiteral("New Map Name"),
            QStringLiteral("\"%1\" is not a map name: a map name holds no folder.").arg(*answer));
        return;
    }
    // The new map goes to the configured MapPath, whichever folder the lists show at the moment.
    launchMapEditor(dosfs::join(m_program.core().paths.MapPath, newMapFileName(*answer)));
}

void MapsPage::Command11_Click() {
    // Cleared before the steps below, so a true left by an earlier launch does not stand for this
    // one.
    m_program.share<launch::LaunchState>().flags.CfgWritten = false;
    setupfile::ControlsToCfg(m_program, false);
    QString error;
    // The order counts: the configuration is written only when the quick launch is found ready.
    // Both steps report through the same error text, so one message serves either failure.
    if (!QuickLaunchReady(m_program, FileListMap, &error) ||
        !setupfile::WriteDukeCfgStep(m_program, &error)) {
        m_program.prompts().warn(QStringLiteral("Quick Launch"),
                                 error + QStringLiteral("\rThe game was not started."));
        return;
    }
    // Asked again here because the steps above do not use the row themselves; without a selected
    // map nothing is launched.
    if (FileListMap->ListIndex() >= 0)
        QuickLaunchMap(m_program, FileListMap);
}

// --- statistics -------------------------------------------------------------------------

void MapsPage::Command22_Click() {
    // The panel is filled only after a successful count. On failure it keeps what it showed, since
    // the shared state was not renewed for this map.
    const QString name = selectedMap();
    if (!name.isEmpty() && LoadMapStatistics(m_program, FileListMap->Path(), name))
        FillStatisticsPanel();
}

void MapsPage::Command23_Click() {
    // Differs from Command22_Click only in calling ShowMapStatistics; the panel is then filled
    // from the same shared state.
    const QString name = selectedMap();
    if (!name.isEmpty() && ShowMapStatistics(m_program, FileListMap->Path(), name))
        FillStatisticsPanel();
}

// Shows the map last counted, taken from the shared state and not from the list, so a caller must
// have had the statistics loaded first.
void MapsPage::FillStatisticsPanel() {
    const MapStatistics& s = m_program.share<maps::MapsState>().MapStatistics;
    Text2->setText(signedNumberText(s.SectorCount));
    // The 16-bit count is widened to 64 bits on the way, so 40000 walls read " 40000" and do not
    // turn negative.
    Text3->setText(signedNumberText(s.WallCount));
    Text4->setText(signedNumberText(s.SpriteCount));
    Text5->setText(s.MapName);
    // Joined in the same way as in FollowMapList, which compares the two strings; a different
    // spelling here would make it clear the panel at the next click. The resolved path below
    // serves only to read size and date.
    m_statisticsMap = dosfs::join(s.MapFolder, s.MapName);
    const QString path = dosfs::resolve(m_statisticsMap);
    qint64 size = QFileInfo(path).size();
    QDateTime modified = QFileInfo(path).lastModified();
    // QFileInfo cannot reach a name holding bytes that are not UTF-8; the open file can.
    if (QFile raw; platform::holdsRawBytes(path) && platform::openForReading(raw, path)) {
        size = raw.size();
        modified = raw.fileTime(QFileDevice::FileModificationTime);
    }
    // A file of 12345 bytes reads " 12 K" here.
    Text7->setText(fileSizeText(size));
    Text6->setText(QLocale::system().toString(modified, QLocale::ShortFormat));
    // Long texts show from their start.
    for (QLineEdit* t : {Text5, Text6, Text7})
        t->setCursorPosition(0);
}

// Blue marks a map with music, black one without. The answer comes from the map selected in the
// list, not from the text in Text5, whose change is merely the occasion for asking.
void MapsPage::ColourMapName() {
    QPalette p = Text5->palette();
    const bool music = MapHasMusic(FileListMap->Path(), selectedMap());
    p.setColor(QPalette::Text, music ? QColor(0, 0, 255) : QColor(0, 0, 0));
    Text5->setPalette(p);
}

} // namespace maps
