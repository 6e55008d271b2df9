/*
 * Shows a script or text file read-only and lets the user copy from it, to the clipboard or
 * straight into the CON editor's selected pane. Menu items, popup items and toolbar buttons share
 * a few methods: loadfile and showReference choose a path, and showFile reads and displays it. The
 * editor is not reached through its class but searched for among the top-level windows by object
 * name, so the names used here must match those the editor gives its widgets. Closing the pad only
 * hides it.
 */
#include "congroups/windows/Viewpad.h"

#include "core/file_limits.h"
#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "core/windows/ui_helpers.h"
#include "platform/dosfs.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace congroups {

namespace dosfs = platform::dosfs;
using core::menuItem;
using core::separatorItem;

namespace {

const QString kCaption = QStringLiteral("View Pad");
const QString kGame = QStringLiteral("egame.con");
const QString kUser = QStringLiteral("euser.con");
const QString kDefs = QStringLiteral("edefs.con");

// The CON group editor's pane of its selected tab, when the editor is open with its panes
// usable: the window "ConEditor", its tab control "SSTab3" and the panes by tab.
QWidget* editorPane() {
    // Indexed by the tab number, so the order must stay that of ConEditor::Tab: 0 is the game
    // pane, 4 the description.
    static const char* const panes[] = {"GameConBox", "UserConBox", "DefsConBox", "XtraConBox",
                                        "GrpConDesBox"};
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // An editor that was left through its exit command still exists but is hidden, and is
        // passed over here.
        if (top->objectName() != QLatin1String("ConEditor") || !top->isVisible())
            continue;
        const auto* tabs = top->findChild<QWidget*>(QStringLiteral("SSTab3"));
        if (!tabs)
            return nullptr;
        // The tab control is held as a plain QWidget, so its index is read as a Qt property. With
        // no tab selected it is -1, which the range check turns into "no pane".
        const int tab = tabs->property("currentIndex").toInt();
        if (tab < 0 || tab >= int(std::size(panes)))
            return nullptr;
        QWidget* pane = top->findChild<QWidget*>(QLatin1String(panes[tab]));
        return pane && pane->isEnabled() ? pane : nullptr;
    }
    return nullptr;
}

