// Writes the program's 32 preset files (data/dat) from the table below and prints the
// record counts, which must match params::defaultDatCounts().
//
// Build and run from the source root:
//   g++ -std=c++20 -fPIC -Isrc tools/make_presets.cpp src/params/dat_preset.cpp \
//       src/platform/dosfs.cpp $(pkg-config --cflags --libs Qt6Core) -o /tmp/make_presets
//   /tmp/make_presets data/dat

#include "params/dat_preset.h"
#include "platform/dosfs.h"

#include <cstdio>
#include <vector>

namespace {

// One row of the table, holding the inputs for one preset record. The numbers are plain ints here,
// but main narrows each to std::int16_t with an unchecked cast, so all three must lie within
// -32768..32767. A value such as 53200 would compile and silently become -12336 (53200 - 65536).
// The order of the rows in a list is the order of the records in that file.
struct Entry {
    // Read as Latin-1, like the title, so each byte becomes one character. Keep both to plain
    // ASCII: a UTF-8 accented letter would turn into two characters in the record.
    const char* name;
    const char* title;
    // The lower bound may be negative. Entries that describe a health change run from -999 to -1,
    // so even their upper bound still takes health away.
    int minValue;
    int maxValue;
    // Every row keeps this within its own minimum and maximum, both ends allowed;
    // SHRINKER_WEAPON_STRENGTH, for example, sits right on its minimum of 0. Nothing in this tool
    // checks the range, so a new row has to be checked by hand.
    int defaultValue; // the game's own value
};

using File = std::vector<Entry>;

// One list per preset file in the preset order: plyr1, plyr2, mon0..mon12, weap0..weap10,
// misc0..misc5. RUNNINGSPEED (53200) does not fit a 16-bit value and has no record.
const std::vector<File> kFiles = {
    // plyr1: attributes
    {{"MAXPLAYERHEALTH", "Maximum health", 1, 999, 100},
     {"MAXPLAYERATOMICHEALTH", "Maximum health with an atomic health", 1, 999, 200},
     {"MAXWATERFOUNTAINHEALTH", "Health a water fountain tops up to", 0, 999, 50},
     {"STARTARMORHEALTH", "Armour at the start", 0, 100, 0},
     {"YELLHURTSOUNDSTRENGTH", "Damage that makes Duke yell", 0, 200, 40},
     {"YELLHURTSOUNDSTRENGTHMP", "Damage that makes Duke yell (DukeMatch)", 0, 200, 50},
     {"SWEARFREQUENCY", "Chance of a wisecrack (of 255)", 0, 255, 42},
     {"RETRIEVEDISTANCE", "Reach for switches and doors", 256, 4096, 844},
     {"SQUISHABLEDISTANCE", "Distance at which shrunk foes get squished", 0, 4096, 1024},
     {"DEFAULTVISIBILITY", "Visibility", 0, 2048, 512},
     {"FROZENQUICKKICKDIST", "Reach of a kick at frozen foes", 0, 4096, 980},
     {"PLAYDEADTIME", "Time lying dead before a restart", 0, 1000, 120},
     {"SHRUNKCOUNT", "Time spent shrunk", 0, 3000, 270},
     {"SHRUNKDONECOUNT", "Time until fully grown again", 0, 3000, 304},
     {"FROZENDRIPTIME", "Time frozen before dripping", 0, 1000, 90},
     {"THAWTIME", "Time until thawed", 0, 1000, 138}},
    // plyr2: inventory
    {{"STEROID_AMOUNT", "Steroids", 0, 9999, 400},
     {"SHIELD_AMOUNT", "Armour", 0, 999, 100},
     {"SCUBA_AMOUNT", "Scuba gear air", 0, 32000, 6400},
     {"HOLODUKE_AMOUNT", "Holoduke charge", 0, 9999, 2400},
     {"JETPACK_AMOUNT", "Jetpack fuel", 0, 9999, 1600},
     {"HEAT_AMOUNT", "Night vision goggles charge", 0, 9999, 1200},
     {"BOOT_AMOUNT", "Protective boots", 0, 9999, 200}},
    // mon0: troopers
    {{"TROOPSTRENGTH", "Trooper strength", 1, 9999, 30},
     {"CAPTAINSTRENGTH", "Trooper captain strength", 1, 9999, 50},
     {"FIRELASER_WEAPON_STRENGTH", "Laser shot damage", 0, 999, 7}},
    // mon1: pig cop
    {{"PIGCOPSTRENGTH", "Pig Cop strength", 1, 9999, 100},
     {"PIG_SHIELD_AMOUNT1", "Armour dropped by a Pig Cop", 0, 999, 75},
     {"PIG_SHIELD_AMOUNT2", "Armour dropped by a wounded Pig Cop", 0, 999, 50}},
    // mon2: enforcer
    {{"LIZSTRENGTH", "Enforcer strength", 1, 9999, 100},
     {"LIZGETTINGDAZEDAT", "Health at which an Enforcer is dazed", 0, 999, 15},
     {"LIZEATINGPLAYER", "Health change while being eaten", -999, -1, -2},
     {"SPIT_WEAPON_STRENGTH", "Spit damage", 0, 999, 8}},
    // mon3: octabrain
    {{"OCTASTRENGTH", "Octabrain strength", 1, 9999, 175},
     {"OCTASCRATCHINGPLAYER", "Health change per scratch", -999, -1, -11},
     {"COOL_EXPLOSION_STRENGTH", "Mind blast damage", 0, 999, 38}},
    // mon4: recon vehicle
    {{"RECONSTRENGTH", "Recon vehicle strength", 1, 9999, 50}},
    // mon5: turret
    {{"TURRETSTRENGTH", "Turret strength", 1, 9999, 30}},
    // mon6: rotational turret
    {{"ROTTURRETSTRENGTH", "Rotational turret strength", 1, 9999, 40}},
    // mon7: sentry drone
    {{"DRONESTRENGTH", "Sentry drone strength", 1, 9999, 150}},
    // mon8: assault commander
    {{"COMMANDERSTRENGTH", "Assault Commander strength", 1, 9999, 350},
     {"CAPTSPINNINGPLAYER", "Health change from a spinning attack", -999, -1, -11}},
    // mon9: shark
    {{"SHARKSTRENGTH", "Shark strength", 1, 9999, 35},
     {"SHARKBITESTRENGTH", "Health change per bite", -999, -1, -9}},
    // mon10: boss 1
    {{"BOSS1STRENGTH", "Boss 1 strength", 1, 32000, 4500},
     {"BOSS1PALSTRENGTH", "Strength of the lesser Boss 1", 1, 32000, 1000},
     {"MORTER_WEAPON_STRENGTH", "Mortar damage", 0, 999, 50},
     {"MORTERBLASTRADIUS", "Mortar blast radius", 0, 8192, 2500}},
    // mon11: boss 2
    {{"BOSS2STRENGTH", "Boss 2 strength", 1, 32000, 4500}},
    // mon12: boss 3
    {{"BOSS3STRENGTH", "Boss 3 strength", 1, 32000, 4500}},
    // weap0: knee
    {{"KNEE_WEAPON_STRENGTH", "Kick damage", 0, 999, 10}},
    // weap1: pistol
    {{"PISTOL_WEAPON_STRENGTH", "Pistol damage", 0, 999, 6},
     {"MAXPISTOLAMMO", "Most pistol rounds carried", 0, 999, 200},
     {"PISTOLAMMOAMOUNT", "Rounds in a pistol clip", 0, 999, 12}},
    // weap2: shotgun
    {{"SHOTGUN_WEAPON_STRENGTH", "Shotgun damage per pellet", 0, 999, 10},
     {"MAXSHOTGUNAMMO", "Most shells carried", 0, 999, 50},
     {"SHOTGUNAMMOAMOUNT", "Shells in a box", 0, 999, 10}},
    // weap3: chaingun
    {{"CHAINGUN_WEAPON_STRENGTH", "Chaingun damage", 0, 999, 9},
     {"MAXCHAINGUNAMMO", "Most chaingun rounds carried", 0, 999, 200},
     {"CHAINGUNAMMOAMOUNT", "Rounds in a chaingun box", 0, 999, 50}},
    // weap4: RPG
    {{"RPG_WEAPON_STRENGTH", "Rocket damage", 0, 999, 140},
     {"RPGBLASTRADIUS", "Rocket blast radius", 0, 8192, 1780},
     {"MAXRPGAMMO", "Most rockets carried", 0, 999, 50},
     {"RPGAMMOBOX", "Rockets in a box", 0, 999, 5}},
    // weap5: pipe bombs
    {{"HANDBOMB_WEAPON_STRENGTH", "Pipe bomb damage", 0, 999, 140},
     {"PIPEBOMBRADIUS", "Pipe bomb blast radius", 0, 8192, 2500},
     {"MAXHANDBOMBAMMO", "Most pipe bombs carried", 0, 999, 50},
     {"HANDBOMBBOX", "Pipe bombs in a box", 0, 999, 5}},
    // weap6: shrinker
    {{"SHRINKER_WEAPON_STRENGTH", "Shrinker damage", 0, 999, 0},
     {"SHRINKERBLASTRADIUS", "Shrinker blast radius", 0, 8192, 650},
     {"MAXSHRINKERAMMO", "Most shrinker crystals carried", 0, 999, 50},
     {"CRYSTALAMMOAMOUNT", "Crystals in a pickup", 0, 999, 5}},
    // weap7: devastator
    {{"MAXDEVISTATORAMMO", "Most devastator rockets carried", 0, 999, 99},
     {"DEVISTATORAMMOAMOUNT", "Devastator rockets in a pickup", 0, 999, 15}},
    // weap8: trip bombs
    {{"TRIPBOMB_STRENGTH", "Trip bomb damage", 0, 999, 100},
     {"TRIPBOMBBLASTRADIUS", "Trip bomb blast radius", 0, 8192, 3880},
     {"MAXTRIPBOMBAMMO", "Most trip bombs carried", 0, 999, 10}},
    // weap9: freezer
    {{"FREEZETHROWER_WEAPON_STRENGTH", "Freezer damage", 0, 999, 16},
     {"MAXFREEZEAMMO", "Most freezer charges carried", 0, 999, 99},
     {"FREEZEAMMOAMOUNT", "Freezer charges in a pickup", 0, 999, 25},
     {"NUMFREEZEBOUNCES", "Times a freezer shot bounces", 0, 99, 3}},
    // weap10: other
    {{"GENERICIMPACTDAMAGE", "Damage from a thrown object", 0, 999, 10},
     {"BULLET_WEAPON_STRENGTH", "Enemy bullet damage", 0, 999, 30},
     {"BOUNCEMINE_WEAPON_STRENGTH", "Bouncing mine damage", 0, 999, 150},
     {"BOUNCEMINEBLASTRADIUS", "Bouncing mine blast radius", 0, 8192, 2500},
     {"SEENINEBLASTRADIUS", "Blast radius of exploding pods", 0, 8192, 2048}},
    // misc0: rats and blimps
    {{"BLIMPRESPAWNTIME", "Time before a blimp comes back", 0, 32000, 2048}},
    // misc1, misc2, misc3: nothing of the game's script fits these groups
    {},
    {},
    {},
    // misc4: many others
    {{"RESPAWNACTORTIME", "Time before monsters respawn", 0, 32000, 768},
     {"RESPAWNITEMTIME", "Time before items respawn", 0, 32000, 768},
     {"SPAWNAMMOODDS", "Chance of ammo dropped by a foe (of 255)", 0, 255, 96},
     {"WEAKEST", "Strength of the weakest objects", 0, 999, 1},
     {"WEAK", "Strength of weak objects", 0, 999, 5},
     {"MEDIUMSTRENGTH", "Strength of medium objects", 0, 999, 10},
     {"TOUGH", "Strength of tough objects", 0, 999, 20},
     {"REALLYTOUGH", "Strength of really tough objects", 0, 999, 30},
     {"HBOMBTOUGH", "Strength of objects that take a pipe bomb", 0, 999, 100},
     {"GOTTASMART", "Damage that smarts", 0, 999, 90},
     {"BOMBTOUGH", "Strength of bomb-proof objects", 0, 999, 100}},
    // misc5
    {},
};

} // namespace

