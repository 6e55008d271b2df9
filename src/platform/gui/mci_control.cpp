/*
 * Drives a borrowed MIDI sequencer, which must outlive the control, from three buttons or from
 * code. Play, Pause and Stop act on the sequencer first, then set the buttons from its state and
 * emit their signal last, so receivers find both up to date.
 */
#include "platform/gui/mci_control.h"

#include <QHBoxLayout>
#include <QStyle>

namespace platform {

MciControl::MciControl(MidiSequencer& sequencer, QWidget* parent)
    : QWidget(parent), m_sequencer(sequencer) {
    auto button = [this](const char* name, const QString& caption, QStyle::StandardPixmap icon) {
        auto* b = new QPushButton(style()->standardIcon(icon), caption, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    PlayButton = button("PlayButton", QStringLiteral("Play"), QStyle::SP_MediaPlay);
    PauseButton = button("PauseButton", QStringLiteral("Pause"), QStyle::SP_MediaPause);
    StopButton = button("StopButton", QStringLiteral("Stop"), QStyle::SP_MediaStop);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(PlayButton);
    row->addWidget(PauseButton);
    row->addWidget(StopButton);

    connect(PlayButton, &QPushButton::clicked, this, [this] { Play(); });
    connect(PauseButton, &QPushButton::clicked, this, [this] { Pause(); });
    connect(StopButton, &QPushButton::clicked, this, [this] { Stop(); });
    // The control gets no signal from the sequencer, so without this timer the buttons would not
    // notice music that ends by itself.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        updateButtons();
        emit StatusUpdate();
    });
    updateButtons();
}

MciControl::~MciControl() {
    // The child buttons still exist here, because QWidget deletes them later, so Close may update
    // them.
    Close();
}

bool MciControl::Open(QString* error) {
    const bool opened = m_sequencer.open(FileName, error);
    updateButtons();
    return opened;
}

void MciControl::Close() {
    if (m_sequencer.isOpen())
        m_sequencer.close();
    updateButtons();
}

void MciControl::Prev() {
    m_sequencer.rewind();
    updateButtons();
}

void MciControl::setUpdateInterval(int milliseconds) {
    // A negative interval counts as 0 and stops the timer. An interval of 4 is stored as 4, but
    // the timer runs at 10.
    m_interval = qMax(0, milliseconds);
    if (m_interval == 0) {
        m_timer.stop();
        return;
    }
    // A display refreshes no faster than this; a shorter interval only costs time.
    m_timer.start(qMax(m_interval, 10));
}

void MciControl::Play() {
    QString reason;
    // A failed start emits PlayFailed with the reason in place of PlayClick.
    if (!m_sequencer.play(&reason)) {
        updateButtons();
        emit PlayFailed(reason);
        return;
    }
    updateButtons();
    emit PlayClick();
}

void MciControl::Pause() {
    m_sequencer.pause();
    updateButtons();
    emit PauseClick();
}

void MciControl::Stop() {
    m_sequencer.stop();
    updateButtons();
    emit StopClick();
}

void MciControl::updateButtons() {
    const bool open = m_sequencer.isOpen();
    const bool playing = open && m_sequencer.isPlaying();
    PlayButton->setEnabled(open && !playing);
    PauseButton->setEnabled(playing);
    // Stop stays available while paused, since it depends only on a file being open.
    StopButton->setEnabled(open);
}

} // namespace platform