// The text of a file as the pad shows it: one character per byte, each line end a new line.
QString padText(const QByteArray& bytes) {
    QString text = QString::fromLatin1(bytes);
    // CR LF pairs go first; replacing single CRs first would turn each pair into two new lines.
    // "a\r\nb\rc" becomes "a\nb\nc".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

Viewpad::Viewpad(core::Program& program) : QMainWindow(nullptr), m_program(program) {
    setObjectName(QStringLiteral("Viewpad"));
    setWindowTitle(kCaption);
    resize(480, 360);

    viewpadtext = new QTextEdit(this);
    viewpadtext->setObjectName(QStringLiteral("viewpadtext"));
    viewpadtext->setAcceptRichText(false);
    viewpadtext->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // In this mode the wrap value set by layoutText counts pixels, not columns.
    viewpadtext->setLineWrapMode(QTextEdit::FixedPixelWidth);
    viewpadtext->setContextMenuPolicy(Qt::CustomContextMenu);
    // A reference to copy from: selectable by mouse and keys, never changed by typing.
    viewpadtext->setReadOnly(true);
    // Must follow setReadOnly, which resets the interaction flags to mouse selection only; in the
    // other order selecting by keyboard would be lost.
    viewpadtext->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setCentralWidget(viewpadtext);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);

    mnufile = menuBar()->addMenu(QStringLiteral("&File"));
    mnufile->setObjectName(QStringLiteral("mnufile"));
    mnuopen = menuItem(mnufile, "mnuopen", QStringLiteral("&Open"));
    Sep1 = separatorItem(mnufile, "Sep1");
    mnugame = menuItem(mnufile, "mnugame", QStringLiteral("View &Game.con"));
    mnuuser = menuItem(mnufile, "mnuuser", QStringLiteral("View &User.con"));
    mnudefs = menuItem(mnufile, "mnudefs", QStringLiteral("View &Defs.con"));
    mnuTools = menuBar()->addMenu(QStringLiteral("&Tools"));
    mnuTools->setObjectName(QStringLiteral("mnuTools"));
    mnuCopy = menuItem(mnuTools, "mnuCopy", QStringLiteral("&Copy to Clipboard"));
    mnudirect = menuItem(mnuTools, "mnudirect", QStringLiteral("&Direct Copy/Insert"));

    popupmnu = new QMenu(this);
    popupmnu->setObjectName(QStringLiteral("popupmnu"));
    popupcopy = menuItem(popupmnu, "popupcopy", QStringLiteral("Copy to Clipboard"));
    popupdirect = menuItem(popupmnu, "popupdirect", QStringLiteral("Direct Copy/Paste"));
    Sep2 = separatorItem(popupmnu, "Sep2");
    popupgame = menuItem(popupmnu, "popupgame", QStringLiteral("View &game.con"));
    popupuser = menuItem(popupmnu, "popupuser", QStringLiteral("View &user.con"));
    popypdefs = menuItem(popupmnu, "popypdefs", QStringLiteral("View &defs.con"));

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    addToolBar(Toolbar1);
    const QStyle* s = style();
    // A row without a tip is a separator. The row's position matters: the connections below pick
    // buttons by index, so inserting or moving a row means changing those indexes too.
    const struct {
        QStyle::StandardPixmap icon; // none for the text buttons
        const char* text;
        const char* tip;
    } buttons[] = {
        {QStyle::SP_DialogOpenButton, nullptr, "Open CON File"},
        {QStyle::SP_CustomBase, nullptr, nullptr},
        {QStyle::SP_CustomBase, "Game", "View Game CON"},
        {QStyle::SP_CustomBase, "User", "View User Con"},
        {QStyle::SP_CustomBase, "Defs", "View Defs Con"},
        {QStyle::SP_CustomBase, nullptr, nullptr},
        {QStyle::SP_FileDialogContentsView, "Copy", "Copy to Clipboard"},
        {QStyle::SP_ArrowRight, "Insert", "Direct Copy/Insert"},
    };
    for (int i = 0; i < 8; ++i) {
        QAction* a;
        if (!buttons[i].tip) {
            a = Toolbar1->addSeparator();
        } else {
            // The tip serves as the action's text until a row with its own text replaces it, so
            // the open button, which has only an icon, still has a readable name.
            a = Toolbar1->addAction(QLatin1String(buttons[i].tip));
            a->setToolTip(QLatin1String(buttons[i].tip));
            if (buttons[i].icon != QStyle::SP_CustomBase)
                a->setIcon(s->standardIcon(buttons[i].icon));
            if (buttons[i].text) {
                a->setText(QLatin1String(buttons[i].text));
                // Set per button: "Game" has no icon and shows text alone, while "Copy" shows its
                // text beside the icon.
                if (auto* b = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(a)))
                    b->setToolButtonStyle(a->icon().isNull() ? Qt::ToolButtonTextOnly
                                                             : Qt::ToolButtonTextBesideIcon);
            }
        }
        // Numbers start at 1 and count the separators, as toolbarButton does: the "Game" button is
        // Toolbar1_Button3 and m_buttons[2].
        a->setObjectName(QStringLiteral("Toolbar1_Button%1").arg(i + 1));
        m_buttons << a;
    }

    for (QAction* a : {mnuopen, m_buttons[0]})
        connect(a, &QAction::triggered, this, &Viewpad::loadfile);
    for (QAction* a : {mnugame, popupgame, m_buttons[2]})
        connect(a, &QAction::triggered, this, [this] { showReference(kGame); });
    for (QAction* a : {mnuuser, popupuser, m_buttons[3]})
        connect(a, &QAction::triggered, this, [this] { showReference(kUser); });
    for (QAction* a : {mnudefs, popypdefs, m_buttons[4]})
        connect(a, &QAction::triggered, this, [this] { showReference(kDefs); });
    for (QAction* a : {mnuCopy, popupcopy, m_buttons[6]})
        connect(a, &QAction::triggered, this, &Viewpad::copyToClipboard);
    for (QAction* a : {mnudirect, popupdirect, m_buttons[7]})
        connect(a, &QAction::triggered, this, &Viewpad::directInsert);
    connect(viewpadtext, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { popupmnu->popup(viewpadtext->mapToGlobal(pos)); });

    core::CenterForm(*this);
    layoutText();
    KeepOnTop();
    // The pad starts with the game script loaded. If that cannot be read, the warning appears
    // during construction and the text stays empty.
    showReference(kGame);
}

