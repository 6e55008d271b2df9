/*
 * Runs the dialog that lists the slot captions, deletes the folder of the selected add-on and
 * rescans. A row of List1 is a slot number of AddonsPage, so the list has to be refilled after
 * each LoadAddons, which may move add-ons to other slots. The folder to delete comes from the
 * slot's tag, not from the caption shown. Cancel merely hides the dialog, while closing the window
 * also discards the object.
 */
#include "addons/windows/Removeaddon.h"

#include "addons/addons_state.h"
#include "addons/windows/AddonsPage.h"
#include "addons/windows/addon_engine.h"
#include "core/file_helpers.h"
#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "platform/dosfs.h"
#include "platform/prompts.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace addons {

namespace dosfs = platform::dosfs;

Removeaddon::Removeaddon(core::Program& program) : QDialog(nullptr), m_program(program) {
    setObjectName(QStringLiteral("Removeaddon"));
    setWindowTitle(QStringLiteral("Remove Addons"));
    setModal(true);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    Command1 = new QPushButton(QStringLiteral("&Remove"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setEnabled(false);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List1);
    layout->addLayout(buttons);
    resize(320, 360);

    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    core::CenterForm(*this);
}

void Removeaddon::loadlist() {
    List1->clear();
    AddonsPage& page = m_program.part<addons::AddonsPage>();
    // AddonCount is the index of the last slot handed out and goes on counting when the slots run
    // out. With 30 slots, a count of 34 is cut to 29; -1, for no add-on, gives an empty list.
    const int last = std::min(m_program.share<addons::AddonsState>().AddonCount, kAddonSlots - 1);
    for (int i = 0; i <= last; ++i)
        List1->addItem(page.AddonCommand[i]->text());
}

void Removeaddon::Form_Activate() {
    loadlist();
}

void Removeaddon::List1_Click() {
    Command1->setEnabled(!List1->selectedItems().isEmpty());
}

void Removeaddon::Command1_Click() {
    // A list can have a current row that is not selected, so both are asked.
    const int slot = List1->currentRow();
    if (slot < 0 || List1->selectedItems().isEmpty())
        return;
    AddonsPage& page = m_program.part<addons::AddonsPage>();
    const QString tag = page.tag(slot);
    // Only a slot that holds an add-on of the last scan names a folder; a failed slot's
    // button may still carry the name of whatever sat there before.
    if (!page.AddonCommand[slot]->isEnabled() || tag.isEmpty()) {
        m_program.prompts().message(QStringLiteral("Remove Addons"),
                                    QStringLiteral("\"%1\" is not a loaded add-on; nothing was "
                                                   "removed.")
                                        .arg(List1->item(slot)->text()),
                                    platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    const QString folder = dosfs::join(m_program.core().paths.AddonPath, tag);
    // Failures to delete are reported and the rescan runs either way, so the slots show what is
    // really left on disk.
    core::ReportDeleteFailures(m_program.prompts(), QStringLiteral("Remove Addons"),
                               core::DeleteFolder(folder));
    LoadAddons(m_program);
    loadlist();
    // The refilled list has no selection, so Remove waits for a new pick.
    Command1->setEnabled(false);
}

void Removeaddon::Command2_Click() {
    hide();
}

void Removeaddon::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window. Skipping them keeps the list and its selection.
    if (!event->spontaneous())
        Form_Activate();
}

void Removeaddon::closeEvent(QCloseEvent* event) {
    event->accept();
    hide();
    // The discard waits for the event loop because this object's own handler is still running. The
    // lambda holds the program and not the dialog, so it does not depend on the dialog being alive
    // when it runs.
    core::Program* program = &m_program;
    QTimer::singleShot(0, program, [program] { program->discard<Removeaddon>(); });
}

} // namespace addons
