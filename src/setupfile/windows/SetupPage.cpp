/*
 * Builds the Setup page, maps its video and controller options to numeric configuration codes, and
 * loads or saves whole configuration files. Clicks on the options are reported through
 * userChangedSetting, while the two selected functions read the options' current state. Loading
 * replaces the game's duke3d.cfg on disk and then has the shell read its buffers again; saving
 * writes DukeCFGBuffer to the chosen file. The card dialogs are fetched from the program and run
 * modally.
 */
#include "setupfile/windows/SetupPage.h"

#include "core/file_helpers.h"
#include "core/messages.h"
#include "core/windows/Program.h"
#include "core/windows/ui_helpers.h"
#include "platform/dosfs.h"
#include "platform/prompts.h"
#include "setupfile/game_settings.h"
#include "setupfile/windows/MusicSetup.h"
#include "setupfile/windows/SoundSetup.h"
#include "setupfile/windows/binding_dialogs.h"
#include "setupfile/windows/cfg_reports.h"
#include "setupfile/windows/game_cfg_write.h"
#include "setupfile/windows/setup_steps.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>
#include <array>

namespace setupfile {

using core::named;
namespace dosfs = platform::dosfs;

namespace {

const QString kLoadTitle = QStringLiteral("Load Configuration");
const QString kSaveTitle = QStringLiteral("Save Configuration As");
// The extension is spelled three ways because name filters can be case-sensitive on some
// platforms; there, a spelling such as .cFg would still not match.
const QString kLoadFilter = QStringLiteral("Duke 3D Configuration Files (*.CFG *.cfg *.Cfg)");
const QString kSaveFilter = QStringLiteral("Duke Configuration Files (*.CFG *.cfg *.Cfg)");

} // namespace

SetupPage::SetupPage(core::Program& program, QWidget* parent)
    : QWidget(parent), m_program(program) {
    setObjectName(QStringLiteral("SetupConfigPicture"));

    // Radio buttons that share a parent exclude each other. Parenting these to Frame6 and the
    // controller options to Frame10 gives two independent groups; with the page as their parent,
    // picking a controller would uncheck the video mode.
    Frame6 = named<QGroupBox>(this, "Frame6", QStringLiteral("Video Modes"));
    Option13 = named<QRadioButton>(Frame6, "Option13", QStringLiteral("Standard 320 X 200"));
    Option14 = named<QRadioButton>(Frame6, "Option14", QStringLiteral("VESA 2.0 Mode"));
    cmbBoxSetupVesa = named<QComboBox>(Frame6, "cmbBoxSetupVesa");
    core::addItems(cmbBoxSetupVesa, vesaModeNames());
    // Clears the first entry that filling the list selects, so no resolution looks chosen until
    // one is set.
    cmbBoxSetupVesa->setCurrentIndex(-1);
    Option4 = named<QRadioButton>(Frame6, "Option4", QStringLiteral("Screen Buffered 320 X 200"));
    Option1 = named<QRadioButton>(Frame6, "Option1",
                                  QStringLiteral("TSENG ET4000 Optimized 320 X 200 Only"));
    Option2 = named<QRadioButton>(Frame6, "Option2",
                                  QStringLiteral("Paradise WD90Cxx Optimized 320  X 200 Only"));
    Option3 = named<QRadioButton>(Frame6, "Option3",
                                  QStringLiteral(" S3 chipset Optimized 320 X 300 Only"));
    Option15 = named<QRadioButton>(Frame6, "Option15", QStringLiteral("Red/Blue 3D (320 X 200)"));
    auto* video = new QVBoxLayout(Frame6);
    video->addWidget(Option13);
    video->addWidget(Option14);
    auto* vesa = new QHBoxLayout;
    vesa->addSpacing(24);
    vesa->addWidget(cmbBoxSetupVesa);
    vesa->addStretch();
    video->addLayout(vesa);
    for (QWidget* w : std::initializer_list<QWidget*>{Option4, Option1, Option2, Option3, Option15})
        video->addWidget(w);
    video->addStretch();

    Frame10 = named<QGroupBox>(this, "Frame10", QStringLiteral("Controller Setup"));
    optkbdonly = named<QRadioButton>(Frame10, "optkbdonly", QStringLiteral("Keyboard Only"));
    optkbdmouse = named<QRadioButton>(Frame10, "optkbdmouse", QStringLiteral("Keyboard and Mouse"));
    optkbdjoy = named<QRadioButton>(Frame10, "optkbdjoy", QStringLiteral("Keyboard and Joystick"));
    optKbdgamepad =
        named<QRadioButton>(Frame10, "optKbdgamepad", QStringLiteral("Keyboard and GamePad"));
    optkbdflight =
        named<QRadioButton>(Frame10, "optkbdflight", QStringLiteral("Keyboard and Flightstick"));
    optkbdwing = named<QRadioButton>(Frame10, "optkbdwing", QStringLiteral("Keyboard and Wingman"));
    Command10 = named<QPushButton>(Frame10, "Command10", QStringLiteral("Setup &Keyboard"));
    Command12 = named<QPushButton>(Frame10, "Command12", QStringLiteral("Setup &Mouse"));
    Command13 = named<QPushButton>(Frame10, "Command13", QStringLiteral("Setup &Joystick"));
    Command14 = named<QPushButton>(Frame10, "Command14", QStringLiteral("Setup &GamePad"));
    auto* controller = new QGridLayout(Frame10);
    // The options take rows 0 to 5 in this order: the first loop fills 0 to 3 and the second 4 and
    // 5.
    int row = 0;
    for (QRadioButton* option : {optkbdonly, optkbdmouse, optkbdjoy, optKbdgamepad})
        controller->addWidget(option, row++, 0);
    // The two without a setup button may run under the buttons' column.
    for (QRadioButton* option : {optkbdflight, optkbdwing})
        controller->addWidget(option, row++, 0, 1, 2);
    // Counting restarts so that each button lands beside its option: Command12 gets row 1, next to
    // optkbdmouse. Reordering one list without the other would break the pairing.
    row = 0;
    for (QPushButton* b : {Command10, Command12, Command13, Command14})
        controller->addWidget(b, row++, 1);
    // Row 6 is empty and takes the spare height, which keeps the rows above packed together.
    controller->setRowStretch(6, 1);

    Frame9 = named<QGroupBox>(this, "Frame9", QStringLiteral("Sound Setup"));
    Command4 = named<QPushButton>(Frame9, "Command4", QStringLiteral("Setup FX Card"));
    Command5 = named<QPushButton>(Frame9, "Command5", QStringLiteral("Setup Music Card"));
    auto* sound = new QHBoxLayout(Frame9);
    sound->addWidget(Command4);
    sound->addWidget(Command5);

    Command9 = named<QPushButton>(this, "Command9", QStringLiteral("Load Configuration"));
    Command8 = named<QPushButton>(this, "Command8", QStringLiteral("Save Configuration As"));
    auto* files = new QHBoxLayout;
    // The file buttons stand apart, their right edges in line with the buttons inside the
    // frames above (frame margin and border), clear of the window's bottom edge.
    files->setSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    files->setContentsMargins(0, 0, 7, 4);
    files->addStretch();
    files->addWidget(Command9);
    files->addWidget(Command8);

    auto* page = new QGridLayout(this);
    // Close margins leave the longest video mode and controller captions their full width.
    page->setContentsMargins(4, 6, 4, 6);
    page->setHorizontalSpacing(4);
    // Runs after the three frames have received their layouts, since layout() would be null before
    // that.
    for (QGroupBox* frame : {Frame6, Frame10, Frame9})
        frame->layout()->setContentsMargins(4, 6, 4, 6);
    controller->setHorizontalSpacing(4);
    // findChildren searches the frames too, so this reaches both option groups. The Minimum policy
    // makes a button's size hint its smallest width, so the layout does not squeeze a caption.
    for (QRadioButton* option : findChildren<QRadioButton*>())
        option->setSizePolicy(QSizePolicy::Minimum, option->sizePolicy().verticalPolicy());
    // The video frame spans both rows on the left, beside the controller and sound frames stacked
    // on the right.
    page->addWidget(Frame6, 0, 0, 2, 1);
    page->addWidget(Frame10, 0, 1);
    page->addWidget(Frame9, 1, 1);
    page->addLayout(files, 2, 0, 1, 2);
    page->setRowStretch(0, 1);

    // toggled also fires when code checks the option, so the list is enabled when a loaded mode
    // selects VESA as well as when the user does. It fires on unchecking too, hence the test of
    // on.
    connect(Option14, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Option14_Click();
    });
    // A choice of the user's replaces a line that the file's value was kept in.
    for (QRadioButton* option : {Option13, Option14, Option4, Option1, Option2, Option3, Option15})
        connect(option, &QRadioButton::clicked, this, [this] {
            // A click on a video option counts as a change of the resolution as well as of the
            // mode, whereas a pick in the VESA list below counts for the resolution alone. clicked
            // is not emitted by setChecked, so showing a loaded value marks nothing as changed.
            userChangedSetting(m_program, CfgSetting::VideoMode);
            userChangedSetting(m_program, CfgSetting::Resolution);
        });
    // activated is emitted for a pick by the user, even of the entry already selected, and not for
    // setCurrentIndex.
    connect(cmbBoxSetupVesa, &QComboBox::activated, this,
            [this] { userChangedSetting(m_program, CfgSetting::Resolution); });
    for (QRadioButton* option :
         {optkbdonly, optkbdmouse, optkbdjoy, optKbdgamepad, optkbdflight, optkbdwing})
        connect(option, &QRadioButton::clicked, this,
                [this] { userChangedSetting(m_program, CfgSetting::Controller); });
    connect(Command9, &QPushButton::clicked, this, &SetupPage::Command9_Click);
    connect(Command8, &QPushButton::clicked, this, &SetupPage::Command8_Click);
    connect(Command4, &QPushButton::clicked, this, &SetupPage::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &SetupPage::Command5_Click);
    connect(Command10, &QPushButton::clicked, this, [this] { OpenKbdSetup(m_program); });
    connect(Command12, &QPushButton::clicked, this, [this] { OpenMouseSetup(m_program); });
    connect(Command13, &QPushButton::clicked, this, [this] { OpenJoySetup(m_program); });
    connect(Command14, &QPushButton::clicked, this, [this] { OpenGamePadSetup(m_program); });
}

