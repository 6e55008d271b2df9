/*
 * Copies the connection window's choices into the shared COMMIT.DAT buffer and writes that buffer
 * to the game folder. The calls must come in that order for the file to carry the choices.
 */
#include "launch/windows/commit_steps.h"

#include "core/windows/Program.h"
#include "launch/commit_dat.h"
#include "launch/launch_state.h"
#include "launch/windows/Networkfrm.h"

namespace launch {

bool NetworkToCommit(core::Program& program, QString* error) {
    const auto wrong = NetworkToCommit(program.core().buffers.commitdatbuffer,
                                       program.window<launch::Networkfrm>().choices());
    if (wrong && error)
        *error = *wrong;
    return !wrong;
}

bool WriteCommitDat(core::Program& program, QString* error) {
    const core::CoreState& c = program.core();
    if (!WriteCommitDat(c.buffers.commitdatbuffer, c.paths.Duke3DPath, error))
        return false;
    // Left alone on failure, so waitForSteps can't count a failed write as done.
    program.share<launch::LaunchState>().flags.CommitWritten = true;
    return true;
}

} // namespace launch
