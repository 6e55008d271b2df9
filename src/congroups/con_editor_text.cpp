/*
 * Supplies the editor's constant snippet and section tables and two small helpers for searching. A
 * snippet travels by name: macroNames fills a list, and the name chosen there goes back into
 * macroText for the text to insert. The jump tables become menu items in ConEditor, which looks
 * for the marker of the chosen row in a pane. Both search helpers treat upper and lower case as
 * equal, while the macro lookup does not.
 */
#include "congroups/con_editor_text.h"

namespace congroups {

namespace {

// Both pointers refer to string literals, which last as long as the program. The text is read as
// Latin-1.
struct Macro {
    const char* name;
    const char* text;
};

// Sorted as the list shows them (letter case ignored).
const Macro kMacros[] = {
    {"Actor Block", "\r\n// Actor Start - Place comment HERE!!!!\r\nactor\r\nenda\r\n"
                    "// *** Actor Ends\r\n"},
    {"define", "define"},
    {"definequote", "definequote"},
    {"definesound", "definesound"},
    {"Ifrnd 128", "ifrnd 128\r\n     { \r\n     } "},
    {"State Block", "\r\n// *** State Start - Place comment HERE!!!!\r\nstate\r\nends\r\n"
                    "// *** State Ends\r\n"},
};

} // namespace

// Nothing is sorted here, so a new macro has to be put at its right place in kMacros.
QStringList macroNames() {
    QStringList names;
    for (const Macro& m : kMacros)
        names << QLatin1String(m.name);
    return names;
}

// The name must match exactly, letter case included: "Ifrnd 128" gives its block, "ifrnd 128"
// gives an empty string.
QString macroText(const QString& name) {
    for (const Macro& m : kMacros)
        if (name == QLatin1String(m.name))
            return QLatin1String(m.text);
    return {};
}

// The vector is built at the first call and the same one is returned from then on. Rows with three
// values leave gameMarker at its default, nullptr.
const std::vector<SectionJump>& gameJumps() {
    static const std::vector<SectionJump> jumps = {
        {"popupTrooper", "&Player Code", "AplayerCodeStart"},
        {"sep6", "-", nullptr},
        {"popupLizTrooperCode", "&Liziard/Trooper Code", "TROOP/LIZTROOPSTARTCODE"},
        {"popupPigCopCode", "Pig &Cop Code", "PigCopCodeStart"},
        {"popupEggCode", "E&gg Code", "EggCodeStart"},
        {"popupSentryDroneCode", "&Sentry Drone Code", "SentryDroneCodeStart"},
        {"popupOctabrainCode", "&Octabrain Code", "OctaBrainCodeStart"},
        {"mnuEnfocercode", "&Enforcer (Lizman) Code", "Enforcer/LizardMan Code Start"},
        {"popupassaultcommandercode", "&Assault Commander Code", "AssaultCommander Code Start"},
        {"Popupboss1code", "Boss&1 Code", "Boss1 Code Start"},
        {"popupboss2code", "Boss&2 Code", "Boss 2 Code Start"},
        {"popupboss3code", "Boss&3 Code", "Boss 3 Code Start"},
        {"Sep7", "-", nullptr},
        {"popupdancerscode", "&Dancers Code", "Dancer Code Start"},
        {"popuprubbercan", "&Rubber Can Code", "*** RubberCanCodeStart"},
        {"popupItemscode", "&Items Code", "Item Code Starts"},
        {"popupweaponscode", "&Weapons Code", "Weapon Code Starts"},
    };
    return jumps;
}

const std::vector<SectionJump>& userJumps() {
    static const std::vector<SectionJump> jumps = {
        {"popupWeapons", "&Weapon Strengths", "Weapon Strengths"},
        {"enemystrengths", "&Enemy Strengths", "Enemy strengths (hit points)."},
        {"popupinventor", "&Inventory", "inventory amounts"},
        {"quotes", "&Quotes", "Maximum quote size is 64 characters"},
        // Versions of the game give the names different lengths.
        {"popupLevelDefs", "&Level Defs", "Level file names cannot excede"},
        {"musicdefs", "&Muisic Defs", "Music will not play if the .MID "},
    };
    return jumps;
}

const std::vector<SectionJump>& userSoundJumps() {
    static const std::vector<SectionJump> jumps = {
        {"popupweapon", "&Weapon Sounds", "WEAPON SOUNDS"},
        {"popupplayer", "&Player Sounds", "Duke's Body Sounds"},
        {"popupmnuambient", "Am&bient Sounds", "Ambience Sounds"},
        {"Sep111", "-", nullptr},
        {"trooper", "&Trooper", "Predator Trooper"},
        {"lizcaptain", "&Lizard Captain", "Lizard Captain"},
        {"pigcop", "&Pig Cop", "Pig Cop"},
        {"reconcar", "&Recon Car", "Recon car"},
        {"Sentrydrone", "&Sentry Drone", "Drone drone"},
        // The game's user scripts head the commander's sounds "Fat Commander"; the user
        // template has only "Assault Commander".
        {"commander", "&Commander", "Assault Commander", "Fat Commander"},
        {"Octabrain", "&Octabrain", "Octabrain"},
    };
    return jumps;
}

qsizetype findText(const QString& text, const QString& what, qsizetype start) {
    // Qt would find an empty text at once and count a negative start back from the end, so both
    // are turned away first. A start equal to the size is valid and finds nothing.
    if (what.isEmpty() || start < 0 || start > text.size())
        return -1;
    return text.indexOf(what, start, Qt::CaseInsensitive);
}

void rememberSearch(QStringList& history, const QString& text) {
    // The first spelling stays: after "actor", a search for "Actor" adds nothing. New text goes to
    // the end, where CEsearch picks it up with last().
    if (!history.contains(text, Qt::CaseInsensitive))
        history << text;
}

} // namespace congroups
