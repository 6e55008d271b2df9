#include "app/buffers.h"

#include "app/startup.h"
#include "core/file_limits.h"
#include "core/messages.h"
#include "core/windows/Program.h"
#include "core/windows/errors.h"
#include "platform/dosfs.h"
#include "platform/prompts.h"
#include "setupfile/setup_state.h"
#include "setupfile/windows/setup_steps.h"

#include <QFileInfo>

namespace app {

using namespace core;

namespace dosfs = platform::dosfs;

namespace {

// A game folder file: when it is not there, say so and go on with an empty text.
void readGameFile(Program& program, TextBuffer& buffer, const QString& name) {
    const QString path = dosfs::join(program.core().paths.Duke3DPath, name);
    if (!dosfs::isFile(path)) {
        buffer.clear();
        program.prompts().warn(messages::kTitleMissingGameFile, messages::missingGameFile(path));
        program.showPreferencesAtStart = true;
        return;
    }
    QString error;
    if (buffer.readFile(path, &error, limits::kGameSetupFile))
        return;
    // A file far larger than any the game writes is no setup file: the program goes on without
    // it and, its text not read, never writes over it.
    if (QFileInfo(dosfs::resolve(path)).size() > limits::kGameSetupFile) {
        buffer.clear();
        program.prompts().warn(messages::kTitleUnreadGameFile, messages::unreadGameFile(error));
        return;
    }
    FatalError(program, messages::readBufferError(program.core().ErrorStepCode));
}

// A template of the data folder: without it the installation is broken.
void readTemplate(Program& program, TextBuffer& buffer, const QString& name) {
    if (!buffer.readFile(dosfs::join(program.dataFolder(), name)))
        FatalError(program, messages::readBufferError(program.core().ErrorStepCode));
}

} // namespace

void ReadBuffers(Program& program) {
    TextBuffers& b = program.core().buffers;
    SetStep(program, QStringLiteral("B1 - CG Fatal!"));
    readGameFile(program, b.DukeCFGBuffer, QStringLiteral("DUKE3D.CFG"));
    program.share<setupfile::SetupState>().cfgOnDisk =
        b.DukeCFGBuffer.isRead() ? std::optional<QString>(b.DukeCFGBuffer.text()) : std::nullopt;
    SetStep(program, QStringLiteral("B1 - CGC Fatal! "));
    try {
        setupfile::CfgToControls(program);
    } catch (const std::exception&) {
        FatalError(program, messages::readBufferError(program.core().ErrorStepCode));
    }
    SetStep(program, QStringLiteral("B1 - CDAT Fatal for Dukematch"));
    readGameFile(program, b.commitdatbuffer, QStringLiteral("COMMIT.DAT"));
    SetStep(program, QStringLiteral("B1 - GMB Fatal!"));
    b.GameBuffer.clear();
    readTemplate(program, b.GameBuffer, QStringLiteral("DN3DGame.con"));
    SetStep(program, QStringLiteral("B1 - DFB Fatal!"));
    readTemplate(program, b.DefsBuffer, QStringLiteral("DN3Ddefs.con"));
    SetStep(program, QStringLiteral("B1 - UFB Fatal!"));
    readTemplate(program, b.UserBuffer, QStringLiteral("DN3Duser.con"));
}

} // namespace app
