/*
 * Lays out the add-on slots of the page and opens the configuration dialog for the slot clicked.
 * Slots start out disabled, and other code brings them to life by enabling the widgets. A slot's
 * add-on name is stored on its button as a dynamic property, so a click turns a slot number into a
 * name through tag() and hands both to AddonView.
 */
#include "addons/windows/AddonsPage.h"

#include "addons/windows/AddonView.h"
#include "core/windows/Program.h"
#include "core/windows/ui_helpers.h"
#include "platform/units.h"

#include <algorithm>

namespace addons {

using platform::twips;

namespace {
const char* const kTagProperty = "tag";
}

AddonsPage::AddonsPage(core::Program& program, QWidget* parent)
    : QWidget(parent), m_program(program) {
    setObjectName(QStringLiteral("addonspicture"));
    constexpr int kRows = 15;
    int boxWidth = -1; // every box has one caption and font: measured once
    for (int i = 0; i < kAddonSlots; ++i) {
        const bool left = i < kRows;
        // Slots 0 to 14 fill the left column and the rest the right. Slot 17 has i % 15 = 2, so it
        // sits in the right column at 180 + 2 * 360 = 900 twips.
        const int top = 180 + (i % kRows) * 360;
        auto* button = new QPushButton(QStringLiteral("Empty"), this);
        button->setObjectName(QStringLiteral("AddonCommand(%1)").arg(i));
        button->setGeometry(twips(left ? 270 : 5130), twips(top), twips(2940), twips(285));
        button->setEnabled(false);
        auto* box = new QCheckBox(QStringLiteral("Enabled"), this);
        box->setObjectName(QStringLiteral("AddonEnabled(%1)").arg(i));
        // Wide enough for its caption in the fonts of this platform.
        if (boxWidth < 0)
            boxWidth = std::max(twips(915), box->sizeHint().width());
        box->setGeometry(twips(left ? 3330 : 8190), twips(top), boxWidth, twips(285));
        box->setEnabled(false);
        AddonCommand[i] = button;
        AddonEnabled[i] = box;
        connect(button, &QPushButton::clicked, this, [this, i] { AddonCommand_Click(i); });
    }
}

QString AddonsPage::tag(int slot) const {
    // A property that was never set reads as an empty string, so an unused slot has an empty tag.
    // at() throws for a slot outside the array.
    return AddonCommand.at(slot)->property(kTagProperty).toString();
}

void AddonsPage::setTag(int slot, const QString& tag) {
    AddonCommand.at(slot)->setProperty(kTagProperty, tag);
}

void AddonsPage::prepareAddonView(int slot) {
    AddonView& view = m_program.window<addons::AddonView>();
    view.AddonViewNum = slot;
    view.AddonViewName = tag(slot);
    view.Varlist->clear();
    view.Description->clear();
    view.vartext->clear();
    // The minimum is lowered first, so 0 lies within the range when the value is set.
    view.Varscroll->setMinimum(0);
    view.Varscroll->setValue(0);
    view.Varscroll->setMaximum(100);
}

void AddonsPage::AddonCommand_Click(int slot) {
    prepareAddonView(slot);
    m_program.window<addons::AddonView>().exec();
}

} // namespace addons
