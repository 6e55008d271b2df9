#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Mouse, joystick and game-pad buttons bound to game functions: one DUKE3D.CFG line per
// slot, `MouseButton0 = "Fire"`.
namespace setupfile {

struct ControllerSlot {
    QString name;  // the slot's control name in its dialog
    QString label; // the caption above it
    QString key;   // its DUKE3D.CFG key
    bool enabled = true;
};

// The slots of each dialog in the order they are read and written.
const QList<ControllerSlot>& mouseSlots();
const QList<ControllerSlot>& joystickSlots();
// The joystick's sixteen slots (hats disabled) and the four digital axis directions.
const QList<ControllerSlot>& gamePadSlots();

// Each slot's function: the first quoted value after its bare key; empty when the key
// does not occur.
QStringList readSlots(const QString& cfgText, const QList<ControllerSlot>& table);

// key, " = ", then the function name in double quotes without surrounding blanks.
QString buttonLine(const QString& key, const QString& function);

// Replaces the line found by "key =" for every slot; a key not in the text gets no line.
void setSlots(QString& cfgText, const QList<ControllerSlot>& table, const QStringList& functions);

// "MouseAiming = 1" for momentary aiming, "MouseAiming = 0" for toggled.
QString mouseAimingLine(bool momentary);
// The file's aiming mode: true for momentary (1), false for toggled (0); nothing for a
// value the two options cannot show.
std::optional<bool> mouseAimingMomentary(const QString& cfgText);
void setMouseAiming(QString& cfgText, bool momentary);

} // namespace setupfile
