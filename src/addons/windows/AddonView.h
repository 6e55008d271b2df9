#pragma once

#include "addons/addon_values.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <functional>

namespace core {
class Program;
}

namespace addons {

// "Addon": sets the values of one add-on's variables within their bounds. The values go
// straight into the shared variable table; Cancel (or closing) puts back what they were
// when the dialog was activated.
class AddonView : public QDialog {
    Q_OBJECT
  public:
    explicit AddonView(core::Program& program);

    // Set by the Add Ons page before the dialog is shown.
    int AddonViewNum = 0;  // the slot, which is also the row of the variable table
    QString AddonViewName; // the add-on's folder name

    QLabel* Label1; // "Description"
    QPlainTextEdit* Description;
    QLabel* Label2; // "Controls"
    QListWidget* Varlist;
    QLabel* Label3; // title of the selected variable
    QLineEdit* vartext;
    QScrollBar* Varscroll;
    QPushButton* Command3; // "&Default"
    QPushButton* Command1; // "&Ok"
    QPushButton* Command2; // "&Cancel"
    QLabel* Picture1;

    // Runs each time the dialog is shown.
    void Form_Activate();

    void Varlist_Click();
    void Varscroll_Change();
    void vartext_Change();
    void Command3_Click(); // also a double click on the value box
    void Command1_Click();
    void Command2_Click();

    // Sounds the out-of-range beep; tests replace it.
    std::function<void()> beep;

    // Escape and Cancel put the values back as they were on activation.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The dialog's own changes to the scroll bar and value box are not the user's.
    class SetByProgram;
    AddonVariable* selected();
    ValueBounds selectedBounds() const;
    void restoreBackup();

    core::Program& m_program;
    int m_count = 0;
    QList<std::int16_t> m_backup;
    bool m_setByProgram = false;
};

} // namespace addons
