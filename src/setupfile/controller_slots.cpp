/*
 * Ties dialog controls to DUKE3D.CFG keys through three fixed tables and moves function names
 * between the text and plain string lists. Each table is built on its first call and shared by
 * const reference afterwards. Position is the link between the parts: readSlots returns one
 * function for each row of a table, and setSlots expects its list in that same order, so both must
 * be given the same table. The mouse aiming setting works apart from the tables, as a bare 0 or 1.
 */
#include "setupfile/controller_slots.h"

#include "core/text_lines.h"
#include "setupfile/cfg_text.h"
#include "setupfile/key_bindings.h"

namespace setupfile {

namespace {

// Indexes 0 to 3 are buttons and 4 to 7 are hats, first for single and then for double clicks.
// Index 5 gives the control button5 with the caption "Hat 2" and the key JoystickButton5, and in
// the second pass dblbutton5 with JoystickButtonClicked5. A disabled hat still has its row, so it
// is read and written like the others.
QList<ControllerSlot> joystickButtonSlots(bool hatsEnabled) {
    QList<ControllerSlot> table;
    const auto add = [&](const QString& prefix, const QString& keyPrefix, const QString& suffix) {
        for (int i = 0; i < 8; ++i) {
            const bool hat = i >= 4;
            const QString label =
                hat ? QStringLiteral("Hat %1").arg(i - 3) : QStringLiteral("Button %1").arg(i + 1);
            table.append({prefix + QString::number(i), label + suffix,
                          keyPrefix + QString::number(i), !hat || hatsEnabled});
        }
    };
    add(QStringLiteral("button"), QStringLiteral("JoystickButton"), QString());
    add(QStringLiteral("dblbutton"), QStringLiteral("JoystickButtonClicked"),
        QStringLiteral(" Double Click"));
    return table;
}

} // namespace

const QList<ControllerSlot>& mouseSlots() {
    static const QList<ControllerSlot> table = {
        {QStringLiteral("button0"), QStringLiteral("Left Button Single Click"),
         QStringLiteral("MouseButton0")},
        {QStringLiteral("button1"), QStringLiteral("Right Button Single Click"),
         QStringLiteral("MouseButton1")},
        {QStringLiteral("button2"), QStringLiteral("Middle Button Single Click"),
         QStringLiteral("MouseButton2")},
        {QStringLiteral("dblbutton0"), QStringLiteral("Left Button Double Click"),
         QStringLiteral("MouseButtonClicked0")},
        {QStringLiteral("dblbutton1"), QStringLiteral("Right Button Double Click"),
         QStringLiteral("MouseButtonClicked1")},
        {QStringLiteral("dblbutton2"), QStringLiteral("Middle Button Double Click"),
         QStringLiteral("MouseButtonClicked2")},
    };
    return table;
}

const QList<ControllerSlot>& joystickSlots() {
    static const QList<ControllerSlot> table = joystickButtonSlots(true);
    return table;
}

const QList<ControllerSlot>& gamePadSlots() {
    static const QList<ControllerSlot> table = [] {
        QList<ControllerSlot> all = joystickButtonSlots(false);
        all.append({QStringLiteral("Axis1"), QStringLiteral("X Axis Left"),
                    QStringLiteral("GamePadDigitalAxes0_0")});
        all.append({QStringLiteral("axis2"), QStringLiteral("X Axis Right"),
                    QStringLiteral("GamePadDigitalAxes0_1")});
        all.append({QStringLiteral("axis3"), QStringLiteral("Y Axis Up"),
                    QStringLiteral("GamePadDigitalAxes1_0")});
        all.append({QStringLiteral("axis4"), QStringLiteral("Y Axis Down"),
                    QStringLiteral("GamePadDigitalAxes1_1")});
        return all;
    }();
    return table;
}

QStringList readSlots(const QString& cfgText, const QList<ControllerSlot>& table) {
    // A missing key still adds an empty entry, which keeps entry i in step with row i of the
    // table.
    QStringList functions;
    for (const ControllerSlot& slot : table)
        functions.append(get1key(cfgText, slot.key));
    return functions;
}

QString buttonLine(const QString& key, const QString& function) {
    return key + QStringLiteral(" = \"") + core::trimBlanks(function) + QLatin1Char('"');
}

void setSlots(QString& cfgText, const QList<ControllerSlot>& table, const QStringList& functions) {
    // Past the end of a short list value(i) gives an empty string, so the remaining slots are
    // written with empty quotes.
    for (int i = 0; i < table.size(); ++i)
        replaceCfgLine(cfgText, table[i].key + QStringLiteral(" ="),
                       buttonLine(table[i].key, functions.value(i)));
}

QString mouseAimingLine(bool momentary) {
    return momentary ? QStringLiteral("MouseAiming = 1") : QStringLiteral("MouseAiming = 0");
}

std::optional<bool> mouseAimingMomentary(const QString& cfgText) {
    // Compared as text, not as a number: "01" gives nothing, just as 2 does.
    const auto value = cfgTextValue(cfgText, u"MouseAiming =");
    if (value == QStringLiteral("1"))
        return true;
    if (value == QStringLiteral("0"))
        return false;
    return std::nullopt;
}

void setMouseAiming(QString& cfgText, bool momentary) {
    replaceCfgLine(cfgText, QStringLiteral("MouseAiming ="), mouseAimingLine(momentary));
}

} // namespace setupfile
