#pragma once

#include "addons/addons_state.h"

#include <QCheckBox>
#include <QPushButton>
#include <QWidget>
#include <array>

namespace core {
class Program;
}

namespace addons {

// The Add Ons page (addonspicture): thirty add-on slots in two columns, each a button that
// opens the add-on's configuration and an "Enabled" check box.
class AddonsPage : public QWidget {
    Q_OBJECT
  public:
    explicit AddonsPage(core::Program& program, QWidget* parent = nullptr);

    // Slot i: AddonCommand(i) and AddonEnabled(i).
    std::array<QPushButton*, kAddonSlots> AddonCommand{};
    std::array<QCheckBox*, kAddonSlots> AddonEnabled{};

    // The folder name of the add-on a slot's button was last loaded with (the button's tag).
    QString tag(int slot) const;
    void setTag(int slot, const QString& tag);

    // A slot's button: opens the configuration dialog for that slot, modally.
    void AddonCommand_Click(int slot);
    // Everything AddonCommand_Click does before the dialog runs.
    void prepareAddonView(int slot);

  protected:
    core::Program& m_program;
};

} // namespace addons
