/*
 * Builds the main window as a tab bar above a stack of five pages and hands its life-cycle events
 * to the start-up and shutdown routines. The tab index drives the paging: showPage() sets it, the
 * tab bar's signal moves the stack, and currentPage() reads the stack. The pages are built in the
 * constructor, while start-up waits for Form_Load().
 */
#include "core/windows/BRENVAMain.h"

#include "addons/windows/AddonsPage.h"
#include "core/windows/Program.h"
#include "core/windows/TitlePage.h"
#include "core/windows/startup.h"
#include "core/windows/startup_steps.h"
#include "launch/windows/LaunchPage.h"
#include "maps/windows/MapsPage.h"
#include "setupfile/windows/SetupPage.h"

#include <QCloseEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace core {

BRENVAMain& Program::mainWindow() { return window<BRENVAMain>(); }

BRENVAMain::BRENVAMain(Program& program)
    : QMainWindow(nullptr)
    , m_program(program)
{
    setObjectName(QStringLiteral("BRENVAMain"));
    setWindowTitle(QStringLiteral("Brennvale"));
    auto* central = new QWidget(this);
    m_pageTabs = new QTabBar(central);
    m_pageTabs->setObjectName(QStringLiteral("pageTabs"));
    // The captions, the widgets added below and the Page enum must keep one order, since the bare
    // index links them: index 3 is the Maps tab, m_maps and MapsPageIndex.
    for (const char* caption : {"Title", "Launch", "Setup", "Maps", "Add Ons"})
        m_pageTabs->addTab(QString::fromLatin1(caption));
    m_pages = new QStackedWidget(central);
    m_title = new TitlePage(program);
    m_launch = new launch::LaunchPage(program);
    m_setup = new setupfile::SetupPage(program);
    m_maps = new maps::MapsPage(program);
    m_addons = new addons::AddonsPage(program);
    for (QWidget* page : std::initializer_list<QWidget*>{m_title, m_launch, m_setup, m_maps, m_addons})
        m_pages->addWidget(page);
    auto* l = new QVBoxLayout(central);
    l->addWidget(m_pageTabs);
    l->addWidget(m_pages);
    setCentralWidget(central);
    connect(m_pageTabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    resize(760, 560);
}

setupfile::GameSettingsTab& BRENVAMain::gameSettings() { return *m_launch->gameSettings; }

void BRENVAMain::showPage(Page page) { m_pageTabs->setCurrentIndex(page); }

BRENVAMain::Page BRENVAMain::currentPage() const { return static_cast<Page>(m_pages->currentIndex()); }

void BRENVAMain::Form_Load() { MainWindowLoad(m_program); }

void BRENVAMain::ArrangeMainWindow() {}

void BRENVAMain::closeEvent(QCloseEvent* event)
{
    // Closing cannot be cancelled; the shutdown road runs once.
    if (!m_closing) {
        // Set before the call, so a close event arriving during the unloading cannot start it
        // again.
        m_closing = true;
        MainWindowUnload(m_program);
    }
    event->accept();
}

void BRENVAMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The event comes on losing activation too; isActiveWindow() lets only the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        MainWindowActivated(m_program);
}

} // namespace core