// Turns each list of kFiles into one file in the folder given as the only argument. Exits with 0
// when all files are written, 1 when a write fails and 2 when it refuses to start.
int main(int argc, char** argv) {
    // The table size is tested before anything is written because the loop below indexes kFiles by
    // preset position without a bounds check. A list added or removed without changing
    // kPresetFileCount therefore ends here, with the same usage message as a wrong argument count.
    if (argc != 2 || kFiles.size() != std::size_t(params::kPresetFileCount)) {
        std::fprintf(stderr, "usage: make_presets <dat folder>\n");
        return 2;
    }
    // The argument arrives in the encoding of the user's locale, so it is decoded as such and not
    // as Latin-1 like the table texts. This keeps folder names with accented letters intact.
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // Comes before the loop because every path written there lies inside this folder.
    platform::dosfs::makeFolder(folder);
    // The position is the only link between a list and its file: it picks both the records and the
    // file name. That is why groups without entries stay in the table as {}. Dropping the three
    // for misc1 to misc3 would move misc4 from position 30 to 27 and put its records under another
    // group's name.
    for (int position = 0; position < params::kPresetFileCount; ++position) {
        // Declared inside the loop so that each file starts empty; otherwise it would also carry
        // the records of all files before it.
        QByteArray bytes;
        // Encoded records are appended back to back, with no header or separator added here. An
        // empty list skips the loop and leaves bytes empty, yet the write below still takes place
        // for that position.
        for (const Entry& e : kFiles[position])
            bytes += params::encodePresetRecord(params::makePresetRecord(
                QString::fromLatin1(e.name), QString::fromLatin1(e.title), std::int16_t(e.minValue),
                std::int16_t(e.maxValue), std::int16_t(e.defaultValue)));
        const QString path = platform::dosfs::join(folder, params::presetDataFileName(position));
        QString error;
        // The whole file is handed over in one call once all its records are encoded. A false
        // result means failure, with the reason left in error.
        if (!platform::dosfs::writeFile(path, bytes, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            // Stops at the first failure. Files from earlier positions stay in the folder, and the
            // line of numbers on standard output is left unfinished.
            return 1;
        }
        // Prints the index of the last record, which is one less than the list size: the 16
        // entries of plyr1 give 15, the 7 of plyr2 give 6 and an empty list gives -1. The cast to
        // int comes before the subtraction because size() is unsigned and 0 - 1 would wrap to a
        // huge number. The numbers form one comma-separated line in preset order, closed by a
        // newline after the last position.
        std::printf("%d%s", int(kFiles[position].size()) - 1,
                    position + 1 < params::kPresetFileCount ? ", " : "\n");
    }
    return 0;
}
