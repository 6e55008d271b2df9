#pragma once

#include "platform/gui/mci_control.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>

namespace core {
class Program;
}

namespace maps {

// The music player: plays a map's MIDI file with Play, Pause and Stop, and shows how far it
// has got. There is at most one; the caller sets its caption.
class MIDI : public QMainWindow {
    Q_OBJECT
  public:
    explicit MIDI(core::Program& program);

    // The full path of the file to play; set by the caller before Form_Load.
    QString filename;

    platform::MciControl* MMControl1;
    QScrollBar* HScroll1; // 0..100, shows the position; moving it by hand does nothing
    QMenu* AL_FILE;
    QAction* AI_OPEN;
    QAction* AI_SEPARATOR;
    QAction* AI_EXIT;

    // Opens filename and readies the display.
    void Form_Load();
    void MMControl1_StatusUpdate();
    void MMControl1_PlayClick();
    void MMControl1_PauseClick();
    void MMControl1_StopClick();
    void AI_OPEN_Click();
    void AI_EXIT_Click();
    // Sets the caption while a file is open; without one the caption says that nothing plays.
    void setCaption(const QString& caption);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void openFile();
    void reportCannotPlay(const QString& reason);
    void unload();

    core::Program& m_program;
};

// The map menus' "Play Midi File": a player already there goes, and a new one opens the file
// under the caption "Playing..." and the file's name.
void PlayMidiFile(core::Program& program, const QString& midiPath);
// Shows the player; when none is loaded it opens the file, otherwise it keeps its own.
void ShowMidiPlayer(core::Program& program, const QString& midiPath);

} // namespace maps
