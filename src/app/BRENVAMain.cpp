/*
 * Builds the main window with its stacked pages, tab strip, toolbar and menus, and turns clicks
 * and keys into page changes or commands. The table kBarChoices feeds both bars, and clicks on
 * either end in buttonBarDown. Work done by other subsystems arrives as functions through
 * setCommands, where an empty function disables its menu item, tab or button. The look of the bars
 * is held by Preferform's controls: ArrangeMainWindow derives m_form and m_design from them, and
 * layoutClient turns these into geometry.
 */
#include "app/BRENVAMain.h"

#include "addons/windows/AddonsPage.h"
#include "addons/windows/addons_steps.h"
#include "app/startup.h"
#include "congroups/windows/ConEditor.h"
#include "congroups/windows/congroups_shell_commands.h"
#include "core/windows/Preferform.h"
#include "core/windows/Program.h"
#include "core/windows/TitlePage.h"
#include "core/windows/aboutfrm.h"
#include "core/windows/errors.h"
#include "core/windows/ui_helpers.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/launch_steps.h"
#include "maps/windows/MapsPage.h"
#include "params/windows/params_steps.h"
#include "platform/dosfs.h"
#include "platform/gui/event_loop.h"
#include "platform/gui/pictures.h"
#include "platform/help_viewer.h"
#include "platform/units.h"
#include "setupfile/windows/GameSettingsTab.h"
#include "setupfile/windows/SetupPage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>

