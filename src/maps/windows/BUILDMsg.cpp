/*
 * Runs one round trip of a map through the editor in a single modal window. LaunchBuild sets the
 * paths and calls showModal, which runs Form_Activate: that checks the name and the launcher, asks
 * about a differing map in the game folder, has that folder's own map kept aside, prepares the
 * files and starts the editor. The checks and the question come first, so a refusal there leaves
 * no file prepared. Afterwards Command1_Click saves or Command2_Click discards, and both end in
 * finish(), which refreshes the lists and hides the window.
 */
#include "maps/windows/BUILDMsg.h"

#include "core/file_helpers.h"
#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "core/windows/ui_helpers.h"
#include "launch/launch_state.h"
#include "launch/launcher_start.h"
#include "launch/pif_launcher.h"
#include "maps/map_editor_files.h"
#include "maps/windows/MapsPage.h"
#include "platform/dos_launch.h"
#include "platform/dosfs.h"
#include "platform/gui/event_loop.h"
#include "platform/prompts.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace maps {

namespace {

const QString kCaption = QStringLiteral("BUILD Message");
const QString kPreparing = QStringLiteral("Preparing to launch BUILD....");
const QString kFinished = QStringLiteral(
    "BUILD has finished execution, Brennvale can now make sure your changes, if any, are "
    "properly recorded into your map directory.  See help for more information! ");

// Built afresh from the public fields at each use, so the paths must not change between the start
// of the editor and the save or discard.
MapEditorFiles editorFiles(const BUILDMsg& w) {
    return {w.sourcepath, w.destinationpath, w.filename};
}

} // namespace

