/*
 * Builds the launch page's tabs, lays out the single-player and DukeMatch panels, and handles a
 * few of their controls. The constructor sets the order: tabs and panels first, then choosers and
 * menus, then the signal connections, which need the widgets to exist. What the user chose stays
 * in the widgets until it is needed. The single-player launch button copies its choice into the
 * shared LaunchState before the run window opens, and that same shared object gets a callback
 * through which preparation reports its progress.
 */
#include "launch/windows/LaunchPage.h"

#include "core/windows/Program.h"
#include "core/windows/ui_helpers.h"
#include "launch/launch_state.h"
#include "launch/level_tables.h"
#include "launch/windows/runduke.h"
#include "platform/gui/character_width_combo.h"
#include "setupfile/windows/GameSettingsTab.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace launch {

using core::named;

LaunchPage::LaunchPage(core::Program& program, QWidget* parent)
    : QWidget(parent), m_program(program) {
    setObjectName(QStringLiteral("Launch"));
    SSTab2 = named<QTabWidget>(this, "SSTab2");
    (new QVBoxLayout(this))->addWidget(SSTab2);

    // Each page joins the tabs before it is filled: moving a filled page into them would
    // pass the new parent's font and palette down through every control on it.
    singlePlayerTab = new QWidget;
    SSTab2->addTab(singlePlayerTab, QStringLiteral("Single Player Launch"));
    buildSinglePlayerPanel();
    dukeMatchTab = new QWidget;
    SSTab2->addTab(dukeMatchTab, QStringLiteral("DukeMatch Launch"));
    buildDukeMatchPanel();

    // Created without a parent; addTab below hands it to the tab widget, which then owns and
    // deletes it.
    gameSettings = new setupfile::GameSettingsTab(program);
    SSTab2->addTab(gameSettings, QStringLiteral("General Game Settings"));

    // Levels and demos
    levelsTab = new QWidget;
    SSTab2->addTab(levelsTab, QStringLiteral("Levels and Demos"));
    Frame2 = named<QGroupBox>(levelsTab, "Frame2", QStringLiteral("Level Play List"));
    episodlist = named<QComboBox>(Frame2, "episodlist");
    episodlist->addItems(playListEpisodeNames());
    (new QVBoxLayout(Frame2))->addWidget(episodlist);
    Frame4 = named<QGroupBox>(levelsTab, "Frame4", QStringLiteral("Demo's"));
    {
        auto* g = new QGridLayout(Frame4);
        // Top to bottom: demo 1, demo 2, demo 3 (list 0, 1, 2; labels 0, 2, 1), each label
        // beside its list: three lists wide enough for whole names do not fit side by side.
        const int labelIndex[3] = {0, 2, 1};
        for (int k = 0; k < 3; ++k) {
            const int li = labelIndex[k];
            // The temporary byte array behind constData() lives until the end of the full
            // expression, so the pointer is valid for the whole call. For k = 1 this makes
            // Label7(2) with the caption "Demo 2", which is why a label's index must not be used
            // as a demo number.
            Label7[li] =
                named<QLabel>(Frame4, QStringLiteral("Label7(%1)").arg(li).toLatin1().constData(),
                              QStringLiteral("Demo %1").arg(k + 1));
            auto* list = named<platform::CharacterWidthComboBox>(
                Frame4, QStringLiteral("Demolist(%1)").arg(k).toLatin1().constData());
            // The library holds *.dmo files: room for the widest 8.3 name of one.
            list->setWidthForText(QStringLiteral("WWWWWWWW.DMO"));
            // The array holds plain QComboBox pointers, so the width has to be set through the
            // local pointer of the derived type.
            Demolist[k] = list;
            g->addWidget(Label7[li], k, 0);
            g->addWidget(Demolist[k], k, 1);
        }
        g->setColumnStretch(1, 1);
    }
    {
        // The play list takes the page's full height; the demos and the play list's source
        // of maps share the other side.
        auto* l = new QGridLayout(levelsTab);
        l->addWidget(Frame2, 0, 0, 2, 1);
        l->addWidget(Frame4, 0, 1);
        // The demos sit in row 0 only; giving the spare height to row 1 keeps their frame compact
        // while the play list spans both rows.
        l->setRowStretch(1, 1);
    }

    buildChoosers();
    buildContextMenus();
    connectChoosers();
    connectCheckBoxes();
    connectPlayerNames();
    connectDukeMatchButtons();
    buildLevelPlayList();

    // These pointers have no initial value in the class, so the connections must come after the
    // panel builders that create the boxes. Passing this as context ends each connection when the
    // page is destroyed.
    connect(plylistsp, &QCheckBox::stateChanged, this, [this] { TogglePlayListSP(); });
    connect(plylistdm, &QCheckBox::stateChanged, this, [this] { TogglePlayListDM(); });
    connect(cmdButtonSPDefault, &QPushButton::clicked, this,
            [this] { cmdButtonSPDefault_Click(); });

    // The shared progress display of launch preparation is the single-player run window's
    // progress bar; writing it creates that window, hidden, when it does not exist yet.
    program.share<launch::LaunchState>().showProgress = [&program](int value) {
        program.window<launch::runduke>().setProgress(value);
    };

    // The window opens on the DukeMatch panel, each chooser on its user map.
    SSTab2->setCurrentIndex(1);
}

