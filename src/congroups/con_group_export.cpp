/*
 * Builds the names, the batch line and the command line as strings; it writes no file and starts
 * nothing.
 */
#include "congroups/con_group_export.h"

namespace congroups {

QStringList exportFileNames(const QString& group) {
    return {group + QStringLiteral(".CGP"), group + QStringLiteral("GAME.con"),
            group + QStringLiteral("USER.con"), group + QStringLiteral("DEFS.con"),
            group + QStringLiteral("XTRA.con")};
}

QString batchFileName(const QString& group) {
    return group + QStringLiteral(".BAT");
}

QByteArray batchFileText(const QString& group) {
    // Plain concatenation keeps %1 to %7 as batch parameters; Qt's arg() would take them as places
    // to fill.
    return "Duke3d.exe /X" + group.toUpper().toLatin1() + "GAME.CON %1 %2 %3 %4 %5 %6 %7\r\n";
}

QString playTestCommandLine(const QString& gameScript, const PlayTestChoices& c) {
    QString line = QStringLiteral("/X") + gameScript;
    // A ticked map whose file is not there is left out.
    if (c.userMap && c.mapExists)
        line += QStringLiteral(" -map ") + c.mapPath;
    if (c.fakePlayers)
        line += QStringLiteral(" /q") + c.fakePlayersText;
    return line;
}

} // namespace congroups
