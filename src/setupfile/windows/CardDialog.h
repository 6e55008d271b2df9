#pragma once

#include "setupfile/card_settings.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <optional>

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
    QLabel* Label1;                  // names the card list
    QComboBox* Combo1;               // the cards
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
    // The dialog begins with its card list.
    CardDialog(core::Program& program, const QString& name, const QString& title,
               const QString& cardCaption, const QStringList& cardNames);

    // Makes Set and Cancel; a dialog calls it where they come in its order of controls.
    void addSetAndCancel();
    // A user's choice through `signal` replaces the line the dialog could not show.
    template <class Sender, class Signal>
    void choosing(Sender* sender, Signal signal, CardLine line) {
        connect(sender, signal, this, [this, line] { m_kept.erase(line); });
    }

    // Shows the card settings the setup file's text gives; returns the settings whose numbers
    // could not be read.
    virtual QStringList readShown(const QString& cfgText) = 0;
    // Writes the settings the controls show into the buffer.
    virtual void writeShown(core::TextBuffer& cfg) const = 0;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    core::Program& m_program;
    // Lines the last reading could not show and the user has not chosen a value for since.
    KeptCardLines m_kept;

  private:
    bool m_closedThroughTitleBar = false;
};

// A card dialog over its card's settings and the functions that read and write them.
template <class Settings, QStringList (*read)(const QString&, Settings&),
          void (*write)(const Settings&, core::TextBuffer&)>
class CardDialogOf : public CardDialog {
  public:
    // The controls as settings, and back.
    virtual Settings settings() const = 0;
    virtual void showSettings(const Settings& settings) = 0;

  protected:
    using CardDialog::CardDialog;

    QStringList readShown(const QString& cfgText) override {
        // A value the file cannot give keeps what the last reading showed, never a choice
        // that was cancelled since.
        Settings s = m_lastRead ? *m_lastRead : settings();
        const QStringList unreadable = read(cfgText, s);
        showSettings(s);
        m_kept = s.kept;
        m_lastRead = s;
        return unreadable;
    }
    void writeShown(core::TextBuffer& cfg) const override { write(settings(), cfg); }

  private:
    std::optional<Settings> m_lastRead;
};

} // namespace setupfile