BUILDMsg::BUILDMsg(core::Program& program) : m_program(program) {
    setObjectName(QStringLiteral("BUILDMsg"));
    setWindowTitle(kCaption);
    Label1 = core::named<QLabel>(this, "Label1");
    Label1->setWordWrap(true);
    Label1->setMinimumWidth(360);
    Command1 = core::named<QPushButton>(this, "Command1", QStringLiteral("&Save Changes"));
    Command2 = core::named<QPushButton>(this, "Command2", QStringLiteral("&Do NOT Save Changes"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Label1);
    v->addLayout(buttons);
    // The window takes the height of its message, whichever message it shows.
    v->setSizeConstraint(QLayout::SetFixedSize);
    core::CenterForm(*this);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

// show() returns at once, unlike exec(), so the activation is called by hand here. The modality is
// set before show() because Qt does not apply it to a window already visible.
void BUILDMsg::showModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    Form_Activate();
}

void BUILDMsg::Form_Activate() {
    Command1->hide();
    Command2->hide();
    showMessage(kPreparing);
    // Gives the window a chance to paint the preparing message before the file work below keeps
    // this thread busy.
    platform::yieldToEventLoop();

    // Noted before the editor starts, because finish() refills the lists and then needs the old
    // selection; -1 means nothing was selected.
    CurrentMapListIndex = m_program.part<maps::MapsPage>().FileListMap->ListIndex();
    sourcefile = platform::dosfs::join(sourcepath, filename);
    destinationfile = platform::dosfs::join(destinationpath, filename);

    platform::Prompts& prompts = m_program.prompts();
    // The editor runs under DOS; nothing is copied for it when its name or the launcher
    // would stop it.
    const QString launcher =
        launch::PifLauncher(launch::LaunchKind::Build, m_program.share<launch::LaunchState>());
    QString error;
    if (const QString problem = platform::doslaunch::dosNameProblem(filename); !problem.isEmpty()) {
        prompts.warn(kCaption, QStringLiteral("BUILD cannot open the map \"%1\": its name %2.\r"
                                              "Rename the map or choose another name.")
                                   .arg(filename, problem));
        hide();
        return;
    }
    if (!launch::LauncherReady(launch::launchServices(m_program), launcher, filename, &error)) {
        prompts.warn(kCaption, error + QStringLiteral("\rBUILD was not started."));
        hide();
        return;
    }

    // A map of this name that an earlier launch left in the game folder, changed since (an
    // edit that could not be saved back, say), is replaced only when the user agrees; it is
    // kept in the Back folder first.
    const launch::LaunchFiles files = launch::launchFiles(launch::launchServices(m_program));
    // Both tests must hold before the user is asked: the two maps differ, and the name, in
    // whatever letter case, is in the installed list. Otherwise the launch goes on without a
    // question.
    if (GameFolderMapDiffers(editorFiles(*this)) &&
        files.installed().contains(filename, Qt::CaseInsensitive)) {
        const QString kept = ExtraMapCopyPath(m_program.core().BackPath, filename, destinationfile);
        const platform::Answer answer = prompts.message(
            kCaption,
            QStringLiteral("The game folder holds a %1 that differs from the one in %2: an "
                           "earlier edit that was not saved back, or another map of that name.\r"
                           "BUILD opens the map from %2; the game folder's %1 is kept as %3 "
                           "first.\rGo on?")
                .arg(filename, sourcepath, kept),
            platform::Buttons::YesNo, platform::Icon::Question);
        if (answer != platform::Answer::Yes) {
            hide();
            return;
        }
    }

    // The game folder's own map of this name is kept aside while the editor works there, and
    // comes back after the round trip; unless it is safe, the editor does not start.
    const launch::CopyFailureReport report =
        launch::copyFailureBox(launch::launchServices(m_program));
    if (!editorFiles(*this).inPlace() && !files.keep(destinationfile, report)) {
        hide();
        return;
    }
    // The lambda holds references to the locals files and report, so it must not outlive this
    // call.
    const CopyStep copy = [&files, &report](const QString& from, const QString& to) {
        return files.copy(from, to, report);
    };
    PrepareMapForEditor(editorFiles(*this), m_program.core().BackPath, copy);

    // LauncherReady passed earlier, but the start itself can still fail. By now the files are
    // prepared, so the window stays open for Command2 instead of hiding as the earlier exits do.
    if (!launch::StartLauncher(launch::launchServices(m_program), launcher, filename, &error)) {
        prompts.warn(kCaption, error + QStringLiteral("\rBUILD was not started."));
        // Nothing was edited: only the way out that removes the game folder's copy is offered.
        Command1->hide();
        Command2->show();
        showMessage(QStringLiteral("BUILD could not be started; your map was not changed."));
        return;
    }
    // An earlier showing may have left either button hidden, so both are shown again here.
    Command1->show();
    Command2->show();
    Command1->setEnabled(true);
    showMessage(kFinished);
}

// Activating the layout applies the new text's height at once; without it CenterForm would work
// with the size of the previous message.
void BUILDMsg::showMessage(const QString& text) {
    Label1->setText(text);
    layout()->activate();
    core::CenterForm(*this);
}

void BUILDMsg::Command1_Click() {
    platform::Prompts& prompts = m_program.prompts();
    const CopyStep copy = [&prompts](const QString& from, const QString& to) {
        return core::CopyFileChecked(prompts, from, to);
    };
    QString deleteError;
    // Three outcomes: a failed save leaves the edited map in the game folder; a save whose
    // clean-up failed leaves a copy there too; only when both steps succeed is the name free for
    // the map kept aside to come back.
    if (!SaveEditedMap(editorFiles(*this), copy, &deleteError))
        prompts.warn(kCaption,
                     QStringLiteral("Your edited map was not copied to %1, so it stays in the "
                                    "game folder as %2.")
                         .arg(sourcefile, destinationfile));
    else if (!deleteError.isEmpty())
        prompts.warn(kCaption, QStringLiteral("Your edited map was saved to %1, but its copy in "
                                              "the game folder stays: %2.")
                                   .arg(sourcefile, deleteError));
    else
        giveBackGameFolderMap();
    finish();
}

void BUILDMsg::Command2_Click() {
    QString error;
    // As with saving, the kept map returns only once the edited copy is gone, so it does not
    // collide with a file still standing there.
    if (!DiscardEditedMap(editorFiles(*this), &error))
        m_program.prompts().warn(kCaption, error + QLatin1Char('.'));
    else
        giveBackGameFolderMap();
    finish();
}

void BUILDMsg::giveBackGameFolderMap() {
    // Form_Activate keeps nothing aside for a map edited in place, so there is nothing to take
    // back.
    if (editorFiles(*this).inPlace())
        return;
    const QStringList problems =
        launch::launchFiles(launch::launchServices(m_program)).takeBack(filename);
    if (!problems.isEmpty())
        m_program.prompts().warn(kCaption, problems.join(QLatin1Char('\r')));
}

// The lists are refreshed first, so the search and the selection work on the rows as they are
// after the edit. With no earlier selection the edited map is looked up by name: if it stands in
// the third row, index 2 is selected; if it is not listed, the index stays -1.
void BUILDMsg::finish() {
    m_program.refreshAllLists();
    hide();
    platform::FileListBox* list = m_program.part<maps::MapsPage>().FileListMap;
    if (CurrentMapListIndex == -1)
        for (int i = 0; i < list->ListCount(); ++i)
            if (list->List(i).compare(filename, Qt::CaseInsensitive) == 0) {
                CurrentMapListIndex = i;
                break;
            }
    list->setListIndex(CurrentMapListIndex);
}

// QDialog's own reject would only hide the window, while close() reaches closeEvent, which also
// discards it.
void BUILDMsg::reject() {
    // Escape acts as the title bar's close box does.
    close();
}

void BUILDMsg::closeEvent(QCloseEvent* event) {
    // Closed through its title bar nothing is copied or deleted: the game folder keeps its copy.
    event->accept();
    hide();
    core::Program* program = &m_program;
    // The window cannot be destroyed inside its own event handler, so discarding waits for the
    // next turn of the event loop. By then it may be gone (self is null) or another window may
    // have taken its place; in both cases nothing is discarded.
    QTimer::singleShot(0, program, [program, self = QPointer<BUILDMsg>(this)] {
        if (self && program->existing<BUILDMsg>() == self)
            program->discard<BUILDMsg>();
    });
}

// The three fields are set before showModal, because the activation it runs joins them into full
// paths straight away.
void LaunchBuild(core::Program& program, const QString& folder, const QString& fileName) {
    BUILDMsg& w = program.window<maps::BUILDMsg>();
    w.sourcepath = folder;
    w.destinationpath = program.core().paths.Duke3DPath;
    w.filename = fileName;
    w.showModal();
}

} // namespace maps