// Creates the controls of the single-player tab in two frames on the left, with the tab widget for
// the choosers on the right. The episode and level boxes for warping and the tab widget are left
// empty here. singlePlayerTab must already exist, as it is the parent of everything made here.
void LaunchPage::buildSinglePlayerPanel() {
    Frame3 = named<QGroupBox>(singlePlayerTab, "Frame3", QStringLiteral("Parameters"));
    Label3 = named<QLabel>(Frame3, "Label3", QStringLiteral("Skill"));
    cmbSkill = named<QComboBox>(Frame3, "cmbSkill");
    cmbSkill->addItems({QStringLiteral("Piece of Cake"), QStringLiteral("Let's Rock"),
                        QStringLiteral("Come Get Some"), QStringLiteral("Damn I'm Good")});
    Label4 = named<QLabel>(Frame3, "Label4", QStringLiteral("Respawn"));
    cmbRespawn = named<QComboBox>(Frame3, "cmbRespawn");
    cmbRespawn->addItems({QStringLiteral("None"), QStringLiteral("Monsters"),
                          QStringLiteral("Items"), QStringLiteral("Inventory"),
                          QStringLiteral("All")});
    chkBoxMonsters = named<QCheckBox>(Frame3, "chkBoxMonsters", QStringLiteral("Monsters"));
    chkboxR = named<QCheckBox>(Frame3, "chkboxR", QStringLiteral("Record Demo"));
    plylistsp = named<QCheckBox>(Frame3, "plylistsp", QStringLiteral("Play from Level List"));
    chkBoxWarp = named<QCheckBox>(Frame3, "chkBoxWarp", QStringLiteral("Warp to a level"));
    cmbEpisodesp = named<QComboBox>(Frame3, "cmbEpisodesp");
    // Room for the longer level names whatever episode is shown.
    auto* levels = named<platform::CharacterWidthComboBox>(Frame3, "cmbLevelsp");
    // Set through the local pointer because the member is a plain QComboBox, which has no such
    // method.
    levels->setWidthInCharacters(13);
    cmbLevelsp = levels;
    {
        auto* g = new QGridLayout(Frame3);
        g->addWidget(Label3, 0, 0);
        g->addWidget(cmbSkill, 0, 1);
        g->addWidget(Label4, 1, 0);
        g->addWidget(cmbRespawn, 1, 1);
        g->addWidget(chkBoxMonsters, 2, 0);
        g->addWidget(chkboxR, 2, 1);
        g->addWidget(plylistsp, 3, 0, 1, 2);
        g->addWidget(chkBoxWarp, 4, 0, 1, 2);
        g->addWidget(cmbEpisodesp, 5, 0);
        g->addWidget(cmbLevelsp, 5, 1);
    }

    Frame17 = named<QGroupBox>(singlePlayerTab, "Frame17", QStringLiteral("Launch Settings"));
    chkboxUserMap = named<QCheckBox>(Frame17, "chkboxUserMap", QStringLiteral("Load User Map"));
    TextUserMap = named<QLineEdit>(Frame17, "TextUserMap");
    chkboxLoadRTSsp = named<QCheckBox>(Frame17, "chkboxLoadRTSsp", QStringLiteral("Load RTS"));
    TextRTS = named<QLineEdit>(Frame17, "TextRTS");
    chkboxloadCONcgpsp =
        named<QCheckBox>(Frame17, "chkboxloadCONcgpsp", QStringLiteral("Load CON Group"));
    TextCON = named<QLineEdit>(Frame17, "TextCON");
    {
        auto* g = new QGridLayout(Frame17);
        g->addWidget(chkboxUserMap, 0, 0);
        g->addWidget(TextUserMap, 0, 1);
        g->addWidget(chkboxLoadRTSsp, 1, 0);
        g->addWidget(TextRTS, 1, 1);
        g->addWidget(chkboxloadCONcgpsp, 2, 0);
        g->addWidget(TextCON, 2, 1);
        g->setColumnStretch(1, 1);
    }

    SSTab3 = named<QTabWidget>(singlePlayerTab, "SSTab3");
    modificationsp = named<QCheckBox>(singlePlayerTab, "modificationsp",
                                      QStringLiteral("Use Configuration Settings and Addons"));
    cmdButtonSPDefault =
        named<QPushButton>(singlePlayerTab, "cmdButtonSPDefault", QStringLiteral("Launch"));
    cmdButtonSPDefault->setDefault(true);

    auto* g = new QGridLayout(singlePlayerTab);
    g->addWidget(Frame3, 0, 0);
    // Row 1 takes the spare height, so without the top alignment this frame would be stretched
    // down the page.
    g->addWidget(Frame17, 1, 0, Qt::AlignTop);
    // Spans rows 0 and 1, so the choosers get the height of both frames on the left.
    g->addWidget(SSTab3, 0, 1, 2, 1);
    g->addWidget(modificationsp, 2, 0);
    g->addWidget(cmdButtonSPDefault, 2, 1, Qt::AlignRight);
    g->setColumnStretch(1, 1);
    g->setRowStretch(1, 1);
}