// Returns null for a code without an option, for example 6 or a negative number, so callers
// passing a value read from a file must test the result.
QRadioButton* SetupPage::videoOption(int screenMode) const {
    switch (screenMode) {
    case 0:
        return Option13;
    case 1:
        return Option14;
    case 2:
        return Option4;
    case 3:
        return Option1;
    case 4:
        return Option2;
    case 5:
        return Option3;
    case 7:
        return Option15;
    }
    return nullptr;
}

std::optional<int> SetupPage::selectedScreenMode() const {
    // Each code listed here must have a case in videoOption, because the result is dereferenced
    // untested; adding 6 to the list alone would crash. A new mode needs both places changed.
    for (int code : {0, 1, 2, 3, 4, 5, 7}) {
        if (videoOption(code)->isChecked())
            return code;
    }
    // Reached when no option is checked, as on a newly built page, where the constructor checks
    // none. Callers must not take this for mode 0, which is Option13.
    return std::nullopt;
}

// The codes skip 3: 2 is the joystick and 4 the gamepad, so a code is not the option's position in
// the frame. Codes without an option give null.
QRadioButton* SetupPage::controllerOption(int controllerType) const {
    switch (controllerType) {
    case 0:
        return optkbdonly;
    case 1:
        return optkbdmouse;
    case 2:
        return optkbdjoy;
    case 4:
        return optKbdgamepad;
    case 5:
        return optkbdflight;
    case 6:
        return optkbdwing;
    }
    return nullptr;
}

