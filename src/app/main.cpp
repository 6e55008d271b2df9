#include "core/windows/BRENVAMain.h"
#include "core/windows/Program.h"
#include "platform/dosfs.h"
#include "platform/gui/qt_prompts.h"
#include "platform/gui/text_help_viewer.h"
#include "platform/help_viewer.h"
#include "platform/program_starter.h"
#include "platform/settings_store.h"

#include <QApplication>

namespace {

// Stand-in until the launcher service is connected.
class NoStarter : public platform::ProgramStarter {
public:
    bool start(const platform::LaunchRequest& request, QString* error) override
    {
        if (error)
            *error = QStringLiteral("Starting %1 is not available in this build.").arg(request.launcherFile);
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brennvale"));
    QApplication::setOrganizationName(QStringLiteral("Brennvale"));

    platform::IniSettingsStore settings;
    platform::QtPrompts prompts;
    NoStarter starter;
    platform::TextHelpViewer help(platform::dosfs::join(QApplication::applicationDirPath(), QStringLiteral("help")));
    core::Program program(QApplication::applicationDirPath(), {settings, prompts, starter, help});
    program.mainWindow().Form_Load();
    return app.exec();
}
