#pragma once

#include <QDialog>
#include <QListWidget>
#include <QPushButton>

namespace core {
class Program;
}

namespace addons {

// "Remove Addons": deletes an add-on's folder and rescans the slots.
class Removeaddon : public QDialog {
    Q_OBJECT
  public:
    explicit Removeaddon(core::Program& program);

    QListWidget* List1;
    QPushButton* Command1; // "&Remove"
    QPushButton* Command2; // "&Cancel"

    // Lists the caption of every slot up to the last one handed out; index = slot.
    void loadlist();
    void Form_Activate();
    void List1_Click();
    void Command1_Click();
    void Command2_Click();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    core::Program& m_program;
};

} // namespace addons
