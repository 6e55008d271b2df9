#pragma once

#include <QString>

namespace core {
class Program;
}

// The DukeMatch launch's share of COMMIT.DAT, on the connection window's choices.
namespace launch {

// The chosen connection into the COMMIT.DAT buffer. False, naming the field, when COMMIT
// could not read one of them: nothing is written then.
bool NetworkToCommit(core::Program& program, QString* error);
// The COMMIT.DAT buffer into the game folder; sets CommitWritten. False, with the reason, when
// the game folder has no COMMIT.DAT or it cannot be written.
bool WriteCommitDat(core::Program& program, QString* error);

} // namespace launch
