#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Keyboard bindings in the DUKE3D.CFG text: the game's function names, the two quoted
// keys of a binding line, the rule that keeps a key from being bound twice, and the key
// names the key chooser produces.
namespace setupfile {

inline constexpr int kKeyboardFunctionCount = 52;

// The game's keyboard functions, row 0 to 51 of the binding dialogs. A trailing blank is
// part of the name: "Map " must not find the line of Map_Follow_Mode.
const QStringList& keyboardFunctionNames();

// The first and second double-quoted values after the first occurrence of searchstr
// (ignoring case, anywhere in the text). The quote search runs on past the end of the
// key's line. A searchstr that does not occur, or no opening quote, gives an empty key.
QString get1key(const QString& cfgText, const QString& searchstr);
QString get2key(const QString& cfgText, const QString& searchstr);

// name, " = ", then both keys in double quotes: `Fire  = "LCtrl" ""`.
QString keyBindingLine(const QString& functionName, const QString& key1, const QString& key2);

// The two key columns of the keyboard dialog; row i belongs to function i.
struct KeyColumns {
    QStringList key1;
    QStringList key2;
};

KeyColumns readKeyBindings(const QString& cfgText);
// Replaces the binding line of every function that occurs in the text and whose keys
// differ from the line's; adds none.
void setKeyBindings(QString& cfgText, const KeyColumns& keys);

inline const QString kKeyTakenTitle = QStringLiteral("Key already taken");
QString keyTakenMessage(const QString& key, const QString& functionName);

// After `chosen[row]` received a key: clears that key everywhere else among the two
// columns (letter case aside), the other column's own row included. Returns the warnings
// to show, in row order; none when warn is false (the keys are cleared all the same).
QStringList clearDuplicateKeys(QStringList& chosen, QStringList& other, int row, bool warn);

// The key chooser's list of keys that are awkward to press.
const QStringList& specialKeyNames();

// The key name a key press gives, by its key code (platform::toVirtualKey); nullopt when the press
// leaves the key as it was (Esc, F1..F12, and keys the game has no name for).
std::optional<QString> keyNameForVirtualKey(int virtualKey);

} // namespace setupfile
