#pragma once

#include "params/dat_preset.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QWidget>
#include <array>
#include <cstdint>

namespace core {
class Program;
}
namespace platform {
class ElectronicDisplay;
}

namespace params {

// "Game Configuration": browses and edits the game parameter values by category. Modeless;
// its buttons and its title-bar close only hide it.
class playerfrm : public QWidget {
    Q_OBJECT
  public:
    // Shows the presets read before the window existed.
    void whenBuilt();
    explicit playerfrm(core::Program& program);

    enum Tab { PlayerTab, MonsterTab, WeaponTab, MiscTab };

    QWidget* plyrPic; // where the chosen category's caption plays
    QTabWidget* SSTab1;
    QPushButton* Command2; // "&Restore All"
    QPushButton* Command3; // "&Ok"
    QPushButton* Command1; // "&Cancel"
    QPushButton* Command4; // "&Apply"
    QPushButton* Command5; // "Launch Now!"
    std::array<QPushButton*, 4> defaultcmd;

    QComboBox* plyrcmb;
    QListWidget* Plyrlist;
    QScrollBar* PlyrScroll;
    QLineEdit* PlyrText;
    QLabel* plyrlabel;

    QComboBox* moncmb;
    QListWidget* monlist;
    QScrollBar* monscroll;
    QLineEdit* montext;
    QLabel* monlabel;

    QComboBox* Weapcmb;
    QListWidget* weaplist;
    QScrollBar* weapscroll;
    QLineEdit* weaptext;
    QLabel* weaplabel;

    QComboBox* misccmb;
    QListWidget* misclist;
    QScrollBar* miscscroll;
    QLineEdit* misctext;
    QLabel* misclabel;

    // True while the window sets its own scroll bars and value boxes: the next change is not
    // the user's edit.
    bool firstime = false;
    // The animated caption display, created on first use.
    platform::ElectronicDisplay* moEDisp = nullptr;

    // Saves the current values for "&Cancel".
    void getcurrent();
    // Puts the saved values back and shows them.
    void restoreprev();
    // Shows the value of each tab's selected parameter in its value box.
    void refreshlists();
    // Every value back to its default, then shown.
    void restoredefaults();
    // Writes the values into the working user script (the run window's bar follows).
    void makechanges();
    // Plays an animated caption in contnr.
    void displaystuff(QWidget* contnr, const QString& DSPString, std::int16_t DSPType,
                      std::uint32_t DSPColor);

    // Selects a category of a tab as a user would, running its selection logic even when
    // the entry is already the selected one.
    void selectCategory(Tab tab, int index);
    // Each tab on its first category, the values as the tables hold them.
    void showPresets();
    // What the window does each time it becomes the active window.
    void Form_Activate();

    // How often the alert sound was given (the sound itself cannot be observed).
    int alertsSounded() const { return m_alerts; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct TabControls {
        QComboBox* cmb;
        QListWidget* list;
        QScrollBar* scroll;
        QLineEdit* text;
        QLabel* label;
        PresetTable table;
    };

    void buildTab(QWidget* page, Tab tab, const char* cmbName, const char* listName,
                  const char* scrollName, const char* textName, const char* labelName,
                  PresetTable table);
    void connectTab(Tab tab);
    DatPresetRecord* selectedParameter(Tab tab);
    void categoryChosen(Tab tab);
    void parameterSelected(Tab tab);
    void scrollChanged(Tab tab);
    void scrollDragged(Tab tab, int position);
    void valueTextChanged(Tab tab);
    void defaultPressed(Tab tab);
    // The selected parameter's title, saying when its value lies outside the preset's limits.
    void showTitle(Tab tab);
    // Greys the parameters of the tab's list that the game's script does not define, and
    // locks the value editor while one of them is selected.
    void showScriptDefines(Tab tab);
    void restoreAllPressed();
    void launchNowPressed();
    void alert();

    core::Program& m_program;
    std::array<TabControls, 4> m_tabs{};
    DatPresetTables m_prev; // the saved copy for "&Cancel"
    int m_alerts = 0;
};

} // namespace params
