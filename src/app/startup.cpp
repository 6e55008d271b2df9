/*
 * Runs the program from the load of the main window to its close. MainWindowLoad reads the few
 * preferences the splash needs, hands over to InitializeProgram for the labelled steps, then
 * repairs the game folder if asked and shows the window. The steps share CoreState: the folders
 * are settled first, the settings supply the game path, and originals, templates and buffers
 * follow from that path. ChangeGameFolder repeats this last part for a new folder, and
 * MainWindowUnload writes the settings and the game's configuration back before quitting.
 */
#include "app/startup.h"

#include "addons/windows/addon_engine.h"
#include "addons/windows/addons_steps.h"
#include "app/BRENVAMain.h"
#include "app/buffers.h"
#include "app/settings_io.h"
#include "app/shell.h"
#include "core/con_templates.h"
#include "core/data_folder.h"
#include "core/file_helpers.h"
#include "core/messages.h"
#include "core/step_error.h"
#include "core/windows/Preferform.h"
#include "core/windows/Program.h"
#include "core/windows/TitlePage.h"
#include "core/windows/center_form.h"
#include "core/windows/errors.h"
#include "core/windows/splash.h"
#include "core/windows/ui_helpers.h"
#include "launch/originals.h"
#include "launch/windows/launch_steps.h"
#include "params/windows/params_steps.h"
#include "platform/dosfs.h"
#include "platform/gui/event_loop.h"
#include "platform/prompts.h"
#include "setupfile/windows/SetupPage.h"
#include "setupfile/windows/game_cfg_write.h"
#include "setupfile/windows/setup_steps.h"

#include <QDir>

