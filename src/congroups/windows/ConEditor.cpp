/*
 * Runs the window in which one CON group is edited: five text panes in tabs, with a search and
 * macro panel, a toolbar, menus and popup menus around them. The panes are built first, because
 * the popup menus and signal connections reach into them, and editing stays disabled until
 * enablecontrols is called. The clipboard, search and insert commands work on the pane of the
 * current tab, while section jumps have their pane fixed. Searches from the panel, the find dialog
 * and F3 meet in CEsearch. GRPname decides the captions and the attached names, and GroupSaved
 * turns false when a pane's text changes.
 */
#include "congroups/windows/ConEditor.h"

#include "congroups/con_editor_text.h"
#include "congroups/con_group_files.h"
#include "congroups/windows/FindDialogFrm.h"
#include "congroups/windows/Viewpad.h"
#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "core/windows/ui_helpers.h"
#include "platform/dosfs.h"
#include "platform/help_viewer.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

namespace congroups {

namespace dosfs = platform::dosfs;
using core::menuItem;
using core::separatorItem;

namespace {

// The F3 shortcut passes this number to Form_KeyDown, which compares against it; Qt::Key_F3 has a
// different value and would not match.
constexpr int kVirtualKeyF3 = 0x72;

// Indexed by tab. setCaptions returns to the first four when no group is named.
const char* const kEmptyCaptions[] = {"Game:", "User:", "Defs: ", "Extra:", "Description"};

// The name is given both to the menu and to the action that stands for it in the parent, so a
// lookup by name works for either.
QMenu* subMenu(QMenu* parent, const char* name, const char* caption) {
    QMenu* m = parent->addMenu(QLatin1String(caption));
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setObjectName(QLatin1String(name));
    return m;
}

// A tab caption shows a file name as it is, ampersands included.
QString caption(const QString& text) {
    // A tab widget reads a single "&" as the mark of a shortcut key. Group names may contain one,
    // so A&BGAME.CON is passed as A&&BGAME.CON to be shown correctly.
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

ConEditor::ConEditor(core::Program& program) : QMainWindow(nullptr), m_program(program) {
    setObjectName(QStringLiteral("ConEditor"));
    setWindowTitle(QStringLiteral("CON Group Editor"));

    CONEditorPicture = new QWidget(this);
    CONEditorPicture->setObjectName(QStringLiteral("CONEditorPicture"));
    SSTab3 = new QTabWidget(CONEditorPicture);
    SSTab3->setObjectName(QStringLiteral("SSTab3"));
    // In tab order, like kEmptyCaptions and m_panes; the loop below uses one index for all three.
    const char* const paneNames[] = {"GameConBox", "UserConBox", "DefsConBox", "XtraConBox",
                                     "GrpConDesBox"};
    for (int tab = 0; tab < 5; ++tab) {
        // The page has no parent at first; addTab passes its ownership to the tab widget.
        auto* page = new QWidget;
        auto* box = new ConTextBox(page);
        box->setObjectName(QLatin1String(paneNames[tab]));
        QFont font(tab == DescriptionTab ? QStringLiteral("Arial")
                                         : QStringLiteral("MS Sans Serif"));
        font.setPointSizeF(9.75);
        box->setFont(font);
        auto* l = new QVBoxLayout(page);
        l->setContentsMargins(6, 6, 6, 6);
        l->addWidget(box);
        SSTab3->addTab(page, QLatin1String(kEmptyCaptions[tab]));
        m_panes[tab] = box;
    }
    // These are second names for the boxes in m_panes, not further widgets. They must be set
    // before buildPopupMenus, which uses GameConBox and UserConBox.
    GameConBox = m_panes[GameTab];
    UserConBox = m_panes[UserTab];
    DefsConBox = m_panes[DefsTab];
    XtraConBox = m_panes[XtraTab];
    GrpConDesBox = m_panes[DescriptionTab];

    // Picture1 is created in buildPanel, so this has to run before the layout takes it in.
    buildPanel();
    auto* inner = new QVBoxLayout(CONEditorPicture);
    inner->addWidget(SSTab3, 1);
    inner->addWidget(Picture1, 0, Qt::AlignHCenter);
    setCentralWidget(CONEditorPicture);

    stbarDialog = new QStatusBar(this);
    stbarDialog->setObjectName(QStringLiteral("stbarDialog"));
    m_message = new QLabel(stbarDialog);
    m_caps = new QLabel(QStringLiteral("CAPS"), stbarDialog);
    m_caps->setObjectName(QStringLiteral("CapsPanel"));
    m_num = new QLabel(QStringLiteral("NUM"), stbarDialog);
    m_num->setObjectName(QStringLiteral("NumPanel"));
    m_insert = new QLabel(QStringLiteral("INS"), stbarDialog);
    stbarDialog->addWidget(m_message, 1);
    stbarDialog->addPermanentWidget(m_caps);
    stbarDialog->addPermanentWidget(m_num);
    stbarDialog->addPermanentWidget(m_insert);
    // The lock keys may change in any window; while shown the panels look again now and then.
    m_lockTimer = new QTimer(this);
    m_lockTimer->setInterval(300);
    connect(m_lockTimer, &QTimer::timeout, this, [this] { showLockKeys(); });
    setStatusBar(stbarDialog);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // A message from showmessage stays for ten seconds. The timer fires once and then waits for
    // the next message to start it.
    Timer1->setInterval(10000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { m_message->clear(); });

    buildToolbar();
    buildMenus();
    buildPopupMenus();
    connectControls();

    // Showing a popup menu, beeping and reading the lock keys go through members that can be
    // replaced. keyLocks has to be set before showLockKeys calls it just below.
    openMenu = [](QMenu& menu, const QPoint& at) { menu.exec(at); };
    beep = [] { QApplication::beep(); };
    keyLocks = [] { return platform::currentKeyLocks(); };
    showLockKeys();

    // No group is open yet. New, Open, Exit and Help remain usable, as setEditingEnabled leaves
    // them out.
    DisableControls();
    resize(940, 600);
    core::CenterForm(*this);
}

// Counts from 1 and includes the separators: 1 is New, 5 the first separator and 14 Play Test. An
// index outside the array gives nullptr.
QAction* ConEditor::toolbarButton(int index) const {
    return index >= 1 && index <= int(m_buttons.size()) ? m_buttons[index - 1] : nullptr;
}

ConTextBox* ConEditor::pane(int tab) const {
    return tab >= 0 && tab < 5 ? m_panes[tab] : nullptr;
}

// Callers use the result without a null test. That holds because the constructor adds five tabs,
// so the current index lies between 0 and 4; a sixth tab would need a pane of its own.
ConTextBox* ConEditor::currentPane() const {
    return pane(SSTab3->currentIndex());
}

void ConEditor::buildPanel() {
    Picture1 = new QWidget(CONEditorPicture);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    cmbSearch = new QComboBox(Picture1);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    cmbSearch->setEditable(true);
    // The history grows only through searches.
    cmbSearch->setInsertPolicy(QComboBox::NoInsert);
    cmbSearch->setMinimumWidth(220);
    Command1 = new QPushButton(QStringLiteral("Find from Beginning"), Picture1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Find from Current"), Picture1);
    Command2->setObjectName(QStringLiteral("Command2"));
    cmbMacro1 = new QComboBox(Picture1);
    cmbMacro1->setObjectName(QStringLiteral("cmbMacro1"));
    cmbMacro1->addItems(macroNames());
    // A filled list would otherwise start on its first entry. With -1 no macro is chosen, and
    // Insert does nothing until the user picks one.
    cmbMacro1->setCurrentIndex(-1);
    Command3 = new QPushButton(QStringLiteral("Insert "), Picture1);
    Command3->setObjectName(QStringLiteral("Command3"));
    cmbMacro2 = new QComboBox(Picture1);
    // Stays empty until InsertcmbMacro2Filename fills it from the group's folder.
    cmbMacro2->setObjectName(QStringLiteral("cmbMacro2"));
    cmbMacro2->setMinimumWidth(160);
    Command4 = new QPushButton(QStringLiteral("Insert"), Picture1);
    Command4->setObjectName(QStringLiteral("Command4"));

    auto* g = new QGridLayout(Picture1);
    g->setContentsMargins(0, 0, 0, 0);
    // Captions right-aligned in one column, their lists and buttons lined up beside them.
    const Qt::Alignment captionAlign = Qt::AlignRight | Qt::AlignVCenter;
    g->addWidget(new QLabel(QStringLiteral("Search:"), Picture1), 0, 0, captionAlign);
    g->addWidget(cmbSearch, 0, 1);
    g->addWidget(Command1, 0, 2);
    g->addWidget(Command2, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Macros:"), Picture1), 1, 0, captionAlign);
    g->addWidget(cmbMacro1, 1, 1);
    g->addWidget(Command3, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Attached:"), Picture1), 2, 0, captionAlign);
    g->addWidget(cmbMacro2, 2, 1);
    g->addWidget(Command4, 2, 2);
}

void ConEditor::buildToolbar() {
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QStyle* s = style();
    // A row without text becomes a separator. SP_CustomBase as the fallback stands for no
    // fallback: if the icon theme lacks the icon too, the button shows its text alone.
    struct Button {
        const char* text;
        const char* tip;
        const char* theme;
        QStyle::StandardPixmap fallback;
        std::function<void()> run;
    };
    const Button buttons[] = {
        {"New", "New CON Group", "document-new", QStyle::SP_FileIcon, [this] { NewConGroup(); }},
        {"Open", "Load CON Group", "document-open", QStyle::SP_DialogOpenButton,
         [this] { LoadConGroup(); }},
        {"Save", "Save CON Group", "document-save", QStyle::SP_DialogSaveButton,
         [this] { SaveConGroup(); }},
        {"Export", "Export CON Group", "document-send", QStyle::SP_ArrowForward,
         [this] { CEexportcongroup(); }},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase, {}},
        {"Attach", "Attach a file", "mail-attachment", QStyle::SP_FileLinkIcon,
         [this] { CEAttachfiles(); }},
        {"Attachments", "View Attachments", "folder-open", QStyle::SP_FileDialogContentsView,
         [this] { CEViewattached(); }},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase, {}},
        {"Cut", "Cut", "edit-cut", QStyle::SP_CustomBase, [this] { CECut(); }},
        {"Copy", "Copy", "edit-copy", QStyle::SP_CustomBase, [this] { CECopy(); }},
        {"Paste", "Paste", "edit-paste", QStyle::SP_CustomBase, [this] { CEPaste(); }},
        {"Find", "Find", "edit-find", QStyle::SP_CustomBase, [this] { CEFind(); }},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase, {}},
        {"Play Test", "Play Test CON Group- Launch Duke!", "media-playback-start",
         QStyle::SP_MediaPlay, [this] { CEPlaytest(); }},
    };
    // The count covers the separators and must match the table. Moving a row also shifts the
    // numbers that toolbarButton and setEditingEnabled work with.
    for (int i = 0; i < 14; ++i) {
        const Button& b = buttons[i];
        if (!b.text) {
            m_buttons[i] = Toolbar1->addSeparator();
            continue;
        }
        QIcon icon = QIcon::fromTheme(QLatin1String(b.theme));
        if (icon.isNull() && b.fallback != QStyle::SP_CustomBase)
            icon = s->standardIcon(b.fallback);
        QAction* a = Toolbar1->addAction(icon, QLatin1String(b.text));
        a->setToolTip(QLatin1String(b.tip));
        // The names count from 1, as toolbarButton does, so row 0 is "Toolbar1(1)".
        a->setObjectName(QStringLiteral("Toolbar1(%1)").arg(i + 1));
        // The connection keeps its own copy of the function, so it still works after the local
        // table is gone.
        connect(a, &QAction::triggered, this, b.run);
        m_buttons[i] = a;
    }
}

void ConEditor::buildMenus() {
    QMenuBar* bar = menuBar();
    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    newgroup = menuItem(mnuFile, "newgroup", "&New Group");
    mnuOpen = menuItem(mnuFile, "mnuOpen", "&Open Group");
    mnuSave = menuItem(mnuFile, "mnuSave", "&Save Group");
    separatorItem(mnuFile, "ghdg");
    mnuExit = menuItem(mnuFile, "mnuExit", "&Exit CON Editor");

    mnuTools = bar->addMenu(QStringLiteral("&Tools"));
    mnuTools->setObjectName(QStringLiteral("mnuTools"));
    mnuVOC = menuItem(mnuTools, "mnuVOC", "&Attach ART, VOC, or MIDI File");
    mnuviewattached = menuItem(mnuTools, "mnuviewattached", "&View Attached Files");
    mnuViewpad = menuItem(mnuTools, "mnuViewpad", "Viewer Pad");
    mnuFonts = menuItem(mnuTools, "mnuFonts", "&Change Font");
    separatorItem(mnuTools, "ssep");
    mnuExport = menuItem(mnuTools, "mnuExport", "&Export CON Group");

    mnuedit = bar->addMenu(QStringLiteral("&Edit"));
    mnuedit->setObjectName(QStringLiteral("mnuedit"));
    mnucopy = menuItem(mnuedit, "mnucopy", "&Copy");
    mnucut2 = menuItem(mnuedit, "mnucut2", "C&ut");
    mnupaste2 = menuItem(mnuedit, "mnupaste2", "&Paste");
    separatorItem(mnuedit, "Sepa");
    mnufind2 = menuItem(mnuedit, "mnufind2", "&Find");

    // The help menu has no items: choosing it opens the help.
    mnuHelp = bar->addAction(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));

    connect(newgroup, &QAction::triggered, this, [this] { NewConGroup(); });
    connect(mnuOpen, &QAction::triggered, this, [this] { LoadConGroup(); });
    connect(mnuSave, &QAction::triggered, this, [this] { SaveConGroup(); });
    connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });
    connect(mnuVOC, &QAction::triggered, this, [this] { CEAttachfiles(); });
    connect(mnuviewattached, &QAction::triggered, this, [this] { CEViewattached(); });
    connect(mnuViewpad, &QAction::triggered, this, [this] { mnuViewpad_Click(); });
    connect(mnuFonts, &QAction::triggered, this, [this] { mnuFonts_Click(); });
    connect(mnuExport, &QAction::triggered, this, [this] { CEexportcongroup(); });
    connect(mnucopy, &QAction::triggered, this, [this] { CECopy(); });
    connect(mnucut2, &QAction::triggered, this, [this] { CECut(); });
    connect(mnupaste2, &QAction::triggered, this, [this] { CEPaste(); });
    connect(mnufind2, &QAction::triggered, this, [this] { CEFind(); });
    connect(mnuHelp, &QAction::triggered, this, [this] {
        m_program.help().showHelp(QStringLiteral("BRENVA.HLP"), QStringLiteral("congroups"));
    });
}

