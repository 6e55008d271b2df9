#pragma once

#include "core/button_bar.h"
#include "core/windows/main_window_commands.h"

#include <QIcon>
#include <QList>
#include <QMainWindow>

class QAction;
class QFrame;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolBar;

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
} // namespace core

namespace app {

using core::ButtonBarForm;
using core::MainWindowCommands;
using core::MainWindowDesign;
using core::Program;
using core::TitlePage;

// The main window: five pages (Title, Launch, Setup, Maps, Add Ons) with a button bar that is
// a text tab strip or an icon toolbar, and the File, Tools and Help menus. Start-up runs in
// its load handling, shutdown when it closes.
class BRENVAMain : public QMainWindow {
    Q_OBJECT
  public:
    enum Page { TitlePageIndex, LaunchPageIndex, SetupPageIndex, MapsPageIndex, AddonsPageIndex };
    // Mouse button codes of the button bar's handlers.
    enum MouseButton { LeftButton = 1, RightButton = 2 };

    explicit BRENVAMain(Program& program);
    ~BRENVAMain() override;

    TitlePage& titlePage() { return *m_title; }
    launch::LaunchPage& launchPage() { return *m_launch; }
    setupfile::SetupPage& setupPage() { return *m_setup; }
    setupfile::GameSettingsTab& gameSettings();
    maps::MapsPage& mapsPage() { return *m_maps; }
    addons::AddonsPage& addonsPage() { return *m_addons; }

    // Brings a page to the front; the caption is left alone.
    void showPage(Page page);
    Page currentPage() const;

    // Start-up, run once before the window is shown.
    void Form_Load();
    // Lays the button bar and the pages out from the button-bar preferences.
    void ArrangeMainWindow();
    ButtonBarForm buttonBarForm() const { return m_form; }
    // The design (twips) the window was last arranged to.
    const MainWindowDesign& design() const { return m_design; }

    // The button bar: tab 1..7 of the tab strip, button 1..11 of the toolbar; `button` is
    // the mouse button code. The right button pops up `buttonmnu` at `globalPos`.
    void TabStrip1_MouseDown(int button, int tab, const QPoint& globalPos = {});
    void Toolbar1_MouseDown(int button, int index, const QPoint& globalPos = {});
    // Key handling by key code (platform::toVirtualKey); shift 1 Shift, 2 Ctrl, 4 Alt. True
    // when handled.
    bool Form_KeyDown(int keyCode, int shift);

    // The button-bar popup menu's items.
    void popupbuttontxt_Click();
    void popupbuttonico_Click();
    void alignment_Click(int index);

    // Replaces the commands other windows answer and enables the items that have one.
    void setCommands(MainWindowCommands commands);
    const MainWindowCommands& commands() const { return m_commands; }

    QAction* toolbarButton(int index) const; // 1..11; separators included

    // Controls
    QWidget* client;       // everything below the menu bar
    QTabBar* TabStrip1;    // text form of the button bar
    QToolBar* Toolbar1;    // icon form of the button bar
    QList<QIcon> imgList1; // the toolbar's images, index = button - 1
    QFrame* Picture2;      // thin strip across the top
    QFrame* SSPanel1;      // bevelled line inside Picture2
    QStackedWidget* pages;

    QMenu* mnuFile;
    QAction* mnusavesession;
    QAction* MnuOpenSession;
    QAction* sep;
    QAction* mnuExit;
    QMenu* mnuTools;
    QAction* mnuRestoreCONs;
    QAction* mnuCleanUpGameDirectory;
    QAction* mnudefault;
    QAction* mnuremoveaddon;
    QAction* sep2;
    QAction* mnnPrefs;
    QMenu* mnuHelp;
    QAction* mnuContents;
    QAction* mnuBuild;
    QAction* mnuAbout;
    QMenu* buttonmnu;
    QAction* popupbuttontxt;
    QAction* popupbuttonico;
    QMenu* mnuAlign;
    QAction* mnualigntop;
    QAction* mnualignbottom;
    QAction* mnualignleft;
    QAction* mnualignright;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenus();
    void buildButtonBar();
    void bringForward(Page page, const QString& caption, bool yield = false);
    // A mouse button on a tab (`tab`) or a toolbar button; `index` numbers it as the two
    // handlers do.
    void buttonBarDown(int button, bool tab, int index, const QPoint& globalPos);
    void setAlignmentChecks(int index);
    void setAlignEnabled(bool on);
    void layoutClient();
    void showToolbarImages();
    void syncTabToPage();

    Program& m_program;
    TitlePage* m_title;
    launch::LaunchPage* m_launch;
    setupfile::SetupPage* m_setup;
    maps::MapsPage* m_maps;
    addons::AddonsPage* m_addons;
    QList<QAction*> m_buttons; // Toolbar1's buttons, index = button - 1
    MainWindowCommands m_commands;
    ButtonBarForm m_form = ButtonBarForm::Text;
    MainWindowDesign m_design;
    bool m_closing = false;
};

} // namespace app
