/*
 * Builds the game settings page and links its controls to the setup file's kept lines. A line
 * whose value could not be shown stays protected until the user works the matching control, which
 * calls userChangedSetting; values set by the program do not count as such a change. Macros are
 * edited in the list itself, by the button or by Enter in Text1, and launchSettings hands a launch
 * the few values it needs.
 */
#include "setupfile/windows/GameSettingsTab.h"

#include "core/windows/ui_helpers.h"
#include "setupfile/game_settings.h"
#include "setupfile/windows/cfg_reports.h"
#include "setupfile/windows/cfg_text_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace setupfile {

using core::named;

// Together with setCheckState this maps Qt's states to the file's numbers; the two differ, as Qt
// counts a greyed box as 1 and a ticked one as 2, so a cast would swap them.
int checkState(const QCheckBox* box) {
    switch (box->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

// Qt makes a box tristate when it is set to the greyed state. Numbers other than 1 and 2 clear the
// box.
void setCheckState(QCheckBox* box, int state) {
    if (state == 2) {
        box->setCheckState(Qt::PartiallyChecked);
        return;
    }
    box->setCheckState(state == 1 ? Qt::Checked : Qt::Unchecked);
}

namespace {

QCheckBox* settingBox(QWidget* parent, const char* name, const char* caption, bool ticked) {
    auto* box = named<QCheckBox>(parent, name, QString::fromLatin1(caption));
    box->setChecked(ticked);
    // A greyed state only comes from the file; once the user changes it, two states again.
    QObject::connect(box, &QCheckBox::stateChanged, box, [box](int state) {
        // Qt steps a greyed box to ticked, so the user's first click gives 1 and the next one 0.
        // With tristate left on, later clicks would come round to grey again.
        if (state != Qt::PartiallyChecked)
            box->setTristate(false);
    });
    return box;
}

// The range includes both ends, so a last of 16 gives 17 positions. The page step of 1 makes a
// click beside the handle move one position instead of Qt's default of ten.
QSlider* settingSlider(QWidget* parent, const char* name, int last) {
    auto* slider = named<QSlider>(parent, name);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, last);
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    return slider;
}

} // namespace

GameSettingsTab::GameSettingsTab(core::Program& program, QWidget* parent)
    : QWidget(parent), m_program(program) {
    setObjectName(QStringLiteral("GeneralGameSettings"));

    Frame5 = named<QGroupBox>(this, "Frame5", QStringLiteral("Sounds"));
    chkBoxMusic = settingBox(Frame5, "chkBoxMusic", "Music", true);
    chkBoxSounds = settingBox(Frame5, "chkBoxSounds", "Sounds", true);
    chkboxDukeTalk = settingBox(Frame5, "chkboxDukeTalk", "Duke Talks", true);
    chkboxAmbientSounds = settingBox(Frame5, "chkboxAmbientSounds", "Ambient Sounds", true);
    MIDIusermap = settingBox(Frame5, "MIDIusermap", "Use MIDI for User Map if present", true);
    auto* sounds = new QVBoxLayout(Frame5);
    for (QWidget* w : std::initializer_list<QWidget*>{chkBoxMusic, chkBoxSounds, chkboxDukeTalk,
                                                      chkboxAmbientSounds, MIDIusermap})
        sounds->addWidget(w);
    sounds->addStretch();

    Frame11 = named<QGroupBox>(this, "Frame11", QStringLiteral("Other Game Settings"));
    chkCross = settingBox(Frame11, "chkCross", "Cross Hairs", false);
    RunMode = settingBox(Frame11, "RunMode", "Run Mode Always On", false);
    TiltingMode = settingBox(Frame11, "TiltingMode", "Screen Tilting On", true);
    Check1 = settingBox(Frame11, "Check1", "Detail High", true);
    Check2 = settingBox(Frame11, "Check2", "Messages On", true);
    Check3 = settingBox(Frame11, "Check3", "Shadows On", true);
    chkBoxFake = settingBox(Frame11, "chkBoxFake", "Fake MultiPlayer Single Player Launch", false);
    cmbBoxFake = named<QComboBox>(Frame11, "cmbBoxFake");
    core::addItems(cmbBoxFake, {"2", "3", "4", "5", "6", "7", "8"});
    // No player count is chosen at first, so currentText is empty until an entry is picked; entry
    // 0 stands for 2 players.
    cmbBoxFake->setCurrentIndex(-1);
    cmbBoxFake->setMinimumContentsLength(3);
    screenSizeLabel = new QLabel(QStringLiteral("Screen Size"), Frame11);
    Slider1 = settingSlider(Frame11, "Slider1", kScreenSizePositions);
    gammaLabel = new QLabel(QStringLiteral("Gamma Correction"), Frame11);
    Slider2 = settingSlider(Frame11, "Slider2", kGammaPositions);
    executionsLabel = new QLabel(QStringLiteral("Number of Duke Executions"), Frame11);
    Text8 = named<QLineEdit>(Frame11, "Text8");
    Text8->setText(QStringLiteral("Text8"));
    // The count is for display; the user cannot type over it.
    Text8->setReadOnly(true);
    Text8->setMaximumWidth(80);

    auto* other = new QGridLayout(Frame11);
    other->addWidget(chkCross, 0, 0);
    other->addWidget(RunMode, 1, 0);
    other->addWidget(TiltingMode, 2, 0);
    other->addWidget(Check1, 0, 1);
    other->addWidget(Check2, 1, 1);
    other->addWidget(Check3, 2, 1);
    auto* fake = new QHBoxLayout;
    fake->addWidget(chkBoxFake);
    fake->addWidget(cmbBoxFake);
    fake->addStretch();
    other->addLayout(fake, 3, 0, 1, 2);
    other->addWidget(screenSizeLabel, 4, 0);
    other->addWidget(Slider1, 4, 1);
    other->addWidget(gammaLabel, 5, 0);
    other->addWidget(Slider2, 5, 1);
    other->addWidget(executionsLabel, 6, 0);
    other->addWidget(Text8, 6, 1);

    Frame15 =
        named<QGroupBox>(this, "Frame15", QStringLiteral("Player Macros (Shift - F1 to F10)"));
    List1 = named<QListWidget>(Frame15, "List1");
    Text1 = named<QLineEdit>(Frame15, "Text1");
    Command6 =
        named<QPushButton>(Frame15, "Command6", QStringLiteral("Replace the Selected Macro"));
    auto* macros = new QVBoxLayout(Frame15);
    macros->addWidget(List1);
    macros->addWidget(Text1);
    macros->addWidget(Command6);

    // Sounds above the macros on the left, the other settings down the right: the page is
    // too short to stack the settings above the macros without squeezing them.
    other->setRowStretch(7, 1);
    auto* grid = new QGridLayout(this);
    grid->addWidget(Frame5, 0, 0);
    grid->addWidget(Frame15, 1, 0);
    grid->addWidget(Frame11, 0, 1, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);

    // A change of the user's replaces a line that the file's value was kept in.
    const std::pair<QCheckBox*, CfgSetting> boxes[] = {
        {chkBoxMusic, CfgSetting::Music},       {chkBoxSounds, CfgSetting::Sounds},
        {chkboxDukeTalk, CfgSetting::DukeTalk}, {chkboxAmbientSounds, CfgSetting::AmbientSounds},
        {chkCross, CfgSetting::CrossHairs},     {RunMode, CfgSetting::RunMode},
        {TiltingMode, CfgSetting::Tilt},        {Check1, CfgSetting::Detail},
        {Check2, CfgSetting::Messages},         {Check3, CfgSetting::Shadows},
    };
    // The clicked signal comes from the user and not from setCheckState, so filling the boxes from
    // the file releases no kept line. MIDIusermap and chkBoxFake have no entry because they go to
    // launchSettings instead. The lambda copies setting, since the table is gone once the
    // constructor returns.
    for (const auto& [box, setting] : boxes)
        connect(box, &QCheckBox::clicked, this,
                [this, setting = setting] { userChangedSetting(m_program, setting); });
    // A slider's actionTriggered comes from user actions and not from setValue. It is emitted
    // before value() changes, which does no harm here because only the setting's name is passed
    // on, but a handler reading value() would get the old position.
    connect(Slider1, &QSlider::actionTriggered, this,
            [this] { userChangedSetting(m_program, CfgSetting::ScreenSize); });
    connect(Slider2, &QSlider::actionTriggered, this,
            [this] { userChangedSetting(m_program, CfgSetting::ScreenGamma); });
    connect(Command6, &QPushButton::clicked, this, &GameSettingsTab::Command6_Click);
    Text1->installEventFilter(this);
    refuseCfgUnfitCharacters(Text1);
}

void GameSettingsTab::Command6_Click() {
    // Without a current row nothing happens and Text1 keeps its text. With one, an empty Text1 is
    // accepted too and empties the macro.
    QListWidgetItem* selected = List1->currentRow() >= 0 ? List1->currentItem() : nullptr;
    if (!selected)
        return;
    selected->setText(Text1->text());
    Text1->clear();
}

bool GameSettingsTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt reports the main key as Key_Return and the one on the number pad as Key_Enter. The
        // event still goes on to Text1 afterwards.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            Command6_Click();
    }
    return QWidget::eventFilter(watched, event);
}

LaunchGameSettings GameSettingsTab::launchSettings() const {
    // The values are matched by position, so they must follow the order of the fields in
    // LaunchGameSettings. The player count is passed on even while chkBoxFake is clear.
    return {chkBoxFake->isChecked(), cmbBoxFake->currentText(), core::ticked(MIDIusermap)};
}

} // namespace setupfile