void ConEditor::buildPopupMenus() {
    // The first field points to the window's member that receives the new menu, which lets one
    // loop fill all five. Rows must be in tab order, because row and pane are paired by the same
    // index.
    struct Popup {
        QMenu** menu;
        const char* name;
        const char* items[6]; // copy, cut, paste, separator, find, replace
    };
    const Popup popups[] = {
        {&popupgameconmenu,
         "popupgameconmenu",
         {"popupGameCopy", "popupGameCut", "popupPaste", "Sep5", "popupFind", "popupReplace"}},
        {&popupuserconmenu,
         "popupuserconmenu",
         {"mmcopy", "cut", "paste", "sep8", "find", "replace"}},
        {&popupdefsconmenu,
         "popupdefsconmenu",
         {"copy", "mmcut", "mnipaste", "setp1", "MnudefsFInd", "mnudefsReplace"}},
        {&popupxtraconmenu,
         "popupxtraconmenu",
         {"popupCopy", "mnucut", "mnupaste", "sep3", "mnufind", "mnuReplace"}},
        {&popupdescmenu,
         "popupdescmenu",
         {"mnudesccopy", "mnudesccut", "mnudescpaste", "SEBPY", "mnudescfind", "mnudescreplace"}},
    };
    for (int tab = 0; tab < 5; ++tab) {
        const Popup& p = popups[tab];
        auto* m = new QMenu(this);
        m->setObjectName(QLatin1String(p.name));
        connect(menuItem(m, p.items[0], "&Copy"), &QAction::triggered, this, [this] { CECopy(); });
        // The description menu spells its cut item differently.
        connect(menuItem(m, p.items[1], tab == DescriptionTab ? "&Cut" : "C&ut"),
                &QAction::triggered, this, [this] { CECut(); });
        connect(menuItem(m, p.items[2], "&Paste"), &QAction::triggered, this,
                [this] { CEPaste(); });
        separatorItem(m, p.items[3]);
        connect(menuItem(m, p.items[4], "&Find"), &QAction::triggered, this, [this] { CEFind(); });
        menuItem(m, p.items[5], "&Replace")->setEnabled(false);
        *p.menu = m;

        ConTextBox* box = m_panes[tab];
        // This policy replaces the box's built-in menu by a signal. The signal gives the position
        // within the box, so it is mapped to the screen before the menu opens there.
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this,
                [this, box, m](const QPoint& at) { openMenu(*m, box->mapToGlobal(at)); });
    }

    // Each handler keeps its own copy of the box and the markers, so it depends neither on the
    // current tab nor on the local list.
    auto addJumps = [this](QMenu* menu, ConTextBox* box, const std::vector<SectionJump>& jumps) {
        for (const SectionJump& j : jumps) {
            if (!j.marker) {
                separatorItem(menu, j.item);
                continue;
            }
            // The order is the order of trying. The commander row gives "Fat Commander", then
            // "Assault Commander"; rows without a game marker give a list of one.
            QStringList markers{QLatin1String(j.marker)};
            if (j.gameMarker)
                markers.prepend(QLatin1String(j.gameMarker));
            connect(menuItem(menu, j.item, j.caption), &QAction::triggered, this,
                    [this, box, markers] { jump(box, markers); });
        }
    };
    // This has to follow the loop above, which creates the popup menus that these submenus are
    // added to.
    addJumps(subMenu(popupgameconmenu, "mnuGoto", "&Goto "), GameConBox, gameJumps());
    separatorItem(popupuserconmenu, "sep9");
    QMenu* userGoto = subMenu(popupuserconmenu, "goto", "Go To");
    addJumps(userGoto, UserConBox, userJumps());
    addJumps(subMenu(userGoto, "sounds", "&Sounds"), UserConBox, userSoundJumps());
}