// Follows the same grid as the single-player panel: two frames on the left, the chooser tabs
// across both rows on the right, and the settings box and buttons below. dukeMatchTab must exist
// before the call.
void LaunchPage::buildDukeMatchPanel() {
    Frame8 = named<QGroupBox>(dukeMatchTab, "Frame8", QStringLiteral("Player Configuration"));
    Label1 = named<QLabel>(Frame8, "Label1", QStringLiteral("Player Name"));
    Combo2 = named<QComboBox>(Frame8, "Combo2");
    Combo2->setEditable(true);
    // Names join the list by the rules of the player-name box, never by the combo box's own.
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    {
        auto* g = new QGridLayout(Frame8);
        g->addWidget(Label1, 0, 0);
        g->addWidget(Combo2, 0, 1);
    }

    Frame7 = named<QGroupBox>(dukeMatchTab, "Frame7", QStringLiteral("Launch Settings"));
    plylistdm = named<QCheckBox>(Frame7, "plylistdm", QStringLiteral("Play from Level List"));
    Check5 = named<QCheckBox>(Frame7, "Check5", QStringLiteral("Load User Map"));
    dmMapText = named<QLineEdit>(Frame7, "dmMapText");
    chkboxLoadRTSdm =
        named<QCheckBox>(Frame7, "chkboxLoadRTSdm", QStringLiteral("Load Selected RTS"));
    dmRTSText = named<QLineEdit>(Frame7, "dmRTSText");
    chkboxloadconcgpdm =
        named<QCheckBox>(Frame7, "chkboxloadconcgpdm", QStringLiteral("Use Selected CON Group"));
    dmCONText = named<QLineEdit>(Frame7, "dmCONText");
    {
        auto* g = new QGridLayout(Frame7);
        g->addWidget(plylistdm, 0, 0, 1, 2);
        g->addWidget(Check5, 1, 0);
        g->addWidget(dmMapText, 1, 1);
        g->addWidget(chkboxLoadRTSdm, 2, 0);
        g->addWidget(dmRTSText, 2, 1);
        g->addWidget(chkboxloadconcgpdm, 3, 0);
        g->addWidget(dmCONText, 3, 1);
        g->setColumnStretch(1, 1);
    }

    SSTab1 = named<QTabWidget>(dukeMatchTab, "SSTab1");
    modificationdm = named<QCheckBox>(dukeMatchTab, "modificationdm",
                                      QStringLiteral("Use Configuration Settings and Addons"));
    Command3 = named<QPushButton>(dukeMatchTab, "Command3", QStringLiteral("Launch"));
    Command2 = named<QPushButton>(dukeMatchTab, "Command2", QStringLiteral("Setup Networking"));

    auto* buttons = new QHBoxLayout;
    // The stretch comes first so that it takes the spare width and pushes both buttons to the
    // right edge.
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* g = new QGridLayout(dukeMatchTab);
    g->addWidget(Frame8, 0, 0);
    g->addWidget(Frame7, 1, 0, Qt::AlignTop);
    g->addWidget(SSTab1, 0, 1, 2, 1);
    g->addWidget(modificationdm, 2, 0);
    // The two buttons share one grid cell through their own layout, so the grid keeps two columns.
    g->addLayout(buttons, 2, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(1, 1);
}

// Works in one direction: ticking the play list clears the user map, but unticking it does not
// bring the map back. The handler runs on both changes, hence the test.
void LaunchPage::TogglePlayListSP() {
    if (plylistsp->isChecked())
        chkboxUserMap->setChecked(false);
}

// The DukeMatch counterpart, where Check5 is the user-map box; the single-player boxes are not
// touched.
void LaunchPage::TogglePlayListDM() {
    if (plylistdm->isChecked())
        Check5->setChecked(false);
}

void LaunchPage::cmdButtonSPDefault_Click() {
    // The value is inverted: with "Use Configuration Settings and Addons" ticked, SPPlainLaunch
    // becomes false. It is stored before the window is shown, so that the window cannot find the
    // choice of an earlier launch.
    m_program.share<launch::LaunchState>().SPPlainLaunch = !modificationsp->isChecked();
    m_program.window<launch::runduke>().showModal();
}

void LaunchPage::showPlayerName(const QString& name) {
    // The match is on the whole name and its case, so "Duke" does not select a listed "DUKE".
    // findText returns -1 when nothing matches, and 0 is a valid hit.
    const int known = Combo2->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (known >= 0)
        Combo2->setCurrentIndex(known);
    else
        Combo2->setEditText(name);
}

// Takes the tick and the file list from the same panel, so one panel's box is never paired with
// the other's file. Folder and file are filled in even when the box is clear, so the first field
// must be checked before they are used.
setupfile::RtsChoice LaunchPage::rtsChoice(bool singlePlayer) const {
    const QCheckBox* load = singlePlayer ? chkboxLoadRTSsp : chkboxLoadRTSdm;
    const platform::FileListBox* list = singlePlayer ? filelistRTSsp : FileListRTSdm;
    // The values are matched to the fields of RtsChoice by position: tick, folder, file name.
    return {load->isChecked(), list->Path(), list->FileName()};
}

} // namespace launch
