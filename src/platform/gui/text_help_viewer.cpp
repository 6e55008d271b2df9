/*
 * Turns a help file name and topic into an HTML page of the help folder and shows it in a single
 * reusable window. TextHelpViewer finds the page, creates the HelpWindow when there is none, and
 * decides between a page, an anchor and a notice. HelpWindow leaves loading and history to its
 * QTextBrowser and remembers separately which page the Contents button returns to.
 */
#include "platform/gui/text_help_viewer.h"

#include "platform/dosfs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace platform {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Brennvale Help"));
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(6, 6, 6, 0);
    auto button = [&](const QString& text, QStyle::StandardPixmap icon) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setIcon(style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        bar->addWidget(b);
        return b;
    };
    m_contents = button(tr("&Contents"), QStyle::SP_DirHomeIcon);
    m_back = button(tr("&Back"), QStyle::SP_ArrowBack);
    m_forward = button(tr("&Forward"), QStyle::SP_ArrowForward);
    bar->addStretch();

    m_browser = new QTextBrowser(this);
    m_browser->setOpenExternalLinks(true);
    m_browser->setFrameShape(QFrame::NoFrame);
    m_browser->document()->setDocumentMargin(14);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addLayout(bar);
    layout->addWidget(m_browser, 1);

    connect(m_contents, &QToolButton::clicked, this, [this] {
        // After a notice there is no home page, and m_home is invalid.
        if (m_home.isValid())
            m_browser->setSource(m_home);
    });
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    // Links, Back and Forward change the page without passing through showPage, so the title
    // follows the browser's own signal.
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::updateTitle);
    // There is no history yet; the availability signals enable these buttons once there is.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    resize(640, 560);
}

void HelpWindow::showPage(const QString& folder, const QString& page, const QString& anchor) {
    m_browser->setSearchPaths({folder});
    QUrl url = QUrl::fromLocalFile(dosfs::join(folder, page));
    // Stored before the anchor is added, so Contents returns to the page itself and not to the
    // topic first asked for.
    m_home = url;
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    m_browser->setSource(url);
    m_contents->setEnabled(true);
    // A notice leaves the plain title behind, so the page's title is restored here without relying
    // on sourceChanged.
    updateTitle();
}

void HelpWindow::showNotice(const QString& title, const QString& text) {
    m_home = QUrl();
    m_contents->setEnabled(false);
    // Both texts are escaped because a file name may hold characters such as & that HTML would
    // interpret. The two-argument arg() fills both places in one pass, so a "%2" inside the title
    // stays as it is.
    m_browser->setHtml(
        QStringLiteral("<h2>%1</h2><p>%2</p>").arg(title.toHtmlEscaped(), text.toHtmlEscaped()));
    setWindowTitle(tr("Brennvale Help"));
}

QUrl HelpWindow::currentSource() const {
    return m_browser->source();
}

void HelpWindow::updateTitle() {
    const QString page = m_browser->documentTitle();
    setWindowTitle(page.isEmpty() ? tr("Brennvale Help") : tr("Brennvale Help - %1").arg(page));
}

namespace {

// Each opening puts the window whole on the screen of the window asking for help, centred, as
// the program's own windows open.
void placeOnScreen(QWidget& window) {
    // Must run before the help window is activated, since the active window then is the help
    // window itself and no longer the one that asked.
    const QWidget* asking = QApplication::activeWindow();
    QScreen* screen = asking && asking != &window ? asking->screen() : window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame's share, known once the window has been shown.
    const QSize frame = window.frameGeometry().size() - window.size();
    // resize() takes the size without the frame while move() places the frame's corner, so the
    // frame is subtracted here and added again below. A 640x560 window with a 10x40 frame measures
    // 650x600 outside; on a 1920x1040 area at the origin it goes to 635, 220.
    window.resize(window.size().boundedTo(area.size() - frame));
    const QSize outer = window.size() + frame;
    window.move(area.x() + (area.width() - outer.width()) / 2,
                area.y() + (area.height() - outer.height()) / 2);
}

} // namespace

TextHelpViewer::TextHelpViewer(QString helpFolder) : m_folder(std::move(helpFolder)) {}

// The window has no parent, so the viewer owns it. The QPointer is null if the window is already
// gone, and deleting null does nothing.
TextHelpViewer::~TextHelpViewer() {
    delete m_window.data();
}

// Only the last extension is dropped before ".html" is added, and the first match wins. An empty
// base name returns early, so the folder is not searched for a bare ".html".
QString TextHelpViewer::pageFor(const QString& helpFile) const {
    const QString base = QFileInfo(helpFile).completeBaseName();
    if (base.isEmpty())
        return {};
    const QStringList found = dosfs::list(m_folder, base + QStringLiteral(".html"));
    return found.isEmpty() ? QString() : found.first();
}

void TextHelpViewer::showHelp(const QString& helpFile, const QString& topic) {
    if (!m_window)
        m_window = new HelpWindow;
    // The help file is looked up before the topic: when it is missing the notice appears, even if
    // the topic has a page of its own.
    const QString page = pageFor(helpFile);
    if (page.isEmpty()) {
        m_window->showNotice(QObject::tr("Help is not installed"),
                             QObject::tr("The help file %1 was not found in %2.")
                                 .arg(helpFile, QDir::toNativeSeparators(m_folder)));
    } else if (!topic.isEmpty() && !pageFor(topic).isEmpty()) {
        // The help file's page is shown first so that it becomes the Contents target; the topic's
        // page then opens on top of it. A topic without a page falls to the last branch and serves
        // as an anchor.
        m_window->showPage(m_folder, page);
        m_window->browser()->setSource(QUrl::fromLocalFile(dosfs::join(m_folder, pageFor(topic))));
    } else {
        m_window->showPage(m_folder, page, topic);
    }
    // A window already showing keeps the place and size the user gave it.
    if (!m_window->isVisible()) {
        const QSize frameBefore = m_window->frameGeometry().size() - m_window->size();
        placeOnScreen(*m_window);
        m_window->show();
        // A first showing learns the frame only now.
        if (m_window->frameGeometry().size() - m_window->size() != frameBefore)
            placeOnScreen(*m_window);
    }
    m_window->show();
    // A window that was already open may lie behind others.
    m_window->raise();
    m_window->activateWindow();
}

} // namespace platform