QAction* Viewpad::toolbarButton(int index) const {
    // Index 1 is the first button; a separator's number gives its separator action, and a number
    // outside 1 to 8 gives null.
    return index >= 1 && index <= m_buttons.size() ? m_buttons[index - 1] : nullptr;
}

// Changing a window flag hides a window that is already visible, so this belongs in the
// constructor, before the first show; called later it would need another show().
void Viewpad::KeepOnTop() {
    // Above every ordinary window from now on, and never taking the focus when it shows.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
}

void Viewpad::layoutText() {
    // Lines wrap only at three times the visible width.
    viewpadtext->setLineWrapColumnOrWidth(3 * width());
}

void Viewpad::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The wrap width depends on the window's width, so it is worked out again after each resize.
    layoutText();
}

void Viewpad::closeEvent(QCloseEvent* event) {
    // Only hidden: the text stays for the next "Viewer Pad".
    hide();
    // Ignoring the event stops Qt from closing the window itself; hiding it is all that happens.
    event->ignore();
}

void Viewpad::showPad() {
    // Clears only the minimized state, so a pad that was maximized before comes back maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
}

void Viewpad::showFile(const QString& path) {
    QString error;
    const auto bytes = dosfs::readFile(path, &error, core::limits::kConScript);
    // On failure the text shown before stays in place.
    if (!bytes) {
        m_program.prompts().warn(kCaption, QStringLiteral("%1 could not be shown:").arg(path) +
                                               QLatin1Char('\r') + error);
        return;
    }
    viewpadtext->setPlainText(padText(*bytes));
}

void Viewpad::showReference(const QString& fileName) {
    showFile(dosfs::join(m_program.dataFolder(), fileName));
}

void Viewpad::loadfile() {
    const auto chosen = m_program.prompts().openFile(
        QStringLiteral("Open CON File"), m_program.core().paths.CONPath,
        QStringLiteral(
            "Con Files (*.con *.CON *.Con);;Text Files (*.txt *.TXT *.Txt);;All Files (*)"));
    // No choice and an empty path both count as cancelling and leave the text alone.
    if (!chosen || chosen->isEmpty())
        return;
    showFile(*chosen);
}

QString Viewpad::selectedText() const {
    // Taken through a document fragment because QTextCursor::selectedText separates paragraphs
    // with U+2029, whereas toPlainText gives ordinary new lines.
    return viewpadtext->textCursor().selection().toPlainText();
}

void Viewpad::copyToClipboard() {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(selectedText());
}

void Viewpad::directInsert() {
    // No editor with a group open: there is nowhere to insert.
    QWidget* pane = editorPane();
    // Edits made through a QTextCursor are not stopped by a widget's read-only state, so it has to
    // be checked here. Otherwise text could enter a pane that ConTextBox::setUnread has locked
    // because its file was not read.
    if (!pane || pane->property("readOnly").toBool())
        return;
    const QString text = selectedText();
    // The cursor is a copy, but it edits the pane's document directly. The edit block makes
    // removal and insertion a single undo step, and the returned cursor stands after the inserted
    // text, so setting it on the pane moves the caret there.
    auto replaceSelection = [&text](QTextCursor cursor) {
        cursor.beginEditBlock();
        cursor.removeSelectedText();
        cursor.insertText(text);
        cursor.endEditBlock();
        return cursor;
    };
    // Both widget types are tried because they share no base class with a text cursor; a
    // ConTextBox is a QPlainTextEdit and takes the second branch.
    if (auto* edit = qobject_cast<QTextEdit*>(pane))
        edit->setTextCursor(replaceSelection(edit->textCursor()));
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(pane))
        plain->setTextCursor(replaceSelection(plain->textCursor()));
    // The next keys belong to the editor: its window becomes the active one, the caret in
    // the pane.
    pane->window()->raise();
    // Keyboard focus only takes effect in the active window, so the editor's window is activated
    // as well as the pane focused.
    pane->window()->activateWindow();
    pane->setFocus();
}

} // namespace congroups
