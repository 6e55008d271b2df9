#pragma once

#include <QMainWindow>

class QStackedWidget;
class QTabBar;

namespace setupfile {
class SetupPage;
class GameSettingsTab;
} // namespace setupfile
namespace launch {
class LaunchPage;
}
namespace maps {
class MapsPage;
}
namespace addons {
class AddonsPage;
}

namespace core {

class Program;
class TitlePage;

// The main window: five pages (Title, Launch, Setup, Maps, Add Ons). Start-up runs in its
// load handling, shutdown when it closes.
class BRENVAMain : public QMainWindow {
    Q_OBJECT
public:
    enum Page { TitlePageIndex, LaunchPageIndex, SetupPageIndex, MapsPageIndex, AddonsPageIndex };

    explicit BRENVAMain(Program& program);

    TitlePage& titlePage() { return *m_title; }
    launch::LaunchPage& launchPage() { return *m_launch; }
    setupfile::SetupPage& setupPage() { return *m_setup; }
    setupfile::GameSettingsTab& gameSettings();
    maps::MapsPage& mapsPage() { return *m_maps; }
    addons::AddonsPage& addonsPage() { return *m_addons; }

    void showPage(Page page);
    Page currentPage() const;

    // Start-up, run once before the window is shown.
    void Form_Load();
    // Places the page switcher as the preferences say.
    void ArrangeMainWindow();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    Program& m_program;
    QTabBar* m_pageTabs;
    QStackedWidget* m_pages;
    TitlePage* m_title;
    launch::LaunchPage* m_launch;
    setupfile::SetupPage* m_setup;
    maps::MapsPage* m_maps;
    addons::AddonsPage* m_addons;
    bool m_closing = false;
};

} // namespace core
