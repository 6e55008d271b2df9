#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace core {
class Program;
}

namespace congroups {

// "Find ": asks for the text to search and where to start. Its buttons only hide it, so it
// keeps its text and choice; closed through its title bar it counts as cancelled and the
// next use creates it afresh.
class FindDialogFrm : public QDialog {
    Q_OBJECT
  public:
    explicit FindDialogFrm(core::Program& program);

    QLabel* Label1;
    QLineEdit* searchtext;
    QRadioButton* Option2; // "Start at Beginning"
    QRadioButton* Option1; // "Start From Current Postion"
    QPushButton* Command2; // "&Find First"
    QPushButton* Command1; // "Find Next"
    QPushButton* Command3; // "&Cancel"

    // True when the dialog was last left without a search.
    bool canceled = false;

    // Shows the dialog modally without blocking the caller; a find button hands its text and
    // whether to start at the beginning to search.
    void showModal(std::function<void(const QString&, bool)> search);

    void Command2_Click();
    void Command1_Click();
    void Command3_Click();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void findClicked();

    core::Program& m_program;
    std::function<void(const QString&, bool)> m_search;
};

} // namespace congroups