void ConEditor::connectControls() {
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (!cmbSearch->currentText().isEmpty())
            CEsearch(cmbSearch->currentText(), true);
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (!cmbSearch->currentText().isEmpty())
            CEsearch(cmbSearch->currentText(), false);
    });
    // Enter in the search box finds from the current place, as "Find from Current" does.
    connect(cmbSearch->lineEdit(), &QLineEdit::returnPressed, Command2, &QPushButton::click);
    connect(Command3, &QPushButton::clicked, this, [this] {
        // Without a choice the index is -1. Going on would insert an empty text, and that would
        // delete whatever is selected in the pane.
        if (cmbMacro1->currentIndex() >= 0)
            InsertMacro1();
    });
    connect(Command4, &QPushButton::clicked, this, [this] {
        // The index is -1 as well after the list has been cleared for a group without attached
        // files.
        if (cmbMacro2->currentIndex() >= 0)
            InsertMacro2();
    });
    for (ConTextBox* box : m_panes) {
        // Text set by code counts as a change too, so code that fills the panes has to set
        // GroupSaved to true afterwards, not before.
        connect(box, &QPlainTextEdit::textChanged, this, [this] { GroupSaved = false; });
        // Lets eventFilter see the panes' keys before the panes act on them.
        box->installEventFilter(this);
    }
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), this);
    // F3 then works wherever the focus is in this window, in the search box as well as in a pane.
    f3->setContext(Qt::WindowShortcut);
    connect(f3, &QShortcut::activated, this, [this] { Form_KeyDown(kVirtualKeyF3); });
}

