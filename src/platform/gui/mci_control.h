#pragma once

#include "platform/midi_sequencer.h"

#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace platform {

// The transport of a music sequencer: Play, Pause and Stop buttons over a MidiSequencer, with a
// periodic status notification while a status interval is set. Times are milliseconds.
class MciControl : public QWidget {
    Q_OBJECT
  public:
    explicit MciControl(MidiSequencer& sequencer, QWidget* parent = nullptr);
    ~MciControl() override;

    QString DeviceType;
    QString FileName;

    // The device's commands: opening FileName (false with the reason), closing it, and Prev,
    // which returns to the start of the sequence.
    bool Open(QString* error);
    void Close();
    void Prev();
    bool isOpen() const { return m_sequencer.isOpen(); }
    qint64 Length() const { return m_sequencer.length(); }
    qint64 Position() const { return m_sequencer.position(); }

    // Milliseconds between status notifications; 0 stops them.
    int UpdateInterval() const { return m_interval; }
    void setUpdateInterval(int milliseconds);

    // The buttons' work, as a press runs it.
    void Play();
    void Pause();
    void Stop();

    QPushButton* PlayButton;
    QPushButton* PauseButton;
    QPushButton* StopButton;

  signals:
    void StatusUpdate();
    // After a button's work is done.
    void PlayClick();
    void PauseClick();
    void StopClick();
    // Playing could not start.
    void PlayFailed(const QString& reason);

  private:
    void updateButtons();

    MidiSequencer& m_sequencer;
    QTimer m_timer;
    int m_interval = 0;
};

} // namespace platform
