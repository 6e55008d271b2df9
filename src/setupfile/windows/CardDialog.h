#pragma once

#include "setupfile/card_settings.h"

#include <QDialog>
#include <QPushButton>

namespace core {
class Program;
}

namespace setupfile {

// What the sound and music card dialogs share: each showing reads the card settings of the
// DUKE3D.CFG buffer into the controls; Set writes them back into the buffer (no file is
// written), Cancel leaves it. A line whose value the controls could not show stays as it is
// until the user chooses a value for it.
class CardDialog : public QDialog {
    Q_OBJECT
  public:
    QPushButton* Command2 = nullptr; // "&Set"
    QPushButton* Command1 = nullptr; // "&Cancel"

    // Every showing refills the controls from the buffer.
    void Form_Activate();
    QString Getstrnoqfromline(const core::TextBuffer& buff, const QString& str) const;

    void Command2_Click();
    void Command1_Click();

    // Closed through the title bar: the dialog is to be made afresh at its next opening.
    bool closedThroughTitleBar() const { return m_closedThroughTitleBar; }

  protected:
    CardDialog(core::Program& program, const QString& name, const QString& title);

    // Makes Set and Cancel; a dialog calls it where they come in its order of controls.
    void addSetAndCancel();
    // A user's choice through `signal` replaces the line the dialog could not show.
    template <class Sender, class Signal>
    void choosing(Sender* sender, Signal signal, CardLine line) {
        connect(sender, signal, this, [this, line] { m_kept.erase(line); });
    }

    // Shows the card settings the setup file's text gives; returns how many numbers could not
    // be read.
    virtual int readShown(const QString& cfgText) = 0;
    // Writes the settings the controls show into the buffer.
    virtual void writeShown(core::TextBuffer& cfg) const = 0;
    // readShown for a dialog whose controls give and show its settings through settings() and
    // showSettings(), with the read function of its card.
    template <class Dialog, class Settings>
    int readInto(Dialog& dialog, int (*read)(const QString&, Settings&), const QString& cfgText) {
        Settings s = dialog.settings();
        const int unreadable = read(cfgText, s);
        dialog.showSettings(s);
        m_kept = s.kept;
        return unreadable;
    }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    core::Program& m_program;
    // Lines the last reading could not show and the user has not chosen a value for since.
    KeptCardLines m_kept;

  private:
    bool m_closedThroughTitleBar = false;
};

} // namespace setupfile