namespace app {

using namespace core;

namespace {

const QString kCaption = QStringLiteral("Brennvale");

// pageCaption("Maps") gives "Brennvale - [Maps]".
QString pageCaption(const char* page) {
    return kCaption + QStringLiteral(" - [") + QLatin1String(page) + QLatin1Char(']');
}

// The toolbar's images by button number, from the program's pictures folder.
QIcon toolbarImage(const QString& programFolder, const char* name) {
    return platform::loadIcon(platform::dosfs::join(programFolder, QStringLiteral("pictures/")) +
                              QLatin1String(name) + QStringLiteral(".png"));
}

// Dark steel, so the icons read the same on every desktop theme.
QString toolbarStyle(bool vertical) {
    // The two markers are the end point of the gradient: (1, 0) for a vertical bar and (0, 1) for
    // a horizontal one, so the shade runs across the bar's thickness either way. arg() replaces a
    // percent sign followed by a digit, so the sheet must not contain one for any other purpose.
    return QStringLiteral(
               "QToolBar#Toolbar1 { border: none; padding: 1px; spacing: 2px;"
               " background: qlineargradient(x1:0, y1:0, x2:%1, y2:%2, stop:0 #3b3f4a, stop:1 "
               "#22252c); }"
               "QToolBar#Toolbar1 QToolButton { border: 1px solid transparent; border-radius: 3px; "
               "padding: 1px; }"
               "QToolBar#Toolbar1 QToolButton:hover { background: rgba(255, 122, 26, 55); "
               "border-color: rgba(255, 160, 80, 150); }"
               "QToolBar#Toolbar1 QToolButton:pressed { background: rgba(255, 122, 26, 110); }"
               "QToolBar#Toolbar1::separator { background: rgba(255, 255, 255, 38); width: 1px; "
               "height: 1px; margin: 5px; }")
        .arg(vertical ? 1 : 0)
        .arg(vertical ? 0 : 1);
}

// The key codes (as platform::toVirtualKey gives them) of the keys the main window handles.
int virtualKey(int qtKey) {
    // F1 is 112 and the others follow on: F8 is 7 further, giving 119, the code Form_KeyDown
    // tests. Other keys become 0, which matches nothing there.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    return 0;
}

int shiftState(Qt::KeyboardModifiers m) {
    // One bit per modifier: Shift alone is 1, Ctrl+Shift is 3, and all three together are 7.
    // Comparing with 1 therefore means Shift without Ctrl or Alt. Modifiers other than these three
    // are ignored.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

constexpr int kNoPage = -1;

// What choosing a page or window does from one of the two bars.
struct BarAction {
    int page;            // brought to the front; kNoPage leaves the page in front
    const char* caption; // the caption's page name; nullptr leaves the caption
};

// The button bar's pages and windows, in tab order (tabs 1..7); the toolbar's buttons that
// no choice takes separate its groups. A window choice shows its window before anything else.
// From the toolbar, the window choices also bring the Launch page forward with its caption,
// and the Add Ons caption is spelt differently.
struct BarChoice {
    const char* tabCaption;
    const char* tabTip;
    int button; // Toolbar1's button, 1..11
    const char* image;
    const char* buttonTip;
    // Points to a member of MainWindowCommands and not to a function, because the table is fixed
    // while the commands are connected later. The function is looked up in m_commands at the time
    // of the click; nullptr marks a choice that only changes the page.
    std::function<void()> MainWindowCommands::*window;
    BarAction fromTab;
    BarAction fromButton;
};

using Main = BRENVAMain;
// clang-format off
const BarChoice kBarChoices[] = {
    // tab caption and tip; toolbar button, image and tip; window; from the tab; from the button
    {"Title", "Brennvale",
     2, "tb_title", "Title",
     nullptr, {Main::TitlePageIndex, "Title"}, {Main::TitlePageIndex, "Title"}},
    {"Launch", "Single Player/DukeMatch Launching",
     4, "tb_launch", "Launch",
     nullptr, {Main::LaunchPageIndex, "Launch"}, {Main::LaunchPageIndex, "Launch"}},
    {"Setup", "Select Resolution, Sound Card etc.",
     5, "tb_setup", "Setup",
     nullptr, {Main::SetupPageIndex, "Setup"}, {Main::SetupPageIndex, "Setup"}},
    {"Maps", "View map attributes, launch build, quick launch play test.",
     6, "tb_maps", "Maps",
     nullptr, {Main::MapsPageIndex, "Maps"}, {Main::MapsPageIndex, "Maps"}},
    {"Add Ons", "Select and configure addon's to Duke Nukem 3D.",
     8, "tb_addons", "Addons",
     nullptr, {Main::AddonsPageIndex, "AddOns"}, {Main::AddonsPageIndex, "Addons"}},
    {"Game Configuration", "Adjust Player Parameters",
     9, "tb_gameconfig", "Game Configuration",
     &MainWindowCommands::gameConfiguration, {Main::LaunchPageIndex, nullptr},
     {Main::LaunchPageIndex, "Launch"}},
    {"CON Group Editor", "A cool CON Hacking utility.",
     11, "tb_coneditor", "CON Group Editor",
     &MainWindowCommands::conGroupEditor, {kNoPage, nullptr}, {Main::LaunchPageIndex, "Launch"}},
};
// clang-format on
constexpr int kToolbarButtons = 11;

// Tabs count from 1 here, and their order is that of the table's rows. A click beside the tabs
// arrives as 0 and gives nullptr, as does any number past the last row.
const BarChoice* choiceAtTab(int tab) {
    return tab >= 1 && tab <= int(std::size(kBarChoices)) ? &kBarChoices[tab - 1] : nullptr;
}

// Returns nullptr for the numbers no row claims, which are 1, 3, 7 and 10; buildButtonBar makes
// separators of them.
const BarChoice* choiceAtButton(int button) {
    for (const BarChoice& c : kBarChoices)
        if (c.button == button)
            return &c;
    return nullptr;
}

} // namespace

BRENVAMain::BRENVAMain(Program& program) : QMainWindow(nullptr), m_program(program) {
    // Its many drive and folder lists read the drives and folders once.
    const platform::FolderListings::Batch once(program.folderListings());
    setObjectName(QStringLiteral("BRENVAMain"));
    setWindowTitle(kCaption);
    // The window's own icon needs no greyed look; it is read while the pages are built.
    platform::PictureLoading icon(
        platform::dosfs::join(program.programFolder(), QStringLiteral("pictures/tb_title.png")));

    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    pages = new QStackedWidget(client);
    pages->setObjectName(QStringLiteral("pages"));
    // The pages are parts the subsystems' windows reach through the program.
    program.addPart(*(m_title = new TitlePage(program)));
    program.addPart(*(m_launch = new launch::LaunchPage(program)));
    // The settings tab is created by the launch page, so it can be registered only after that page
    // exists.
    program.addPart(*m_launch->gameSettings);
    program.addPart(*(m_setup = new setupfile::SetupPage(program)));
    program.addPart(*(m_maps = new maps::MapsPage(program)));
    program.addPart(*(m_addons = new addons::AddonsPage(program)));
    // The order of adding gives each page its index in the stack. showPage and currentPage convert
    // between that index and Page directly, so this order and the values of Page have to agree.
    for (QWidget* page :
         std::initializer_list<QWidget*>{m_title, m_launch, m_setup, m_maps, m_addons})
        pages->addWidget(page);

    Picture2 = new QFrame(client);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    SSPanel1 = new QFrame(Picture2);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setFrameShape(QFrame::HLine);
    SSPanel1->setFrameShadow(QFrame::Sunken);

    setWindowIcon(QIcon(icon.take()));
    buildButtonBar();
    buildMenus();
    m_title->showPicture();

    // Each subsystem fills in the commands it answers. This has to come after buildButtonBar and
    // buildMenus, because setCommands enables or disables the actions and tabs they create.
    MainWindowCommands commands;
    launch::ConnectShellCommands(program, commands);
    params::ConnectShellCommands(program, commands);
    congroups::ConnectShellCommands(program, commands);
    addons::ConnectShellCommands(program, commands);
    setCommands(std::move(commands));

    // The window sees key presses before its controls.
    qApp->installEventFilter(this);

    // Until start-up arranges it: the text form.
    m_design = mainWindowDesign(ButtonBarForm::Text);
    Toolbar1->hide();
    Picture2->hide();
    layoutClient();
}

BRENVAMain::~BRENVAMain() = default;

// Sets up the numbering the other methods count on: a tab's index is its row in kBarChoices, and
// toolbar button n is entry n - 1 of m_buttons.
void BRENVAMain::buildButtonBar() {
    TabStrip1 = new QTabBar(client);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setFocusPolicy(Qt::NoFocus);
    TabStrip1->setDrawBase(true);
    TabStrip1->setExpanding(false);
    TabStrip1->setUsesScrollButtons(false);
    for (const BarChoice& c : kBarChoices) {
        const int i = TabStrip1->addTab(QLatin1String(c.tabCaption));
        TabStrip1->setTabToolTip(i, QLatin1String(c.tabTip));
    }
    TabStrip1->installEventFilter(this);

    Toolbar1 = new QToolBar(client);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(22, 22));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Toolbar1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Separators take a number and an entry in m_buttons as well; leaving them out would shift the
    // buttons behind them. Button 4, Launch, is entry 3 because the separators 1 and 3 are
    // counted.
    for (int button = 1; button <= kToolbarButtons; ++button) {
        QAction* a;
        if (const BarChoice* c = choiceAtButton(button)) {
            a = Toolbar1->addAction(QLatin1String(c->buttonTip));
            a->setToolTip(QLatin1String(c->buttonTip));
        } else {
            a = Toolbar1->addSeparator();
        }
        a->setObjectName(QStringLiteral("Toolbar1_Button%1").arg(button));
        m_buttons << a;
    }
    connect(Toolbar1, &QToolBar::actionTriggered, this, [this](QAction* a) {
        // indexOf gives -1 for an action that is not in the list, which becomes 0 here and is
        // ignored.
        const int index = int(m_buttons.indexOf(a)) + 1;
        if (index > 0)
            Toolbar1_MouseDown(LeftButton, index);
    });
    connect(Toolbar1, &QToolBar::customContextMenuRequested, this, [this](const QPoint& pos) {
        // No button number is needed: a right click opens the same popup wherever it lands on the
        // bar. The position arrives relative to the toolbar, while a popup is placed in screen
        // coordinates.
        Toolbar1_MouseDown(RightButton, 0, Toolbar1->mapToGlobal(pos));
    });
}

// The pictures are read when the toolbar first shows: the text form never needs them.
void BRENVAMain::showToolbarImages() {
    // A filled list means the pictures have been read, so later layouts cost nothing.
    if (!imgList1.isEmpty())
        return;
    for (int button = 1; button <= kToolbarButtons; ++button) {
        const BarChoice* c = choiceAtButton(button);
        // Separators get an empty icon, which keeps imgList1 numbered like m_buttons.
        imgList1 << (c ? toolbarImage(m_program.programFolder(), c->image) : QIcon());
        if (c)
            m_buttons[button - 1]->setIcon(imgList1.last());
    }
}

void BRENVAMain::buildMenus() {
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnusavesession = menuItem(mnuFile, "mnusavesession", QStringLiteral("&Save Session"));
    MnuOpenSession = menuItem(mnuFile, "MnuOpenSession", QStringLiteral("&Open Session"));
    sep = separatorItem(mnuFile, "sep");
    mnuExit = menuItem(mnuFile, "mnuExit", QStringLiteral("&Exit"));

    mnuTools = menuBar()->addMenu(QStringLiteral("&Tools"));
    mnuTools->setObjectName(QStringLiteral("mnuTools"));
    mnuRestoreCONs =
        menuItem(mnuTools, "mnuRestoreCONs", QStringLiteral("Restore &Original Configuration"));
    mnuCleanUpGameDirectory =
        menuItem(mnuTools, "mnuCleanUpGameDirectory", QStringLiteral("&Clean Up Game Directory"));
    mnudefault =
        menuItem(mnuTools, "mnudefault", QStringLiteral("&Set the Current Session As Default"));
    mnuremoveaddon = menuItem(mnuTools, "mnuremoveaddon", QStringLiteral("&Remove Addon"));
    sep2 = separatorItem(mnuTools, "sep2");
    mnnPrefs = menuItem(mnuTools, "mnnPrefs", QStringLiteral("&Preferences"));

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuContents = menuItem(mnuHelp, "mnuContents", QStringLiteral("&Help Contents"));
    mnuBuild = menuItem(mnuHelp, "mnuBuild", QStringLiteral("&Build Help"));
    mnuAbout = menuItem(mnuHelp, "mnuAbout", QStringLiteral("&About"));

    // A popup only: never on the menu bar.
    buttonmnu = new QMenu(this);
    buttonmnu->setObjectName(QStringLiteral("buttonmnu"));
    popupbuttontxt = menuItem(buttonmnu, "popupbuttontxt", QStringLiteral("Buttons with Text"));
    popupbuttonico = menuItem(buttonmnu, "popupbuttonico", QStringLiteral("Buttons with Icons"));
    mnuAlign = buttonmnu->addMenu(QStringLiteral("Alignment"));
    mnuAlign->setObjectName(QStringLiteral("mnuAlign"));
    mnualigntop = menuItem(mnuAlign, "mnualigntop", QStringLiteral("Align Top"));
    mnualignbottom = menuItem(mnuAlign, "mnualignbottom", QStringLiteral("Align Bottom"));
    mnualignleft = menuItem(mnuAlign, "mnualignleft", QStringLiteral("Align Left"));
    mnualignright = menuItem(mnuAlign, "mnualignright", QStringLiteral("Align Right"));
    // A click toggles a checkable action by itself, so choosing the entry already ticked would
    // clear its tick. The click handlers therefore set the ticks again explicitly.
    for (QAction* a :
         {popupbuttontxt, popupbuttonico, mnualigntop, mnualignbottom, mnualignleft, mnualignright})
        a->setCheckable(true);

    // Exit goes through close(), so it meets the same question about an unsaved CON group as
    // closing the window does.
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(mnnPrefs, &QAction::triggered, this,
            [this] { showInFront(m_program.window<core::Preferform>()); });
    connect(mnuContents, &QAction::triggered, this,
            [this] { m_program.help().showHelp(QStringLiteral("BRENVA.HLP")); });
    connect(mnuBuild, &QAction::triggered, this,
            [this] { m_program.help().showHelp(QStringLiteral("BUILDHELP.HLP")); });
    connect(mnuAbout, &QAction::triggered, this,
            [this] { showInFront(m_program.window<core::aboutfrm>()); });
    connect(popupbuttontxt, &QAction::triggered, this, &BRENVAMain::popupbuttontxt_Click);
    connect(popupbuttonico, &QAction::triggered, this, &BRENVAMain::popupbuttonico_Click);
    // The position in this list is the alignment's number: 0 top, 1 bottom, 2 left, 3 right.
    // alignment_Click passes it on as the index of Combo1, and setAlignmentChecks repeats the same
    // order, so the three have to change together.
    const QList<QAction*> aligns{mnualigntop, mnualignbottom, mnualignleft, mnualignright};
    for (int i = 0; i < aligns.size(); ++i)
        connect(aligns[i], &QAction::triggered, this, [this, i] { alignment_Click(i); });

    // Commands other windows answer; they run whatever is connected when chosen.
    const std::pair<QAction*, std::function<void()> MainWindowCommands::*> runs[] = {
        {mnusavesession, &MainWindowCommands::saveSession},
        {MnuOpenSession, &MainWindowCommands::openSession},
        {mnuRestoreCONs, &MainWindowCommands::restoreOriginal},
        {mnuCleanUpGameDirectory, &MainWindowCommands::cleanUpGameFolder},
        {mnudefault, &MainWindowCommands::setDefaultSession},
        {mnuremoveaddon, &MainWindowCommands::removeAddon}};
    for (const auto& [action, member] : runs)
        connect(action, &QAction::triggered, this, [this, member = member] {
            // Calling an empty std::function throws, so an unanswered command is skipped.
            if (const auto& run = m_commands.*member)
                run();
        });
}

// Replaces the whole set: a command the new set lacks is disabled, even if the previous set had
// it.
void BRENVAMain::setCommands(MainWindowCommands commands) {
    m_commands = std::move(commands);
    mnusavesession->setEnabled(bool(m_commands.saveSession));
    MnuOpenSession->setEnabled(bool(m_commands.openSession));
    mnuRestoreCONs->setEnabled(bool(m_commands.restoreOriginal));
    mnuCleanUpGameDirectory->setEnabled(bool(m_commands.cleanUpGameFolder));
    mnudefault->setEnabled(bool(m_commands.setDefaultSession));
    mnuremoveaddon->setEnabled(bool(m_commands.removeAddon));
    // Counts tabs from 0 as Qt does, unlike choiceAtTab.
    for (int tab = 0; tab < int(std::size(kBarChoices)); ++tab) {
        const BarChoice& c = kBarChoices[tab];
        // Choices that only change the page need no command and are left as they are. For the
        // others, the tab and the toolbar button are switched together.
        if (c.window) {
            TabStrip1->setTabEnabled(tab, bool(m_commands.*c.window));
            m_buttons[c.button - 1]->setEnabled(bool(m_commands.*c.window));
        }
    }
}

setupfile::GameSettingsTab& BRENVAMain::gameSettings() {
    return *m_launch->gameSettings;
}

QAction* BRENVAMain::toolbarButton(int index) const {
    // Counts from 1 and returns separators too; a number outside the toolbar gives nullptr.
    return index >= 1 && index <= m_buttons.size() ? m_buttons[index - 1] : nullptr;
}

// Changes the page and the marked tab but not the window title, which bringForward sets.
void BRENVAMain::showPage(Page page) {
    pages->setCurrentIndex(page);
    syncTabToPage();
}

BRENVAMain::Page BRENVAMain::currentPage() const {
    return static_cast<Page>(pages->currentIndex());
}

void BRENVAMain::syncTabToPage() {
    // The tab strip always marks the page in front, also after the two window tabs.
    const QSignalBlocker block(TabStrip1);
    // The first five tabs stand in the order of the stacked pages, so a page index serves as a tab
    // index. Signals are blocked meanwhile, so moving the mark is not announced as a change of
    // tab.
    TabStrip1->setCurrentIndex(pages->currentIndex());
}

// An empty caption keeps the present title. With `yield`, waiting events are handled before the
// return, so the page can be painted first.
void BRENVAMain::bringForward(Page page, const QString& caption, bool yield) {
    showPage(page);
    if (!caption.isEmpty())
        setWindowTitle(caption);
    if (yield)
        platform::yieldToEventLoop();
}

void BRENVAMain::TabStrip1_MouseDown(int button, int tab, const QPoint& globalPos) {
    buttonBarDown(button, true, tab, globalPos);
}

void BRENVAMain::Toolbar1_MouseDown(int button, int index, const QPoint& globalPos) {
    buttonBarDown(button, false, index, globalPos);
}

// The common end of clicks on both bars; `tab` tells which numbering `index` uses. The right
// button is dealt with first because it needs no valid index: the toolbar passes 0 with it.
void BRENVAMain::buttonBarDown(int button, bool tab, int index, const QPoint& globalPos) {
    if (button == RightButton) {
        buttonmnu->popup(globalPos);
        return;
    }
    const BarChoice* choice = tab ? choiceAtTab(index) : choiceAtButton(index);
    if (button != LeftButton || !choice)
        return;
    // An unconnected command is skipped here, but the page change below still takes place.
    if (choice->window)
        if (const auto& show = m_commands.*choice->window)
            show();
    const BarAction& act = tab ? choice->fromTab : choice->fromButton;
    // By now the strip has marked the clicked tab, so when no page comes forward the mark has to
    // be put back. The CON Group Editor tab, for example, opens its window and leaves page and
    // title alone, while toolbar button 11 opens the same window and brings the Launch page
    // forward with its caption.
    if (act.page == kNoPage)
        syncTabToPage();
    else
        bringForward(Page(act.page), act.caption ? pageCaption(act.caption) : QString(),
                     act.page == TitlePageIndex);
}

bool BRENVAMain::Form_KeyDown(int keyCode, int shift) {
    // Shift+F8 alone opens the preset tool; it has no other way in.
    if (keyCode == 119 && shift == 1 && m_commands.presetTool) {
        // Returning true makes eventFilter swallow the key, so the focused control does not get it
        // as well. With no preset tool connected, the key goes on to the control.
        m_commands.presetTool();
        return true;
    }
    return false;
}

// Ticks one entry and clears the other three; an index outside 0 to 3 clears all four.
void BRENVAMain::setAlignmentChecks(int index) {
    const QList<QAction*> aligns{mnualigntop, mnualignbottom, mnualignleft, mnualignright};
    for (int i = 0; i < aligns.size(); ++i)
        aligns[i]->setChecked(i == index);
}

void BRENVAMain::setAlignEnabled(bool on) {
    mnuAlign->setEnabled(on);
    mnuAlign->menuAction()->setEnabled(on);
}

// The choice is kept in Preferform's controls and ArrangeMainWindow reads it from there, so the
// option has to be set before the call. popupbuttonico_Click and alignment_Click depend on the
// same order.
void BRENVAMain::popupbuttontxt_Click() {
    Preferform& pref = m_program.window<core::Preferform>();
    pref.Option9->setChecked(true); // its own logic disables Combo1 and sets the menu checks
    popupbuttontxt->setChecked(true);
    popupbuttonico->setChecked(false);
    setAlignEnabled(false);
    ArrangeMainWindow();
}

void BRENVAMain::popupbuttonico_Click() {
    Preferform& pref = m_program.window<core::Preferform>();
    pref.Option10->setChecked(true); // clears Option9; its own logic enables Combo1
    popupbuttontxt->setChecked(false);
    popupbuttonico->setChecked(true);
    setAlignEnabled(true);
    ArrangeMainWindow();
}

// `index` is both the entry of Combo1 and the position in the alignment menu, as numbered in
// buildMenus.
void BRENVAMain::alignment_Click(int index) {
    m_program.window<core::Preferform>().Combo1->setCurrentIndex(index);
    setAlignmentChecks(index);
    ArrangeMainWindow();
}

void BRENVAMain::Form_Load() {
    MainWindowLoad(m_program);
}

// Brings the popup's ticks and the layout into line with Preferform, so it can be called again
// after any change there. A standard exception is reported as non-fatal and does not reach the
// caller.
void BRENVAMain::ArrangeMainWindow() {
    try {
        const Preferform& pref = m_program.window<core::Preferform>();
        // m_form and m_design have to be set together, because layoutClient takes sizes from one
        // and the side of the toolbar from the other.
        m_form = core::buttonBarForm(pref.Option9->isChecked(), pref.Combo1->currentIndex());
        m_design = mainWindowDesign(m_form);
        if (m_form == ButtonBarForm::Text) {
            setAlignEnabled(false);
            popupbuttontxt->setChecked(true);
            popupbuttonico->setChecked(false);
        } else {
            popupbuttontxt->setChecked(false);
            popupbuttonico->setChecked(true);
            setAlignEnabled(true);
            // The tick follows the design that was chosen and not Combo1 directly, so the menu
            // shows the alignment actually in use.
            setAlignmentChecks(m_design.checkedAlignment);
        }
        layoutClient();
    } catch (const std::exception&) {
        ReportNonFatalError(m_program, QStringLiteral("Refresh Main Error: REFMAIN1"), QString());
    }
}

// Places everything from m_design and m_form alone and creates no widgets, so it can run any
// number of times.
void BRENVAMain::layoutClient() {
    using platform::twips;
    const MainWindowDesign& d = m_design;
    // The design states outer window sizes in twips. The non-client part is taken off first, which
    // leaves the area the pages and bars share.
    const int width = twips(d.windowWidth - design::NonClientWidth);
    const int height = twips(d.windowHeight - design::NonClientHeight);
    const int thickness = twips(design::ToolbarThickness);
    const int strip = twips(design::StripHeight);

    TabStrip1->setVisible(d.tabStripShown);
    Toolbar1->setVisible(d.toolbarShown);
    Picture2->setVisible(d.stripShown);
    SSPanel1->setVisible(d.panelShown);

    pages->setGeometry(twips(d.pagesLeft), twips(d.pagesTop), twips(design::PageWidth),
                       twips(design::PageHeight));
    if (d.tabStripShown) {
        // The tabs sit on the top edge of the pages.
        const int h = std::min(TabStrip1->sizeHint().height(), twips(d.pagesTop));
        TabStrip1->setGeometry(twips(d.pagesLeft), twips(d.pagesTop) - h,
                               width - twips(d.pagesLeft), h);
    }
    // The toolbar's images, orientation and geometry are touched only when it is shown, so the
    // text form does not cause the pictures to be read.
    if (d.toolbarShown) {
        showToolbarImages();
        const bool vertical =
            m_form == ButtonBarForm::IconsLeft || m_form == ButtonBarForm::IconsRight;
        Toolbar1->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
        Toolbar1->setStyleSheet(toolbarStyle(vertical));
        switch (m_form) {
        case ButtonBarForm::IconsTop:
            // At the top, the strip with the line lies directly below the toolbar. In the other
            // three forms the strip takes the top edge, and a toolbar at the side starts below it,
            // so the two do not overlap.
            Toolbar1->setGeometry(0, 0, width, thickness);
            Picture2->setGeometry(0, thickness, width, strip);
            break;
        case ButtonBarForm::IconsBottom:
            Toolbar1->setGeometry(0, height - thickness, width, thickness);
            Picture2->setGeometry(0, 0, width, strip);
            break;
        case ButtonBarForm::IconsLeft:
            Toolbar1->setGeometry(0, strip, thickness, height - strip);
            Picture2->setGeometry(0, 0, width, strip);
            break;
        case ButtonBarForm::IconsRight:
            Toolbar1->setGeometry(width - thickness, strip, thickness, height - strip);
            Picture2->setGeometry(0, 0, width, strip);
            break;
        // Nothing to place: this form is served by the tab strip.
        case ButtonBarForm::Text:
            break;
        }
        SSPanel1->setGeometry(0, (strip - 2) / 2, width, 2);
    }
    // Raised last, so that where a bar and the pages overlap, the pages lie on top.
    pages->raise();
    // The menu bar takes its height from the window and not from the client area, so it is added:
    // a client height of 400 with a menu bar of 22 needs 422. The fixed size also keeps the user
    // from resizing a layout that is calculated only here.
    setFixedSize(width, height + menuBar()->sizeHint().height());
}

void BRENVAMain::closeEvent(QCloseEvent* event) {
    // The shutdown road runs once.
    if (!m_closing) {
        // An unsaved CON group is asked about first; Cancel keeps the program running.
        auto* editor = m_program.existing<congroups::ConEditor>();
        // With no editor there is nothing to save. Refusing leaves m_closing false, so the next
        // attempt to close asks again.
        if (editor && !editor->askToSaveGroup()) {
            event->ignore();
            return;
        }
        // Set before the shutdown starts, so a further close event that arrives during or after it
        // is accepted without asking or unloading again. eventFilter reads the flag too and stops
        // handling shortcuts.
        m_closing = true;
        MainWindowUnload(m_program);
    }
    event->accept();
}

void BRENVAMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // This event comes both when the window gains and when it loses activation; the second test
    // lets only the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        MainWindowActivated(m_program);
}

