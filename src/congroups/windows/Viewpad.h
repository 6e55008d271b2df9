#pragma once

#include <QList>
#include <QMainWindow>

class QAction;
class QMenu;
class QStatusBar;
class QTextEdit;
class QToolBar;

namespace core {
class Program;
}

namespace congroups {

// "View Pad": a small window kept above all others that shows a reference CON file, so code
// can be looked up and copied while a group is edited. Modeless; closing it only hides it.
class Viewpad : public QMainWindow {
    Q_OBJECT
  public:
    explicit Viewpad(core::Program& program);

    QToolBar* Toolbar1;
    QTextEdit* viewpadtext;
    QStatusBar* StatusBar1;

    QMenu* mnufile;
    QAction* mnuopen;
    QAction* Sep1;
    QAction* mnugame;
    QAction* mnuuser;
    QAction* mnudefs;
    QMenu* mnuTools;
    QAction* mnuCopy;
    QAction* mnudirect;
    QMenu* popupmnu; // opened by a right-button click on the text
    QAction* popupcopy;
    QAction* popupdirect;
    QAction* Sep2;
    QAction* popupgame;
    QAction* popupuser;
    QAction* popypdefs;

    // Toolbar button 1..8 (2 and 6 are separators).
    QAction* toolbarButton(int index) const;

    // Open: a file chosen in the file dialog replaces the text.
    void loadfile();
    // Shows a reference file of the data folder ("egame.con", "euser.con", "edefs.con").
    void showReference(const QString& fileName);
    // Puts the selected text on the clipboard (empty text when nothing is selected).
    void copyToClipboard();
    // Replaces the selection of the CON group editor's current pane with the selected text.
    void directInsert();

    // Makes the pad visible, undoing a minimise, without taking the focus from the window
    // the user works in.
    void showPad();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void KeepOnTop();
    void layoutText();
    QString selectedText() const;
    void showFile(const QString& path);

    core::Program& m_program;
    QList<QAction*> m_buttons;
};

} // namespace congroups
