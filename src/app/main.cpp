/*
 * Starts the program: the platform services are built first, handed to one program object, and the
 * main window is loaded before the event loop runs.
 */
#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "core/windows/Program.h"
#include "platform/dosbox_starter.h"
#include "platform/dosfs.h"
#include "platform/gui/fluid_sequencer.h"
#include "platform/gui/font_preload.h"
#include "platform/gui/qt_prompts.h"
#include "platform/gui/startup_probe.h"
#include "platform/gui/text_help_viewer.h"
#include "platform/help_viewer.h"
#include "platform/program_folders.h"
#include "platform/settings_store.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::FontPreload fonts;
    QApplication app(argc, argv);
    fonts.applicationReady();
    // Qt derives its standard per-user folders from these two names, so they are set before the
    // settings store and data folder are asked for.
    QApplication::setApplicationName(QStringLiteral("Brennvale"));
    QApplication::setOrganizationName(QStringLiteral("Brennvale"));

    // Declared before program, the services are destroyed after it.
    platform::IniSettingsStore settings;
    platform::QtPrompts prompts;
    platform::DosBoxStarter starter;
    const QString programFolder = platform::installedDataFolder(QApplication::applicationDirPath());
    platform::TextHelpViewer help(platform::dosfs::join(programFolder, QStringLiteral("help")));
    const std::unique_ptr<platform::MidiSequencer> sequencer = platform::makeSystemSequencer();
    core::Program program(programFolder, platform::userDataFolder(),
                          {settings, prompts, starter, help, *sequencer});
    app::composeProgram(program);
    // Even an empty value counts as set. This precedes Form_Load so that a window first shown
    // there is noticed.
    if (qEnvironmentVariableIsSet(platform::kExitWhenShownVariable))
        platform::exitWhenFirstShown(app::mainWindow(program));
    app::mainWindow(program).Form_Load();
    // The exit code is kept so that finish runs while app still exists.
    const int code = app.exec();
    fonts.finish();
    return code;
}