void ConEditor::showLockKeys() {
    const std::optional<platform::KeyLocks> locks = keyLocks();
    // Where the platform does not tell, no panel claims a state.
    m_caps->setVisible(locks.has_value());
    m_num->setVisible(locks.has_value());
    // A panel stays in view while its key is off and is merely greyed, so the status bar does not
    // shift with each key press.
    if (locks) {
        m_caps->setEnabled(locks->caps);
        m_num->setEnabled(locks->num);
    }
}

void ConEditor::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The timer stands still while the window is hidden, so the state on show may be old. Looking
    // now avoids waiting for the first interval.
    showLockKeys();
    m_lockTimer->start();
}

void ConEditor::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    m_lockTimer->stop();
}

void ConEditor::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The event comes both when the window becomes active and when it stops being so; a fresh look
    // is needed just for the first.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        showLockKeys();
}

// Returning true for Insert keeps the key from the pane, which must not act on it a second time.
// Insert together with Shift or Ctrl is not taken and reaches the pane as usual.
bool ConEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease)
        showLockKeys();
    // The Insert key switches the panes between inserting and overwriting.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Insert &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        // The panes are switched together, so the mode of one speaks for all five. A box switched
        // on its own would break this.
        const bool overwrite = !GameConBox->overwriteMode();
        for (ConTextBox* box : m_panes)
            box->setOverwriteMode(overwrite);
        m_insert->setText(overwrite ? QStringLiteral("OVR") : QStringLiteral("INS"));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void ConEditor::setCaptions() {
    const QStringList names = GRPname.isEmpty() ? QStringList() : scriptFileNames(GRPname);
    // Tab 4, the description, is left out: its caption is the same with and without a group.
    for (int tab = 0; tab < 4; ++tab)
        SSTab3->setTabText(tab, names.isEmpty() ? QLatin1String(kEmptyCaptions[tab])
                                                : caption(names[tab]));
}

