/*
 * Fills one slot of the shared add-on state from an add-on's file and carries earlier values over
 * a reload. loadAddonSlot overwrites the slot's row, so a caller that wants to keep the user's
 * settings copies the row first and hands that copy to keepValues afterwards.
 */
#include "addons/addon_slots.h"

#include "platform/dosfs.h"

namespace addons {

SlotLoad loadAddonSlot(AddonsState& state, int slot, const QString& addpath,
                       const QString& addname) {
    SlotLoad out;
    const QString path = platform::dosfs::join(addpath, addname + QStringLiteral(".add"));
    ReadError error;
    const auto head = readAddonHead(path, &error);
    if (!head) {
        switch (error.stage) {
        case ReadStage::Open:
            out.failedStep = QStringLiteral("FO");
            break;
        case ReadStage::Reserved:
            out.failedStep = QStringLiteral("FRK");
            break;
        default:
            out.failedStep = QStringLiteral("FRH");
            break;
        }
        out.message = error.message;
        return out;
    }

    state.AddonHeader = head->header;
    const int count = head->header.variableCount;
    // A count of 0 passes for slots 26 to 29 too; the copy loop then does not run, so the table's
    // 26 rows are not indexed past their end. The shared header is already replaced when this
    // check fails.
    if (!variablesFitSlot(slot, count)) {
        out.failedStep = QStringLiteral("FRH");
        out.message = count > kVariablesPerRow
                          ? QStringLiteral("%1 declares %2 variables; at most %3 are possible.")
                                .arg(path)
                                .arg(count)
                                .arg(kVariablesPerRow)
                          : QStringLiteral("%1 declares variables, but slot %2 cannot hold any.")
                                .arg(path)
                                .arg(slot);
        return out;
    }
    for (int i = 0; i < count; ++i)
        state.AddonVariables[slot][i] = head->variables.at(i);
    out.caption = head->header.shownName();
    return out;
}

void keepValues(const AddonVariableRow& before, AddonVariableRow& row, int count) {
    // Copies the value alone: bounds, default and title stay those of the new row.
    for (int i = 0; i < count && i < kVariablesPerRow; ++i)
        if (trimBlanks(before[i].name).compare(trimBlanks(row[i].name), Qt::CaseInsensitive) == 0)
            row[i].value = before[i].value;
}

} // namespace addons
