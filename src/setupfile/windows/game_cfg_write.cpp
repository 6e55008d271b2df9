/*
 * Saves the DUKE3D.CFG buffer after taking in outside changes to the file, and keeps cfgOnDisk,
 * the text RefreshDukeCfg compares with, up to date.
 */
#include "setupfile/windows/game_cfg_write.h"

#include "core/windows/Program.h"
#include "launch/launch_state.h"
#include "platform/prompts.h"
#include "setupfile/cfg_file.h"
#include "setupfile/setup_state.h"

namespace setupfile {

bool WriteGameCfg(core::Program& program, QString* error) {
    core::CoreState& c = program.core();
    RefreshDukeCfg(program);
    QString leftAsIs;
    const bool ok = WriteDukeCfg(c.buffers.DukeCFGBuffer, c.paths.Duke3DPath, error, &leftAsIs);
    // Taken only when the file really received the buffer; converting the bytes back gives the
    // form that a later read of the file has.
    if (ok && leftAsIs.isEmpty())
        program.share<setupfile::SetupState>().cfgOnDisk =
            core::TextBuffer::fromBytes(c.buffers.DukeCFGBuffer.fileBytes());
    if (!leftAsIs.isEmpty() && !c.JoinedCfgReported) {
        c.JoinedCfgReported = true;
        program.prompts().warn(kCfgLeftAsIsTitle, leftAsIs);
    }
    return ok;
}

bool WriteDukeCfgStep(core::Program& program, QString* error) {
    if (!WriteGameCfg(program, error))
        return false;
    program.share<launch::LaunchState>().flags.CfgWritten = true;
    return true;
}

} // namespace setupfile