void ConEditor::setEditingEnabled(bool enabled) {
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        b->setEnabled(enabled);
    // Starts at 3 because New and Open must work without a group. Separators have actions as well,
    // so toolbarButton returns no nullptr in this range.
    for (int i = 3; i <= 14; ++i)
        toolbarButton(i)->setEnabled(enabled);
    for (QAction* a : {mnuSave, mnuVOC, mnuviewattached, mnuExport})
        a->setEnabled(enabled);
    for (QMenu* m : {mnuTools, mnuedit, popupgameconmenu, popupuserconmenu, popupdefsconmenu,
                     popupxtraconmenu, popupdescmenu})
        m->setEnabled(enabled);
    mnuTools->menuAction()->setEnabled(enabled);
    mnuedit->menuAction()->setEnabled(enabled);
    // Form_KeyDown reads the state of GameConBox to tell whether there is anything to search.
    for (ConTextBox* box : m_panes)
        box->setEnabled(enabled);
}

void ConEditor::DisableControls() {
    setEditingEnabled(false);
}

void ConEditor::enablecontrols() {
    setEditingEnabled(true);
}

void ConEditor::CECopy() {
    ConTextBox* box = currentPane();
    // Without a selection the clipboard keeps what it holds; clear() below would otherwise throw
    // it away for nothing.
    if (box->SelLength() == 0)
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // Qt marks line ends in selected text with the paragraph separator U+2029. Other programs
    // expect a line break there.
    clipboard->setText(box->SelText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
}

void ConEditor::CECut() {
    ConTextBox* box = currentPane();
    if (box->SelLength() == 0)
        return;
    // Copying has to come first, as the selection is gone once it has been replaced.
    CECopy();
    box->replaceSelection(QString());
}

void ConEditor::CEPaste() {
    const QString text = QGuiApplication::clipboard()->text();
    // A clipboard without text, with a picture for instance, gives an empty string. Inserting that
    // would delete the selection.
    if (!text.isEmpty())
        currentPane()->replaceSelection(text);
}

void ConEditor::CEFind() {
    // The dialog searches through CEsearch, so its texts join the history in the panel's list as
    // well.
    FindDialogFrm& dialog = m_program.window<congroups::FindDialogFrm>();
    dialog.showModal(
        [this](const QString& text, bool fromBeginning) { CEsearch(text, fromBeginning); });
}

void ConEditor::CEsearch(const QString& searchstring, bool frombeginning) {
    // An empty text would "match" anywhere and clutter the history.
    if (searchstring.isEmpty())
        return;
    QStringList history;
    for (int i = 0; i < cmbSearch->count(); ++i)
        history << cmbSearch->itemText(i);
    rememberSearch(history, searchstring);
    // The history grows just when the text is new. With "actor" in the list, searching "Actor"
    // leaves both counts at 1 and adds nothing, while "state" makes it 2 against 1.
    if (history.size() > cmbSearch->count()) {
        // The first item added to an empty combo box becomes current and overwrites the edit
        // field, so the typed text is kept and put back.
        const QString typed = cmbSearch->currentText();
        cmbSearch->addItem(history.last());
        cmbSearch->setEditText(typed);
    }

    // With a selection at 10 of length 5, the search from the current place starts at 15. A miss
    // is reported at once and not tried again from 0.
    ConTextBox* box = currentPane();
    // Searching on from the end of the selection (or from the caret) finds a match that
    // starts right after the current one too.
    const int start = frombeginning ? 0 : box->SelStart() + box->SelLength();
    // The focus moves to the pane even when nothing is found, so the next key typed goes into the
    // script and not into the search box.
    box->setFocus();
    if (box->Find(searchstring, start) < 0) {
        beep();
        showmessage(QStringLiteral("Finished searching, text not found!"));
    } else {
        box->ensureCursorVisible();
    }
}

// Takes the place of the current selection, or goes in at the caret when there is none. The focus
// then returns to the pane so that typing can go on there.
void ConEditor::CEInsert(const QString& str) {
    ConTextBox* box = currentPane();
    box->replaceSelection(str);
    box->setFocus();
}

void ConEditor::InsertMacro1() {
    CEInsert(macroText(cmbMacro1->currentText()));
}

// An attached file's name is itself the text to insert, whereas a macro's name first has to be
// looked up.
void ConEditor::InsertMacro2() {
    CEInsert(cmbMacro2->currentText());
}

void ConEditor::InsertcmbMacro2Filename() {
    // The list is rebuilt from nothing each time, so it has to be called again whenever the group
    // or its folder changes.
    cmbMacro2->clear();
    // Another group's names must not stay offered once this group has none.
    if (GRPname.isEmpty())
        return;
    // The folder bears the group's name under CONPath. If it does not exist, the list stays empty.
    const QString folder = dosfs::join(m_program.core().paths.CONPath, GRPname);
    if (dosfs::isFolder(folder))
        cmbMacro2->addItems(
            dosfs::list(folder, QStringLiteral("*"), dosfs::Entries::FilesAndFolders));
}

void ConEditor::showmessage(const QString& msg) {
    m_message->setText(msg);
    // Starting a running timer begins its ten seconds anew, so the count of an earlier message
    // does not cut this one short.
    Timer1->start();
}

QString ConEditor::statusText() const {
    return m_message->text();
}

// Starts no timer of its own: the text stays until it is replaced or until a count still running
// from showmessage ends.
void ConEditor::setStatusText(const QString& text) {
    m_message->setText(text);
}

// Tries the markers in order and stops at the first one found. If none is, the message names the
// last, which is the marker of the templates.
void ConEditor::jump(ConTextBox* box, const QStringList& markers) {
    // The whole text is searched each time, so one jump after another finds its marker
    // wherever the last one left the selection.
    for (const QString& marker : markers)
        if (box->Find(marker, 0) >= 0) {
            box->centerCursor();
            return;
        }
    // A script of another version may lack it.
    showmessage(QStringLiteral("\"%1\" is not in this script!").arg(markers.constLast()));
}

void ConEditor::mnuExit_Click() {
    // Leaving through the menu hides the window and keeps the object, unlike closeEvent, which has
    // it discarded. If askToSaveGroup returns false the editor stays open.
    if (askToSaveGroup())
        hide();
}

void ConEditor::mnuFonts_Click() {
    // The game pane's font stands for all of them in the dialog, although the description starts
    // with a different one. After a choice the five panes share the same font.
    const QFont current = GameConBox->font();
    // The preset holds whole points, and pointSize() rounds: the 9.75 set in the constructor is
    // offered as 10.
    platform::FontChoice preset{current.family(), current.pointSize(), current.bold(),
                                current.italic()};
    const std::optional<platform::FontChoice> chosen = m_program.prompts().chooseFont(preset);
    if (!chosen)
        return;
    for (ConTextBox* box : m_panes) {
        QFont font(chosen->family);
        // Qt gives -1 as the point size of a font measured in pixels and does not accept sizes of
        // 0 or less. Such a value leaves the new font at its default size.
        if (chosen->pointSize > 0)
            font.setPointSize(chosen->pointSize);
        font.setBold(chosen->bold);
        font.setItalic(chosen->italic);
        box->setFont(font);
    }
}

void ConEditor::mnuViewpad_Click() {
    m_program.window<congroups::Viewpad>().showPad();
}

void ConEditor::Form_KeyDown(int keyCode) {
    if (keyCode != kVirtualKeyF3)
        return;
    // F3 repeats the find dialog's last text, not the search box's.
    const FindDialogFrm* dialog = m_program.existing<FindDialogFrm>();
    // Without a find dialog there is no text to repeat, and disabled panes mean that no group is
    // being edited. As the search goes on from the selection, pressing F3 again moves to the next
    // match.
    if (dialog && GameConBox->isEnabled())
        CEsearch(dialog->searchtext->text(), false);
}

void ConEditor::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open with its text when askToSaveGroup returns false.
    if (!askToSaveGroup()) {
        event->ignore();
        return;
    }
    event->accept();
    hide();
    // Closed through its title bar the editor is discarded with its group.
    core::Program* program = &m_program;
    // Discarding right here would destroy the window inside its own event handler. The zero timer
    // waits until control is back in the event loop, and it belongs to the program, so it does not
    // depend on this window.
    QTimer::singleShot(0, program, [program] { program->discard<ConEditor>(); });
}

} // namespace congroups
