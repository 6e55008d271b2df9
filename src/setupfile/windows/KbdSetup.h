#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace core {
class Program;
}

namespace setupfile {

class choosekey;

// "Keyboard Setup": the two keys of each of the game's keyboard functions. The keys live
// in the two key lists until "&Set" writes them into DUKE3D.CFG.
class KbdSetup : public QDialog {
    Q_OBJECT
  public:
    explicit KbdSetup(core::Program& program);

    QListWidget* ListFunction;
    QListWidget* key1;
    QListWidget* key2;
    QCheckBox* Check1;     // warn if key is already taken
    QPushButton* Command2; // &Set
    QPushButton* Command1; // &Cancel

    void getkeysfromgrpbuffer();

    // Double-click on a key list: choose a new key for its selected row.
    void key1_DblClick();
    void key2_DblClick();
    void Command2_Click();
    void Command1_Click();

    // Shows the key chooser modally; tests replace it to act in the chooser instead.
    std::function<void(choosekey&)> showChooser;

  protected:
    // Enter presses Set or Cancel when the focus is on it; elsewhere it sets nothing.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void chooseKey(QListWidget* chosen, QListWidget* other);
    void selectRow(int row);
    void unload();

    core::Program& m_program;
};

} // namespace setupfile
