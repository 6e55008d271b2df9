/*
 * Supplies three small CON scripts as bytes and writes them into a folder. Their texts are kept
 * with LF and pass through withEnds, which gives them the line ends asked for.
 */
#include "support/game_scripts.h"

#include "platform/dosfs.h"

namespace testsupport {

namespace {

// The text must hold no CR yet, or CR LF would become CR CR LF. For CrLf, "a\nb\n" grows from 4 to
// 6 bytes.
QByteArray withEnds(QByteArray text, LineEnds ends) {
    // Written with LF; CR LF files get CR before every LF.
    if (ends == LineEnds::CrLf)
        text.replace("\n", "\r\n");
    return text;
}

} // namespace

// LIZTROOPRUNNING starts with LIZTROOP and comes before it, so a search that matches only the
// start of an actor's name stops at the wrong block.
QByteArray gameScript(LineEnds ends) {
    return withEnds("// GAME.CON of a test installation\n"
                    "// Remember: include files first.\n"
                    "include\tdefs.con\n"
                    "INCLUDE USER.CON\n"
                    "\n"
                    "action PSTAND 0 1 5 1 1\n"
                    "/* the items: actor FIRSTAID lives below */\n"
                    "actor ATOMICHEALTH 0\n"
                    "  addphealth 50\n"
                    "enda\n"
                    "actor FIRSTGUNSPRITE 0\n"
                    "enda\n"
                    "actor APLAYER MAXPLAYERHEALTH PSTAND 0 0\n"
                    "  ifaction 0 action PSTAND\n"
                    "enda\n"
                    "state troopcode\n"
                    "ends\n"
                    "actor LIZTROOPRUNNING TROOPSTRENGTH\n"
                    "enda\n"
                    "actor LIZTROOP TROOPSTRENGTH\n"
                    "  state troopcode\n"
                    "enda\n"
                    "useractor enemy PIGCOP PIGCOPSTRENGTH\n"
                    "enda\n"
                    "actor BOSS1 BOSS1STRENGTH\n"
                    "enda\n"
                    "// end \xfe\n",
                    ends);
}

// Several names hold a later one: PIG_SHIELD_AMOUNT1 holds SHIELD_AMOUNT, WEAKEST starts with WEAK
// and HBOMBTOUGH ends with BOMBTOUGH. Only a comparison of the whole name finds the right value.
QByteArray userScript(LineEnds ends) {
    return withEnds("// USER.CON of a test installation \xfe\n"
                    "// Enemy strengths (hit points).\n"
                    "define PIG_SHIELD_AMOUNT1 75\n"
                    "define SHIELD_AMOUNT\t100\n"
                    "// The further, the weaker.\n"
                    "define WEAKEST 1\n"
                    "define WEAK 5\n"
                    "define HBOMBTOUGH 100\n"
                    "define BOMBTOUGH 100 // pipe bombs\n"
                    "define MAXPLAYERHEALTH 100\n"
                    "definesound KICK_HIT KICKHIT.VOC 0 0 255 0 0\n"
                    "music 1 E1L1.MID\n",
                    ends);
}

QByteArray defsScript(LineEnds ends) {
    return withEnds("// DEFS.CON of a test installation\n"
                    "define KICK_HIT 0\n"
                    "define PISTOL_RICOCHET 1\n",
                    ends);
}

void writeGameScripts(const QString& folder, LineEnds ends, const QString& game,
                      const QString& user, const QString& defs) {
    namespace dosfs = platform::dosfs;
    dosfs::makeFolder(folder);
    dosfs::writeFile(dosfs::join(folder, game), gameScript(ends));
    dosfs::writeFile(dosfs::join(folder, user), userScript(ends));
    dosfs::writeFile(dosfs::join(folder, defs), defsScript(ends));
}

} // namespace testsupport
