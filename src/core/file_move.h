#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace core {

// What a move left behind: nothing when everything moved.
struct MoveOutcome {
    QStringList notMoved; // names left in fromFolder, the failed one first
    QString reason;       // why the failed one did not move
};

// Moves fileName and every entry of fromFolder sharing its base name (a map with its
// description, music and tiles; an RTS file) to toFolder, with the further files alsoMove
// and the folder alsoMoveFolder of fromFolder (a CON group's CON files and attachments).
// Nothing moves when both folders are the same. The first failure ends the move; what moved
// stays moved and a file that was not copied stays where it was.
// A different file of a moved name already in toFolder goes only when mayReplace (given its
// path) agrees; when it does not, nothing moves.
MoveOutcome MoveFileFamily(const QString& fromFolder, const QString& toFolder,
                           const QString& fileName, const QStringList& alsoMove,
                           const QString& alsoMoveFolder,
                           const std::function<bool(const QString&)>& mayReplace);

} // namespace core
