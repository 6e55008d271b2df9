#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class Program;
}

namespace setupfile {

// "Choose a Key": takes a key press or a special key from its list. It stays loaded,
// hidden, between uses so the list keeps its last choice.
class choosekey : public QDialog {
    Q_OBJECT
  public:
    explicit choosekey(core::Program& program);

    QLabel* Label1;
    QComboBox* Combo1;     // special key list
    QLineEdit* txtKey;     // the key assigned: the chooser's result
    QPushButton* Command1; // &Ok

    void Combo1_Click(int index);
    void Command1_Click();
    // A key press by its key code (platform::toVirtualKey), whichever control has the focus.
    void Form_KeyDown(int virtualKey);

    bool closedByTitleBar() const { return m_closedByTitleBar; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    core::Program& m_program;
    bool m_closedByTitleBar = false;
};

} // namespace setupfile
