#include "launch/windows/LaunchPage.h"

#include "core/windows/ui_helpers.h"
#include "setupfile/windows/GameSettingsTab.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace launch {

using core::named;

LaunchPage::LaunchPage(core::Program& program, QWidget* parent)
    : QWidget(parent)
    , m_program(program)
{
    setObjectName(QStringLiteral("Launch"));
    SSTab2 = named<QTabWidget>(this, "SSTab2");
    (new QVBoxLayout(this))->addWidget(SSTab2);

    // Single player
    singlePlayerTab = new QWidget;
    Label3 = named<QLabel>(singlePlayerTab, "Label3", QStringLiteral("Skill"));
    cmbSkill = named<QComboBox>(singlePlayerTab, "cmbSkill");
    cmbSkill->addItems({QStringLiteral("Piece of Cake"), QStringLiteral("Let's Rock"),
                        QStringLiteral("Come Get Some"), QStringLiteral("Damn I'm Good")});
    Label4 = named<QLabel>(singlePlayerTab, "Label4", QStringLiteral("Respawn"));
    cmbRespawn = named<QComboBox>(singlePlayerTab, "cmbRespawn");
    cmbRespawn->addItems({QStringLiteral("None"), QStringLiteral("Monsters"), QStringLiteral("Items"),
                          QStringLiteral("Inventory"), QStringLiteral("All")});
    chkBoxMonsters = named<QCheckBox>(singlePlayerTab, "chkBoxMonsters", QStringLiteral("Monsters"));
    chkboxR = named<QCheckBox>(singlePlayerTab, "chkboxR", QStringLiteral("Record Demo"));
    plylistsp = named<QCheckBox>(singlePlayerTab, "plylistsp", QStringLiteral("Play from Level List"));
    chkboxUserMap = named<QCheckBox>(singlePlayerTab, "chkboxUserMap", QStringLiteral("Load User Map"));
    chkboxUserMap->setEnabled(false);
    modificationsp = named<QCheckBox>(singlePlayerTab, "modificationsp",
                                      QStringLiteral("Use Configuration Settings and Addons"));
    cmdButtonSPDefault = named<QPushButton>(singlePlayerTab, "cmdButtonSPDefault", QStringLiteral("Launch"));
    {
        auto* g = new QGridLayout(singlePlayerTab);
        g->addWidget(Label3, 0, 0);
        g->addWidget(cmbSkill, 0, 1);
        g->addWidget(Label4, 1, 0);
        g->addWidget(cmbRespawn, 1, 1);
        g->addWidget(chkBoxMonsters, 2, 0);
        g->addWidget(chkboxR, 2, 1);
        g->addWidget(plylistsp, 3, 0);
        g->addWidget(chkboxUserMap, 3, 1);
        g->addWidget(modificationsp, 4, 0, 1, 2);
        g->addWidget(cmdButtonSPDefault, 5, 1);
        g->setRowStretch(6, 1);
    }
    SSTab2->addTab(singlePlayerTab, QStringLiteral("Single Player Launch"));

    // DukeMatch
    dukeMatchTab = new QWidget;
    Label1 = named<QLabel>(dukeMatchTab, "Label1", QStringLiteral("Player Name"));
    Combo2 = named<QComboBox>(dukeMatchTab, "Combo2");
    Combo2->setEditable(true);
    plylistdm = named<QCheckBox>(dukeMatchTab, "plylistdm", QStringLiteral("Play from Level List"));
    Check5 = named<QCheckBox>(dukeMatchTab, "Check5", QStringLiteral("Load User Map"));
    Check5->setEnabled(false);
    modificationdm = named<QCheckBox>(dukeMatchTab, "modificationdm",
                                      QStringLiteral("Use Configuration Settings and Addons"));
    Command3 = named<QPushButton>(dukeMatchTab, "Command3", QStringLiteral("Launch"));
    Command2 = named<QPushButton>(dukeMatchTab, "Command2", QStringLiteral("Setup Networking"));
    {
        auto* g = new QGridLayout(dukeMatchTab);
        g->addWidget(Label1, 0, 0);
        g->addWidget(Combo2, 0, 1);
        g->addWidget(plylistdm, 1, 0);
        g->addWidget(Check5, 1, 1);
        g->addWidget(modificationdm, 2, 0, 1, 2);
        g->addWidget(Command2, 3, 0);
        g->addWidget(Command3, 3, 1);
        g->setRowStretch(4, 1);
    }
    SSTab2->addTab(dukeMatchTab, QStringLiteral("DukeMatch Launch"));

    gameSettings = new setupfile::GameSettingsTab(program);
    SSTab2->addTab(gameSettings, QStringLiteral("General Game Settings"));

    // Levels and demos
    levelsTab = new QWidget;
    Frame2 = named<QGroupBox>(levelsTab, "Frame2", QStringLiteral("Level Play List"));
    episodlist = named<QComboBox>(Frame2, "episodlist");
    episodlist->addItems({QStringLiteral("L.A. Meltdown"), QStringLiteral("Lunar Apocolypse"),
                          QStringLiteral("Shrapnel City")});
    (new QVBoxLayout(Frame2))->addWidget(episodlist);
    Frame4 = named<QGroupBox>(levelsTab, "Frame4", QStringLiteral("Demo's"));
    {
        auto* g = new QGridLayout(Frame4);
        // Left to right: demo 1, demo 2, demo 3 (list 0, 1, 2; labels 0, 2, 1).
        const int labelIndex[3] = {0, 2, 1};
        for (int k = 0; k < 3; ++k) {
            const int li = labelIndex[k];
            Label7[li] = named<QLabel>(Frame4, QStringLiteral("Label7(%1)").arg(li).toLatin1().constData(),
                                       QStringLiteral("Demo %1").arg(k + 1));
            Demolist[k] = named<QComboBox>(Frame4, QStringLiteral("Demolist(%1)").arg(k).toLatin1().constData());
            g->addWidget(Label7[li], 0, k);
            g->addWidget(Demolist[k], 1, k);
        }
    }
    {
        auto* l = new QVBoxLayout(levelsTab);
        l->addWidget(Frame2);
        l->addWidget(Frame4);
        l->addStretch();
    }
    SSTab2->addTab(levelsTab, QStringLiteral("Levels and Demos"));
    buildLevelPlayList();

    connect(plylistsp, &QCheckBox::stateChanged, this, [this] { TogglePlayListSP(); });
    connect(plylistdm, &QCheckBox::stateChanged, this, [this] { TogglePlayListDM(); });
}

void LaunchPage::TogglePlayListSP()
{
    if (plylistsp->isChecked())
        chkboxUserMap->setChecked(false);
}

void LaunchPage::TogglePlayListDM()
{
    if (plylistdm->isChecked())
        Check5->setChecked(false);
}

} // namespace launch