std::optional<int> SetupPage::selectedControllerType() const {
    // The list repeats the cases of controllerOption and has to stay in step with them, since a
    // code without an option would give a null pointer here.
    for (int code : {0, 1, 2, 4, 5, 6}) {
        if (controllerOption(code)->isChecked())
            return code;
    }
    // No checked option gives an empty result, which is distinct from code 0, keyboard only.
    return std::nullopt;
}

void SetupPage::Option14_Click() {
    // Only the VESA option enables the list; leaving it does not disable the list again.
    if (Option14->isChecked())
        cmbBoxSetupVesa->setEnabled(true);
}

void SetupPage::Command9_Click() {
    platform::Prompts& prompts = m_program.prompts();
    const core::PathSettings& paths = m_program.core().paths;
    // An empty result means the prompt was cancelled; nothing has been touched at that point.
    const auto chosen = prompts.openFile(kLoadTitle, paths.SessionPath, kLoadFilter);
    if (!chosen)
        return;
    // The name that comes back may not belong to an existing file, so this is checked before
    // anything is copied.
    if (!core::FileExists(*chosen)) {
        prompts.message(core::messages::kTitleMissingFile, core::messages::missingFile(*chosen));
        return;
    }
    // The chosen file is not edited in place: its content becomes the game's duke3d.cfg, and the
    // chosen file itself stays as it is.
    const QString target = dosfs::join(paths.Duke3DPath, QStringLiteral("duke3d.cfg"));
    QString error;
    // A failed copy leaves the game's file and every unsaved edit as they were.
    if (!dosfs::copyFile(*chosen, target, &error)) {
        prompts.warn(
            kLoadTitle,
            QStringLiteral("The configuration %1 could not be copied to %2:").arg(*chosen, target) +
                QLatin1Char('\r') + error + QLatin1Char('\r') +
                QStringLiteral("The game's configuration was left as it was."));
        return;
    }
    // Must follow the copy, since reading earlier would pick up the old configuration. Edits held
    // only in the buffers give way to the loaded file here.
    m_program.shell().readBuffers();
}