// Installed on the application as well as on the tab strip, so it sees events of objects all over
// the program and has to sort out its own. Returning true ends an event here, while false lets it
// go on to the object it was meant for.
bool BRENVAMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TabStrip1) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // The second press of a quick double click arrives as its own event type and is treated
        // like a first press.
        case QEvent::MouseButtonDblClick: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton)
                return false; // the tab strip selects the tab; the release acts on it
            // tabAt gives -1 beside the tabs, which becomes 0 and does no harm, as the popup does
            // not depend on the tab. Presses of any button but the left are swallowed, so they do
            // not select a tab.
            if (e->button() == Qt::RightButton)
                TabStrip1_MouseDown(RightButton, TabStrip1->tabAt(e->position().toPoint()) + 1,
                                    e->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() != Qt::LeftButton)
                return true;
            const int tab = TabStrip1->tabAt(e->position().toPoint());
            // Acts only if the button is let go over the tab the press selected: pressing Maps and
            // releasing over Setup runs nothing. Adding 1 turns Qt's index into the numbering of
            // choiceAtTab.
            if (tab >= 0 && tab == TabStrip1->currentIndex() && TabStrip1->isTabEnabled(tab))
                TabStrip1_MouseDown(LeftButton, tab + 1);
            return false;
        }
        case QEvent::Wheel:
            return true; // pages change by click only
        default:
            return false;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        // Keys meant for dialogs and other windows pass by, as do objects that are not widgets,
        // for which the cast gives nullptr. Once closing has begun, no shortcut may start anything
        // new.
        if (w && w->window() == this && !m_closing) {
            auto* e = static_cast<QKeyEvent*>(event);
            if (Form_KeyDown(virtualKey(e->key()), shiftState(e->modifiers())))
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace app
