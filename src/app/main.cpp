#include "core/windows/BRENVAMain.h"
#include "core/windows/Program.h"
#include "platform/dosbox_starter.h"
#include "platform/dosfs.h"
#include "platform/gui/fluid_sequencer.h"
#include "platform/gui/qt_prompts.h"
#include "platform/gui/startup_probe.h"
#include "platform/gui/text_help_viewer.h"
#include "platform/help_viewer.h"
#include "platform/settings_store.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brennvale"));
    QApplication::setOrganizationName(QStringLiteral("Brennvale"));

    platform::IniSettingsStore settings;
    platform::QtPrompts prompts;
    platform::DosBoxStarter starter;
    platform::TextHelpViewer help(
        platform::dosfs::join(QApplication::applicationDirPath(), QStringLiteral("help")));
    const std::unique_ptr<platform::MidiSequencer> sequencer = platform::makeSystemSequencer();
    core::Program program(QApplication::applicationDirPath(),
                          {settings, prompts, starter, help, *sequencer});
    if (qEnvironmentVariableIsSet(platform::kExitWhenShownVariable))
        platform::exitWhenFirstShown(program.mainWindow());
    program.mainWindow().Form_Load();
    return app.exec();
}
