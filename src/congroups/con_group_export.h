#pragma once

#include <QString>
#include <QStringList>

// Using a CON group outside the editor: the files an export copies, the batch file that starts
// the game with an exported group, and the command line of a play test.
namespace congroups {

// The group's files an export copies, in the order it copies them.
QStringList exportFileNames(const QString& group);

// The batch file an export writes beside the group (N & ".BAT"), and its one line: the game
// with the group's scripts, passing on the batch file's first seven arguments.
QString batchFileName(const QString& group);
QByteArray batchFileText(const QString& group);

// The play test's choices from the preferences.
struct PlayTestChoices {
    bool userMap = false;   // "Use User Map" ticked
    QString mapPath;        // the play-test map
    bool mapExists = false; // whether that file is there
    bool fakePlayers = false;
    QString fakePlayersText; // the number box's text as it stands
};

// "/X" & the game script, then " -map " & the map when it is ticked and there, then " /q" &
// the number of fake players when ticked.
QString playTestCommandLine(const QString& gameScript, const PlayTestChoices& choices);

} // namespace congroups