namespace app {

using namespace core;

namespace dosfs = platform::dosfs;
using platform::yieldToEventLoop;

// Loads nothing; it replaces the plain "L1" label set by the step helper with a longer one, which
// a failure report would then show.
void EmptyLoadStep(Program& program) {
    SetStep(program, QStringLiteral("L1 NFM - non fatal"));
}

void TrimPathSettings(Program& program) {
    PathSettings& p = program.core().paths;
    // The list holds pointers, so trimmed() is written back to the settings themselves and not to
    // copies of them.
    for (QString* path : {&p.Duke3DPath, &p.CONPath, &p.RTSPath, &p.MapPath, &p.SessionPath})
        *path = path->trimmed();
}

void KeepGameOriginals(Program& program) {
    CoreState& c = program.core();
    const launch::KeptOriginals kept = launch::keepOriginals(c.BackPath, c.paths.Duke3DPath);
    // The box appears at most once for a folder while its name is in the reported list. Going from
    // folder A to B and back to A therefore warns about A a single time, although the copies are
    // tried again on each call.
    if (kept.notKept.isEmpty() || c.originalsNotKeptReported.contains(kept.folder))
        return;
    c.originalsNotKeptReported << kept.folder;
    program.prompts().warn(
        QStringLiteral("Original game files not kept"),
        QStringLiteral("The game's own %1 in %2 could not be kept: %3\r\"Restore Original "
                       "Configuration\", the clean-up and \"None\" in a demo list cannot give "
                       "them back. Check that the program's Back folder can be written.")
            .arg(kept.notKept.join(QStringLiteral(", ")),
                 QDir::toNativeSeparators(c.paths.Duke3DPath), kept.reason));
}

void PrepareDataFolder(Program& program) {
    const CoreState& c = program.core();
    // With one folder serving as both, there is nothing to fill or move.
    if (SameFolder(c.programFolder, c.dataFolder))
        return;
    DataFolderReport report = prepareDataFolder(c.programFolder, c.dataFolder);
    if (!report.notMade.isEmpty()) {
        // Everything the program writes lives there: it cannot start without it.
        program.prompts().message(
            QStringLiteral("Data folder cannot be made"),
            QStringLiteral("Your data folder %1.\rThe program keeps its working "
                           "scripts, presets, demo and sessions there and cannot start without "
                           "it. Move what stands in its way and start the program again.")
                .arg(report.notMade),
            platform::Buttons::Ok, platform::Icon::Critical);
        program.endProgram(1);
    }
    // Comes after the folder has been prepared and needs BackPath to be set already. Copies that
    // cannot be moved join the files prepareDataFolder left behind, so one list reports both. The
    // callback gives the place in the data folder for a game folder path that lay under the
    // program folder.
    report.leftBehind += launch::moveKeptCopies(
        dosfs::join(c.programFolder, QStringLiteral("Back")), c.BackPath,
        [&c](const QString& gameFolder) {
            return relocatedDemoPath(gameFolder, c.programFolder, c.dataFolder);
        });
    // Failures and left-behind files are independent, so the box holds one paragraph or two,
    // parted by a blank line; with neither there is no box.
    QStringList paragraphs;
    if (!report.failures.isEmpty())
        paragraphs << QStringLiteral("Your data folder %1 could not be filled from %2:")
                              .arg(QDir::toNativeSeparators(c.dataFolder),
                                   QDir::toNativeSeparators(c.programFolder)) +
                          QLatin1Char('\r') + report.failures.join(QLatin1Char('\r'));
    if (!report.leftBehind.isEmpty()) {
        QStringList lines{
            QStringLiteral("Files an older program folder kept stay where they are, and this "
                           "message comes back until you move or remove them:")};
        for (const LeftBehind& left : report.leftBehind)
            lines << QStringLiteral("%1 was not moved: %2")
                         .arg(QDir::toNativeSeparators(left.path), left.reason);
        paragraphs << lines.join(QLatin1Char('\r'));
    }
    if (!paragraphs.isEmpty())
        program.prompts().warn(QStringLiteral("Data folder not ready"),
                               paragraphs.join(QStringLiteral("\r\r")));
}

void InstallConTemplates(Program& program) {
    const TemplatesInstalled done = installConTemplates(
        program.dataFolder(), program.core().paths.Duke3DPath, bundledTemplates());
    // A failure here ends in a warning and not an exception, so the start-up steps after it still
    // run.
    if (done.failures.isEmpty())
        return;
    program.prompts().warn(
        QStringLiteral("CON templates not made"),
        QStringLiteral("The working CON scripts could not be made from the game's own scripts "
                       "in %1:")
                .arg(QDir::toNativeSeparators(program.dataFolder())) +
            QLatin1Char('\r') + done.failures.join(QLatin1Char('\r')));
}

// Switches to another game folder in the order of start-up step B1: originals, templates, buffers.
// The path is assigned first because the routines below read it from CoreState and take no folder
// argument. The parameter values come from the working user script, so they are taken once the
// templates and buffers belong to the new folder.
void ChangeGameFolder(Program& program, const QString& folder) {
    QString& current = program.core().paths.Duke3DPath;
    // A plain, case-sensitive text comparison: the same folder spelled differently counts as a
    // change and is read again.
    if (folder == current)
        return;
    current = folder;
    program.core().JoinedCfgReported = false; // another file, worth its own notice
    KeepGameOriginals(program);
    InstallConTemplates(program);
    ReadBuffers(program);
    params::TakeScriptParameterValues(program); // this game's values, not the last one's
    launch::LoadModemList(program);             // the networking window offers the folder's modems
}

namespace {

// Asks the check box anew at every call, so the answer follows whatever the settings loaded so far
// have put there.
bool splashOn(Program& program) {
    return ticked(program.window<core::Preferform>().showsplash);
}

// A failure no step handled: say which step, let the user silence these boxes, go on.
void startupFailure(Program& program) {
    // This tick decides whether the box is shown, and the answer is written back to it: Yes keeps
    // the boxes, No turns them off. When it is already off, the failure passes without a box and
    // the tick is set again, so the silence covers one failure.
    QCheckBox* show = program.window<core::Preferform>().showerrormsg;
    if (ticked(show)) {
        const auto answer = program.prompts().message(
            messages::kTitlePotentiallyFatal,
            messages::initializeError(program.core().ErrorStepCode), platform::Buttons::YesNo);
        show->setChecked(answer == platform::Answer::Yes);
    } else {
        show->setChecked(true);
    }
}

} // namespace

// Sets the working folders, then runs the steps in a fixed order. BackPath has to be known before
// PrepareDataFolder, which moves kept copies into it, and the Pifs folder can be checked only
// after PrepareDataFolder had its chance to fill it.
void InitializeProgram(Program& program) {
    CoreState& c = program.core();
    c.BackPath = dosfs::join(c.dataFolder, QStringLiteral("Back"));
    c.CrLf = QStringLiteral("\r\n");
    PrepareDataFolder(program);
    // The launchers the player edits are the data folder's; without them (the copy failed, and
    // was reported) the program folder's still start the game.
    c.PifsPath = dosfs::join(c.dataFolder, QStringLiteral("Pifs"));
    if (!dosfs::isFolder(c.PifsPath))
        c.PifsPath = dosfs::join(c.programFolder, QStringLiteral("Pifs"));
    // One exception skips all the steps after it, whatever its label says. If CFG1 throws, the
    // default session, list folders, modem list and demo lists are left out, yet startupFailure
    // returns normally and MainWindowLoad goes on to show the window.
    try {
        QDir::setCurrent(c.programFolder);

        // The code is set before the work runs, so that a failure inside run() is reported under
        // its own step. Yielding afterwards lets waiting window events, such as repaints, be
        // handled between steps.
        auto step = [&program](const char* code, auto&& run, bool yield) {
            SetStep(program, QLatin1String(code));
            run();
            if (yield)
                yieldToEventLoop();
        };
        step(
            "C1", [&] { launch::FillFixedLists(program); }, true);
        step(
            "L1", [&] { EmptyLoadStep(program); }, true);
        // Trimming follows directly on loading, so the later steps find the paths without stray
        // blanks at either end.
        step(
            "R1",
            [&] {
                LoadSettings(program);
                TrimPathSettings(program);
            },
            false);
        if (splashOn(program))
            loadingdisplay(program, QStringLiteral("Loading...Reading Buffers"), 23);
        // Depends on R1, which supplies the game path. The originals are kept before the templates
        // are made, and the buffers are read last.
        step(
            "B1",
            [&] {
                KeepGameOriginals(program);
                InstallConTemplates(program);
                ReadBuffers(program);
            },
            false);
        if (splashOn(program))
            loadingdisplay(program, QStringLiteral("Loading...Addons"), 23);
        step(
            "AD1-Non fatal", [&] { addons::LoadAddons(program); }, true);
        if (splashOn(program))
            loadingdisplay(program, QStringLiteral("Loading...Finished!"), 23);
        step(
            "MW1 - Non fatal", [&] { app::mainWindow(program).ArrangeMainWindow(); }, true);
        step(
            "CF1 - Non fatal", [&] { CenterForm(app::mainWindow(program)); }, true);
        step(
            "CFG1 - Fatal!", [&] { params::LoadDatPresets(program); }, true);
        // The tick is looked at inside the step, after R1 has loaded the settings; without it the
        // step does nothing.
        step(
            "LD1 - Load Default Error - It is possible to run unaffected!",
            [&] {
                if (ticked(program.window<core::Preferform>().LoadDefault))
                    addons::LoadDefaultSession(program);
            },
            true);
        step(
            "FL1", [&] { launch::SetListFolders(program); }, true);
        step(
            "ML1", [&] { launch::LoadModemList(program); }, true);
        step(
            "UD1", [&] { launch::FillDemoLists(program); }, true);
    } catch (const std::exception&) {
        startupFailure(program);
    }
}

void MainWindowLoad(Program& program) {
    BRENVAMain& main = app::mainWindow(program);
    platform::setWaitCursor(true);
    yieldToEventLoop();

    Preferform& pref = program.window<core::Preferform>();
    // Has to come before the first splashOn call, since the full LoadSettings runs much later,
    // inside InitializeProgram.
    LoadStartupPreferences(program);

    if (splashOn(program)) {
        showSplash(program);
        yieldToEventLoop();
        loadingdisplay(program, QStringLiteral("Let's Rock..."), 23);
    }
    CenterForm(main);
    yieldToEventLoop();
    program.core().helpFile = QStringLiteral("BRENVA.HLP");
    setupfile::SetupPage& setup = main.setupPage();
    // Brings the list in line with the option at once, without waiting for the option to be
    // changed.
    setup.cmbBoxSetupVesa->setEnabled(setup.Option14->isChecked());

    InitializeProgram(program);

    // Repeats the work of step MW1, which also covers a start-up where an earlier step threw and
    // MW1 was skipped.
    main.ArrangeMainWindow();
    // Files displaced by an interrupted launch come back first, so the optional clean-up sees the
    // game folder with its own files in place.
    launch::GiveBackAfterUnfinishedLaunch(program);
    if (ticked(pref.Check1))
        launch::CleanGameFolder(program);
    platform::setWaitCursor(false);
    yieldToEventLoop();

    main.show();
    main.showPage(BRENVAMain::TitlePageIndex);
    yieldToEventLoop();
    // A one-time request, withdrawn before the window opens. It is handled after the main window
    // is shown, so that raise() can bring the preferences to the front.
    if (program.showPreferencesAtStart) {
        program.showPreferencesAtStart = false;
        pref.show();
        pref.raise();
    }
}

void MainWindowActivated(Program& program) {
    if (splashOn(program))
        hideSplash(program);
    // The Setup page shows what the game (or its setup program) wrote meanwhile.
    setupfile::RefreshDukeCfg(program);
}

// Stores the program's settings first, then carries the setup controls into the DUKE3D.CFG buffer,
// which must happen before WriteGameCfg. A failed write brings a warning and the shutdown
// continues. The animated parameter display is stopped before quit().
void MainWindowUnload(Program& program) {
    SaveSettings(program);
    setupfile::ControlsToCfg(program, true);
    QString error;
    // The write is not attempted unless the buffer was read, because && stops at the first false;
    // error is used only when the write fails.
    const CoreState& c = program.core();
    // A game folder without DUKE3D.CFG gets none: it would hold no settings.
    if (c.buffers.DukeCFGBuffer.isRead() && !setupfile::WriteGameCfg(program, &error))
        program.prompts().warn(
            QStringLiteral("DUKE3D.CFG not written"),
            error + QStringLiteral(
                        "\rYour game settings of this session were not saved to the game folder."));
    app::mainWindow(program).hide();
    params::StopParameterDisplay(program);
    program.quit();
}

} // namespace app
