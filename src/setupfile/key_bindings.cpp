/*
 * Moves keyboard bindings between the DUKE3D.CFG text, where a function's line holds two quoted
 * key names, and two parallel columns of strings. The row number in both columns is the function's
 * position in keyboardFunctionNames, and every step relies on that order. readKeyBindings fills
 * the columns, clearDuplicateKeys changes only the columns, and nothing reaches the text until
 * setKeyBindings runs. keyNameForVirtualKey supplies the game's name for a pressed key.
 */
#include "setupfile/key_bindings.h"

#include "setupfile/cfg_text.h"

#include <QHash>

namespace setupfile {

namespace {

const QChar kQuote = QLatin1Char('"');

// The value behind the (skip+1)-th opening quote at or after `from`. A value whose closing
// quote is missing runs to the end of the text.
QString quotedValue(const QString& text, qsizetype from, int skip) {
    // Each skipped value takes two searches, one for its closing quote and one for the next
    // opening quote. In `"LCtrl" "RCtrl"` with skip 1, open moves from 0 past the close at 6 to 8,
    // and the result is RCtrl. If either quote is missing, open becomes -1 and the result is
    // empty.
    qsizetype open = text.indexOf(kQuote, from);
    for (int i = 0; i < skip && open >= 0; ++i) {
        const qsizetype close = text.indexOf(kQuote, open + 1);
        open = close < 0 ? -1 : text.indexOf(kQuote, close + 1);
    }
    if (open < 0)
        return {};
    qsizetype close = text.indexOf(kQuote, open + 1);
    if (close < 0)
        close = text.size();
    return text.mid(open + 1, close - open - 1);
}

QString quotedKey(const QString& text, const QString& searchstr, int skip) {
    const qsizetype p = findCfgKey(text, searchstr);
    return p < 0 ? QString() : quotedValue(text, p, skip);
}

} // namespace

// Inserting or moving a name shifts the rows of both key columns, so lists built on the old order
// no longer fit. The trailing blank on some names is part of the text searched for and written:
// "Weapon_1 " is not the beginning of "Weapon_10 ", while "Weapon_1" would be.
const QStringList& keyboardFunctionNames() {
    static const QStringList names = {
        QStringLiteral("Move_Forward "),
        QStringLiteral("Move_Backward "),
        QStringLiteral("Turn_Left "),
        QStringLiteral("Turn_Right "),
        QStringLiteral("Strafe "),
        QStringLiteral("Fire "),
        QStringLiteral("Open "),
        QStringLiteral("Run "),
        QStringLiteral("AutoRun "),
        QStringLiteral("Jump "),
        QStringLiteral("Crouch "),
        QStringLiteral("Look_Up"),
        QStringLiteral("Look_Down "),
        QStringLiteral("Look_Left"),
        QStringLiteral("Look_Right "),
        QStringLiteral("Strafe_Left "),
        QStringLiteral("Strafe_Right "),
        QStringLiteral("Aim_Up "),
        QStringLiteral("Aim_Down "),
        QStringLiteral("Weapon_1 "),
        QStringLiteral("Weapon_2 "),
        QStringLiteral("Weapon_3 "),
        QStringLiteral("Weapon_4 "),
        QStringLiteral("Weapon_5 "),
        QStringLiteral("Weapon_6 "),
        QStringLiteral("Weapon_7 "),
        QStringLiteral("Weapon_8 "),
        QStringLiteral("Weapon_9 "),
        QStringLiteral("Weapon_10 "),
        QStringLiteral("Inventory "),
        QStringLiteral("Inventory_Left "),
        QStringLiteral("Inventory_Right "),
        QStringLiteral("Holo_Duke "),
        QStringLiteral("Jetpack"),
        QStringLiteral("NightVision"),
        QStringLiteral("MedKit"),
        QStringLiteral("TurnAround"),
        QStringLiteral("SendMessage "),
        QStringLiteral("Map "),
        QStringLiteral("Shrink_Screen"),
        QStringLiteral("Enlarge_Screen"),
        QStringLiteral("Center_View"),
        QStringLiteral("Holster_Weapon"),
        QStringLiteral("Show_Opponents_Weapon"),
        QStringLiteral("Map_Follow_Mode"),
        QStringLiteral("See_Coop_View"),
        QStringLiteral("Mouse_Aiming"),
        QStringLiteral("Toggle_Crosshair"),
        QStringLiteral("Steroids"),
        QStringLiteral("Quick_Kick"),
        QStringLiteral("Next_Weapon"),
        QStringLiteral("Previous_Weapon"),
    };
    return names;
}

QString get1key(const QString& cfgText, const QString& searchstr) {
    return quotedKey(cfgText, searchstr, 0);
}

QString get2key(const QString& cfgText, const QString& searchstr) {
    return quotedKey(cfgText, searchstr, 1);
}

// Both pairs of quotes are written even for an empty key: "Fire " with LCtrl alone gives `Fire  =
// "LCtrl" ""`. Without the second pair, get2key would go on to the next quoted value further down
// the text.
QString keyBindingLine(const QString& functionName, const QString& key1, const QString& key2) {
    return functionName + QStringLiteral(" = \"") + key1 + QStringLiteral("\" \"") + key2 + kQuote;
}

KeyColumns readKeyBindings(const QString& cfgText) {
    KeyColumns keys;
    for (const QString& name : keyboardFunctionNames()) {
        keys.key1.append(get1key(cfgText, name));
        keys.key2.append(get2key(cfgText, name));
    }
    return keys;
}

void setKeyBindings(QString& cfgText, const KeyColumns& keys) {
    const QStringList& names = keyboardFunctionNames();
    // A column shorter than the name list counts as empty from its end on. The comparison is
    // case-sensitive, so lctrl in the file and LCtrl in the column rewrite the line. A function
    // missing from the text reads as two empty keys and is skipped when its row is empty too.
    for (int i = 0; i < names.size(); ++i) {
        // A binding the line already holds keeps the line's own spacing.
        const QString key1 = keys.key1.value(i), key2 = keys.key2.value(i);
        if (get1key(cfgText, names[i]) == key1 && get2key(cfgText, names[i]) == key2)
            continue;
        replaceCfgLine(cfgText, names[i], keyBindingLine(names[i], key1, key2));
    }
}

QString keyTakenMessage(const QString& key, const QString& functionName) {
    return QStringLiteral("The ") + key + QStringLiteral(" key is already used for ") +
           functionName + QLatin1Char('\r') +
           QStringLiteral("The keystroke for this function is cleared!");
}

// Makes the key at chosen[row] unique by emptying every other cell that holds it, in either column
// and whatever its case. With LCtrl chosen for Fire in row 5, an lctrl in row 9 is cleared and the
// warning names Jump. The other column is checked in row 5 as well, so one function cannot hold
// the same key twice. The two lists must be different objects, or the chosen cell itself would be
// cleared. Cells are cleared even when warn is false.
QStringList clearDuplicateKeys(QStringList& chosen, QStringList& other, int row, bool warn) {
    QStringList warnings;
    const QString v = chosen.value(row);
    // An empty key would match every unbound cell and warn about each; a row outside the column
    // also ends here.
    if (v.isEmpty())
        return warnings;
    const QStringList& names = keyboardFunctionNames();
    const auto sameKey = [&v](const QString& key) {
        return key.compare(v, Qt::CaseInsensitive) == 0;
    };
    for (int j = 0; j < names.size(); ++j) {
        if (j < other.size() && sameKey(other[j])) {
            if (warn)
                warnings.append(keyTakenMessage(v, names[j]));
            other[j].clear();
        }
        if (j != row && j < chosen.size() && sameKey(chosen[j])) {
            // The message quotes the cell's own spelling, so it has to be built before the cell is
            // cleared.
            if (warn)
                warnings.append(keyTakenMessage(chosen[j], names[j]));
            chosen[j].clear();
        }
    }
    return warnings;
}

// keyNameForVirtualKey returns these same names, in the same spelling.
const QStringList& specialKeyNames() {
    static const QStringList names = {
        QStringLiteral("RShift"), QStringLiteral("LShift"), QStringLiteral("RAlt"),
        QStringLiteral("LAlt"),   QStringLiteral("RCtrl"),  QStringLiteral("LCtrl"),
        QStringLiteral("Kpad0"),  QStringLiteral("Kpad1"),  QStringLiteral("Kpad2"),
        QStringLiteral("Kpad3"),  QStringLiteral("Kpad4"),  QStringLiteral("Kpad5"),
        QStringLiteral("Kpad6"),  QStringLiteral("Kpad7"),  QStringLiteral("Kpad8"),
        QStringLiteral("Kpad9"),  QStringLiteral("KpdEnt"), QStringLiteral("Kpad+"),
        QStringLiteral("Kpad-"),  QStringLiteral("Kpad*"),  QStringLiteral("Kpad/"),
    };
    return names;
}

// Looks in the table of named keys first, then in the two ranges whose names can be computed from
// the code.
std::optional<QString> keyNameForVirtualKey(int virtualKey) {
    static const QHash<int, QString> named = {
        {8, QStringLiteral("BakSpc")},
        {9, QStringLiteral("Tab")},
        {13, QStringLiteral("Enter")},
        // A Shift, Ctrl or Alt press that does not say which side it is gives the right one.
        {16, QStringLiteral("RShift")},
        {17, QStringLiteral("RCtrl")},
        {18, QStringLiteral("RAlt")},
        {0xA0, QStringLiteral("LShift")},
        {0xA1, QStringLiteral("RShift")},
        {0xA2, QStringLiteral("LCtrl")},
        {0xA3, QStringLiteral("RCtrl")},
        {0xA4, QStringLiteral("LAlt")},
        {0xA5, QStringLiteral("RAlt")},
        {20, QStringLiteral("CapLck")},
        {32, QStringLiteral("Space")},
        {33, QStringLiteral("PgUp")},
        {34, QStringLiteral("PgDn")},
        {35, QStringLiteral("End")},
        {36, QStringLiteral("Home")},
        {37, QStringLiteral("Left")},
        {38, QStringLiteral("Up")},
        {39, QStringLiteral("Right")},
        {40, QStringLiteral("Down")},
        {45, QStringLiteral("Insert")},
        {46, QStringLiteral("Delete")},
        {144, QStringLiteral("NumLck")},
        {145, QStringLiteral("ScrLck")},
        {106, QStringLiteral("Kpad*")},
        {107, QStringLiteral("Kpad+")},
        {108, QStringLiteral("KpdEnt")},
        {109, QStringLiteral("Kpad-")},
        {110, QStringLiteral("Kpad.")},
        {111, QStringLiteral("Kpad/")},
        // Punctuation keys: their key codes are not their characters, so the
        // character of the key (US layout, unshifted) is the name the game knows.
        {186, QStringLiteral(";")},
        {187, QStringLiteral("=")},
        {188, QStringLiteral(",")},
        {189, QStringLiteral("-")},
        {190, QStringLiteral(".")},
        {191, QStringLiteral("/")},
        {192, QStringLiteral("`")},
        {219, QStringLiteral("[")},
        {220, QStringLiteral("\\")},
        {221, QStringLiteral("]")},
        {222, QStringLiteral("'")},
    };
    if (const auto it = named.constFind(virtualKey); it != named.constEnd())
        return *it;
    // The keypad digits are consecutive, so 101 gives Kpad5.
    if (virtualKey >= 96 && virtualKey <= 105)
        return QStringLiteral("Kpad") + QString::number(virtualKey - 96);
    // For digits and capital letters the key code equals the character code, so 70 becomes F.
    // Lowercase must stay out of this test, as those values belong to other keys: 112 is F1, not
    // p.
    const bool character =
        (virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z');
    if (character)
        return QString(QChar(virtualKey));
    // Esc, F1..F12 and keys the game has no name for (Pause, the Super keys...) leave the key.
    return std::nullopt;
}

} // namespace setupfile
