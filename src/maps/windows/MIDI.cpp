/*
 * Plays one MIDI file through an MCI control and shows the progress on a scroll bar. PlayMidiFile
 * and ShowMidiPlayer set filename, call Form_Load to open it and then set the caption, which
 * depends on whether the opening worked. While playing, the control's status updates move the bar;
 * the play, pause and stop handlers only change how often these come and what the bar shows. The
 * menu's Exit and the title bar both end in unload(), which closes the file at once and discards
 * the window a little later.
 */
#include "maps/windows/MIDI.h"

#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "maps/music_position.h"
#include "platform/prompts.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace maps {

namespace {

const QString kPlayerTitle = QStringLiteral("Music Player");

} // namespace

MIDI::MIDI(core::Program& program) : m_program(program) {
    setObjectName(QStringLiteral("MIDI"));
    auto* area = new QWidget(this);
    HScroll1 = new QScrollBar(Qt::Horizontal, area);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    // Matches the 0 to 100 that PositionPercent returns, so its result can be set without scaling.
    HScroll1->setRange(0, 100);
    MMControl1 = new platform::MciControl(program.sequencer(), area);
    MMControl1->setObjectName(QStringLiteral("MMControl1"));
    auto* v = new QVBoxLayout(area);
    v->addWidget(HScroll1);
    v->addWidget(MMControl1);
    setCentralWidget(area);

    AL_FILE = menuBar()->addMenu(QStringLiteral("&File"));
    AL_FILE->setObjectName(QStringLiteral("AL_FILE"));
    AI_OPEN = AL_FILE->addAction(QStringLiteral("&Open..."));
    AI_OPEN->setObjectName(QStringLiteral("AI_OPEN"));
    AI_SEPARATOR = AL_FILE->addSeparator();
    AI_SEPARATOR->setObjectName(QStringLiteral("AI_SEPARATOR"));
    AI_EXIT = AL_FILE->addAction(QStringLiteral("&Exit"));
    AI_EXIT->setObjectName(QStringLiteral("AI_EXIT"));
    resize(320, 90);

    connect(MMControl1, &platform::MciControl::StatusUpdate, this,
            [this] { MMControl1_StatusUpdate(); });
    connect(MMControl1, &platform::MciControl::PlayClick, this, [this] { MMControl1_PlayClick(); });
    connect(MMControl1, &platform::MciControl::PauseClick, this,
            [this] { MMControl1_PauseClick(); });
    connect(MMControl1, &platform::MciControl::StopClick, this, [this] { MMControl1_StopClick(); });
    connect(MMControl1, &platform::MciControl::PlayFailed, this,
            [this](const QString& reason) { reportCannotPlay(reason); });
    connect(AI_OPEN, &QAction::triggered, this, [this] { AI_OPEN_Click(); });
    connect(AI_EXIT, &QAction::triggered, this, [this] { AI_EXIT_Click(); });
}

// filename must be set beforehand. The control is closed before it gets the new name, and the bar
// goes to 0 whether or not the file opened.
void MIDI::Form_Load() {
    core::CenterForm(*this);
    MMControl1->DeviceType = QStringLiteral("Sequencer");
    MMControl1->setUpdateInterval(1);
    MMControl1->Close();
    MMControl1->FileName = filename;
    openFile();
    HScroll1->setValue(0);
}

// A failure is only reported: the window stays usable, and another file can be chosen from its
// menu.
void MIDI::openFile() {
    QString reason;
    if (!MMControl1->Open(&reason))
        reportCannotPlay(reason);
}

// Serves both a failed opening and the control's PlayFailed signal, so it names the file the
// control holds.
void MIDI::reportCannotPlay(const QString& reason) {
    m_program.prompts().warn(
        kPlayerTitle,
        QStringLiteral("The music file %1 cannot be played: %2").arg(MMControl1->FileName, reason));
}

void MIDI::MMControl1_StatusUpdate() {
    // A position of 30 in a length of 120 puts the bar at 25.
    HScroll1->setValue(PositionPercent(MMControl1->Position(), MMControl1->Length()));
}

void MIDI::MMControl1_PlayClick() {
    // While playing the position moves on every half second.
    MMControl1->setUpdateInterval(500);
}

void MIDI::MMControl1_PauseClick() {
    MMControl1->setUpdateInterval(0);
}

void MIDI::MMControl1_StopClick() {
    MMControl1->setUpdateInterval(0);
    // The position is read before Prev moves it, so the bar is set to the place where playing
    // stopped.
    HScroll1->setValue(PositionPercent(MMControl1->Position(), MMControl1->Length()));
    MMControl1->Prev();
}

void MIDI::AI_OPEN_Click() {
    // The folder of the music playing, which lies beside its map.
    const QString start = QFileInfo(filename).path();
    const std::optional<QString> chosen = m_program.prompts().openFile(
        QStringLiteral("Open"), start, QStringLiteral("MIDI files (*.mid *.midi);;All files (*)"));
    // Leaving here on a cancelled dialog keeps the present file open, since the control is closed
    // only after a choice.
    if (!chosen || chosen->isEmpty())
        return;
    MMControl1->setUpdateInterval(0);
    MMControl1->Close();
    filename = *chosen;
    MMControl1->FileName = *chosen;
    openFile();
    // Must follow openFile, because setCaption asks whether the control is open. The caption here
    // is the full path.
    setCaption(*chosen);
    HScroll1->setValue(0);
}

void MIDI::setCaption(const QString& caption) {
    setWindowTitle(MMControl1->isOpen()
                       ? caption
                       : QStringLiteral("%1 - nothing plays: %2 could not be opened")
                             .arg(kPlayerTitle, QFileInfo(MMControl1->FileName).fileName()));
}

void MIDI::AI_EXIT_Click() {
    unload();
}

void MIDI::closeEvent(QCloseEvent* event) {
    event->accept();
    unload();
}

// The music ends here at once; only the destruction of the window is put off.
void MIDI::unload() {
    hide();
    MMControl1->setUpdateInterval(0);
    MMControl1->Close();
    // Unloaded once the event that asked for it is done; a newer player is left alone.
    core::Program* program = &m_program;
    QTimer::singleShot(0, program, [program, self = QPointer<MIDI>(this)] {
        if (self && program->existing<MIDI>() == self)
            program->discard<MIDI>();
    });
}

void PlayMidiFile(core::Program& program, const QString& midiPath) {
    // Discarding first makes window() build a fresh player. With A.MID loaded, asking for B.MID
    // here plays B.MID, while ShowMidiPlayer would show the player still holding A.MID.
    program.discard<MIDI>();
    MIDI& player = program.window<maps::MIDI>();
    player.filename = midiPath;
    player.Form_Load();
    player.setCaption(QStringLiteral("Playing...") + QFileInfo(midiPath).fileName());
    player.show();
}

void ShowMidiPlayer(core::Program& program, const QString& midiPath) {
    if (!program.existing<MIDI>()) {
        MIDI& player = program.window<maps::MIDI>();
        player.filename = midiPath;
        player.Form_Load();
        player.setCaption(QStringLiteral("Playing...") + QFileInfo(midiPath).fileName());
    }
    program.window<maps::MIDI>().show();
}

} // namespace maps