void SetupPage::Command8_Click() {
    platform::Prompts& prompts = m_program.prompts();
    const auto chosen =
        prompts.saveFile(kSaveTitle, m_program.core().paths.SessionPath, kSaveFilter);
    if (!chosen)
        return;
    // These two steps come after the prompt, so cancelling skips them, and before writeFile, so
    // that what they put into the buffer reaches the chosen file. The game's own duke3d.cfg is not
    // the target of this write.
    RefreshDukeCfg(m_program);
    ControlsToCfg(m_program, true);
    QString error;
    if (!m_program.core().buffers.DukeCFGBuffer.writeFile(*chosen, &error))
        prompts.warn(kSaveTitle,
                     QStringLiteral("The configuration could not be saved to %1:").arg(*chosen) +
                         QLatin1Char('\r') + error);
}

namespace {

// Shows a card dialog modally; one closed through its title bar is made afresh next time.
template <class Dialog> void showCardDialog(core::Program& program, Dialog& dialog) {
    // exec returns once the dialog has closed, and its result is not needed. After discard the
    // reference must not be used again, so that call stays last. A dialog closed in another way is
    // not discarded here.
    dialog.exec();
    if (dialog.closedThroughTitleBar())
        program.discard<Dialog>();
}

} // namespace

void SetupPage::Command4_Click() {
    // The template argument is deduced from the window's type, so the dialog that is shown and the
    // one that is discarded are of the same class.
    showCardDialog(m_program, m_program.window<setupfile::SoundSetup>());
}

void SetupPage::Command5_Click() {
    showCardDialog(m_program, m_program.window<setupfile::MusicSetup>());
}

} // namespace setupfile
