#pragma once

#include "congroups/windows/ConTextBox.h"
#include "platform/gui/keyboard_locks.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <array>
#include <functional>

namespace core {
class Program;
}

namespace congroups {

// "CON Group Editor": edits one CON group in five panes (game, user, defs and extra script,
// description). Modeless; "Exit CON Editor" only hides it, so the open group survives;
// closing it through its title bar discards it and the next use starts with no group.
class ConEditor : public QMainWindow {
    Q_OBJECT
  public:
    explicit ConEditor(core::Program& program);

    enum Tab { GameTab, UserTab, DefsTab, XtraTab, DescriptionTab };

    // The open group's name (upper case); empty while no group is open.
    QString GRPname;
    // False once the open group has changes that are not saved.
    bool GroupSaved = true;

    QToolBar* Toolbar1;
    QWidget* CONEditorPicture;
    QTabWidget* SSTab3;
    ConTextBox* GameConBox;
    ConTextBox* UserConBox;
    ConTextBox* DefsConBox;
    ConTextBox* XtraConBox;
    ConTextBox* GrpConDesBox;
    QWidget* Picture1;
    QComboBox* cmbSearch;  // search text and the texts searched so far
    QPushButton* Command1; // "Find from Beginning"
    QPushButton* Command2; // "Find from Current"
    QComboBox* cmbMacro1;  // code snippets
    QPushButton* Command3; // inserts the snippet
    QComboBox* cmbMacro2;  // the group's attached files
    QPushButton* Command4; // inserts the file name
    QStatusBar* stbarDialog;
    QTimer* Timer1; // clears the status message

    QMenu* mnuFile;
    QAction* newgroup;
    QAction* mnuOpen;
    QAction* mnuSave;
    QAction* mnuExit;
    QMenu* mnuTools;
    QAction* mnuVOC;
    QAction* mnuviewattached;
    QAction* mnuViewpad;
    QAction* mnuFonts;
    QAction* mnuExport;
    QMenu* mnuedit;
    QAction* mnucopy;
    QAction* mnucut2;
    QAction* mnupaste2;
    QAction* mnufind2;
    QAction* mnuHelp;
    // The panes' popup menus; their items are found by their given names.
    QMenu* popupgameconmenu;
    QMenu* popupuserconmenu;
    QMenu* popupdefsconmenu;
    QMenu* popupxtraconmenu;
    QMenu* popupdescmenu;

    // Toolbar button 1..14 (5, 8 and 13 are separators).
    QAction* toolbarButton(int index) const;
    ConTextBox* pane(int tab) const;
    // The pane of the selected tab: every clipboard, find and insert command works on it.
    ConTextBox* currentPane() const;

    // Group files.
    void NewConGroup();
    void LoadConGroup();
    // Writes the five panes to the group's files in the CON folder. False, with the edits
    // kept and the group still unsaved, when a file could not be written or the user would
    // not have another group of that name in the CON folder replaced.
    bool SaveConGroup();

    void CECopy();
    void CECut();
    void CEPaste();
    void CEFind();
    void CEsearch(const QString& searchstring, bool frombeginning);
    // Replaces the current pane's selection with str and gives the pane the focus.
    void CEInsert(const QString& str);
    void InsertMacro1();
    void InsertMacro2();
    // Lists the entries of the group's attachment folder.
    void InsertcmbMacro2Filename();
    void DisableControls();
    void enablecontrols();
    // Shows msg on the status bar for ten seconds.
    void showmessage(const QString& msg);
    // Status-bar panel 1, also set directly by the attached-files window.
    QString statusText() const;
    void setStatusText(const QString& text);

    // Attachments.
    bool AttachFile(const QString& fname, const QString& fnamepath);
    void CEAttachfiles();
    void CEViewattached();

    // Export and play test.
    void CEexportcongroup();
    void CEPlaytest();

    void mnuExit_Click();
    void mnuFonts_Click();
    void mnuViewpad_Click();
    // Keys the window sees before its controls (F3: find the find dialog's text again).
    void Form_KeyDown(int keyCode);

    // The unsaved-changes question. False when the user's edits must stay where they are:
    // the user wanted them saved and saving failed, or chose Cancel.
    bool askToSaveGroup();

    // Opens a pane's popup menu; tests replace it.
    std::function<void(QMenu&, const QPoint&)> openMenu;
    // Where the CAPS and NUM panels learn the lock states; tests replace it.
    std::function<std::optional<platform::KeyLocks>()> keyLocks;
    // Sounds the system beep; tests replace it.
    std::function<void()> beep;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildToolbar();
    void buildMenus();
    void buildPopupMenus();
    void buildPanel();
    void connectControls();
    // Shows a group's name on the tabs (no group: the empty captions).
    void setCaptions();
    // Searches the pane's whole text for a section marker and shows it; the pane keeps or
    // leaves the focus as it was.
    void jump(ConTextBox* box, const QStringList& markers);
    void setEditingEnabled(bool enabled);
    // The CAPS and NUM panels: lit while the lock is on, hidden where the state is unknown.
    void showLockKeys();
    // True when saving group (read from readFrom; empty for a new one) may write the CON
    // folder: it was read from there, the folder holds no group of that name, or the user
    // agreed to replace it.
    bool replacingIsAgreed(const QString& group, const QString& readFrom, const QString& title,
                           const QString& which);

    core::Program& m_program;
    std::array<ConTextBox*, 5> m_panes{};
    std::array<QAction*, 14> m_buttons{};
    QLabel* m_message = nullptr;
    QLabel* m_insert = nullptr;
    QLabel* m_caps = nullptr;
    QLabel* m_num = nullptr;
    QTimer* m_lockTimer = nullptr;
    // Where the open group's files are: the folder it was read from or last saved to, the CON
    // folder for a new group.
    QString m_groupFolder;
};

} // namespace congroups
