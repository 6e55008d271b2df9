#include "launch/windows/RunWindow.h"

#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "launch/launch_state.h"
#include "launch/windows/levels_steps.h"
#include "platform/gui/event_loop.h"
#include "platform/program_starter.h"
#include "platform/prompts.h"

#include <QCloseEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace launch {

using platform::yieldToEventLoop;

RunWindow::RunWindow(core::Program& program, const QString& name, const QString& title,
                     const QString& notStarted)
    : m_program(program), m_notStarted(notStarted) {
    setObjectName(name);
    setWindowTitle(title);
    Label1 = new QLabel(QStringLiteral("Finished Running Duke Nukem 3D"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    Command1 = new QPushButton(QStringLiteral("&Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(ProgressBar1);
    l->addWidget(Command1, 0, Qt::AlignCenter);
    setMinimumWidth(340);
    adjustSize();
    core::CenterForm(*this);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void RunWindow::showModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
}

void RunWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The launch starts once the window is on the screen.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && !m_preparing)
                Form_Activate();
        });
}

void RunWindow::beginPreparing(const QString& status) {
    m_preparing = true;
    m_copiesBegan = false;
    Label1->setText(status);
    Command1->hide();
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    yieldToEventLoop();
}

void RunWindow::showFinished() {
    ProgressBar1->hide();
    Label1->setText(QStringLiteral("Finished Running Duke Nukem 3D"));
    Command1->setEnabled(true);
    Command1->show();
}

bool RunWindow::waitForSteps(RunPath path, QString* error) {
    // Every step has run to completion by now: one pass of the event loop lets the window
    // show its state.
    yieldToEventLoop();
    const LaunchStepFlags& flags = m_program.share<launch::LaunchState>().flags;
    if (stepFlagsReady(flags, path))
        return true;
    *error = QStringLiteral("These preparation steps did not finish: %1.")
                 .arg(unfinishedSteps(flags, path).join(QStringLiteral(", ")));
    return false;
}

void RunWindow::stopLaunch(const QString& reason) {
    m_program.prompts().warn(QStringLiteral("Launch stopped"),
                             reason + QLatin1Char('\r') + m_notStarted);
    if (m_copiesBegan)
        removeInstalledFiles();
    closeRoad();
}

bool RunWindow::waitForGame(const std::function<void()>& then) {
    if (!m_waiting && !m_program.starter().running())
        return false;
    if (m_waiting)
        return true;
    m_waiting = true;
    Label1->setText(QStringLiteral("Waiting for the game to end..."));
    Command1->setEnabled(false);
    QPointer<RunWindow> self(this);
    m_program.starter().whenEnded([self, then] {
        if (!self)
            return;
        self->m_waiting = false;
        then();
    });
    return true;
}

void RunWindow::closeEvent(QCloseEvent* event) {
    // The launch runs to its end before the window can go, and so does the game.
    if (m_preparing || waitForGame([this] { closeRoad(); })) {
        event->ignore();
        return;
    }
    event->accept();
    closeRoad();
}

void RunWindow::closeRoad() {
    yieldToEventLoop();
    m_program.shell().readBuffers();
    hide();
    // The game folder's own files come back however the window goes, and the launch's tile
    // files go; the rest (music, level maps) stays until Ok or a clean-up.
    GiveBackDisplacedFiles(m_program, {kTileFiles});
    // Made afresh at the next launch; not from inside its own event handling.
    QTimer::singleShot(0, &m_program, discarder());
}

} // namespace launch
