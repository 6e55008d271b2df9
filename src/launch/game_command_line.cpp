/*
 * Turns the launch choices into the text of the game's switches. Each piece is appended only when
 * its choice is set and its index lies in range, so an unselected list adds nothing. Both kinds of
 * game share the user map test and the map switch's layout.
 */
#include "launch/game_command_line.h"

#include "platform/dosfs.h"

namespace launch {

namespace {

QString mapSwitch(const QString& sw, const QString& folder, const QString& file) {
    return sw + QLatin1Char(' ') + platform::dosfs::join(folder, file) + QLatin1Char(' ');
}

} // namespace

bool usesUserMap(const SinglePlayerChoices& c) {
    return c.userMap && !c.mapFile.isEmpty();
}
bool usesUserMap(const DukeMatchChoices& c) {
    return c.userMap && !c.mapFile.isEmpty();
}

QString singlePlayerCommandLine(const SinglePlayerChoices& c) {
    QString line;
    // Needs both selections. The lists count from 0 and the switches from 1: episode index 0 with
    // level index 2 gives " /L3 /V1 ".
    if (c.warp && c.episodeIndex >= 0 && c.levelIndex >= 0)
        line += QStringLiteral(" /L%1 /V%2 ").arg(c.levelIndex + 1).arg(c.episodeIndex + 1);

    static const char* const skills[] = {"/s1 ", "/s2 ", "/s3 ", "/s4 "};
    if (c.skillIndex >= 0 && c.skillIndex < 4)
        line += QLatin1String(skills[c.skillIndex]);

    if (c.recordDemo)
        line += QLatin1String("/r ");
    // This switch stands for monsters being off, so the default choice adds nothing.
    if (!c.monsters)
        line += QLatin1String("/m ");

    // Respawn list: None, Monsters, Items, Inventory, All.
    static const char* const respawns[] = {"", "/T1 ", "/T0 ", "/T2 ", "/TX "};
    // The bound must match the table's length; index 0 adds an empty string.
    if (c.respawnIndex >= 0 && c.respawnIndex < 5)
        line += QLatin1String(respawns[c.respawnIndex]);

    if (c.fakePlayers)
        line += QStringLiteral(" /q") + c.fakePlayersText + QLatin1Char(' ');

    if (usesUserMap(c))
        line += mapSwitch(QStringLiteral("-map"), c.mapFolder, c.mapFile);
    return line;
}

QString dukeMatchCommandLine(const DukeMatchChoices& c) {
    if (!usesUserMap(c))
        return {};
    return mapSwitch(QStringLiteral("-MAP"), c.mapFolder, c.mapFile);
}

} // namespace launch
