#include "setupfile/windows/GameSettingsTab.h"

#include "core/windows/ui_helpers.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace setupfile {

using core::named;

GameSettingsTab::GameSettingsTab(core::Program& program, QWidget* parent)
    : QWidget(parent)
    , m_program(program)
{
    setObjectName(QStringLiteral("GeneralGameSettings"));
    MIDIusermap = named<QCheckBox>(this, "MIDIusermap", QStringLiteral("Use MIDI for User Map if present"));
    MIDIusermap->setChecked(true);
    auto* macros = new QGroupBox(QStringLiteral("Player Macros (Shift - F1 to F10)"), this);
    List1 = named<QListWidget>(macros, "List1");
    (new QVBoxLayout(macros))->addWidget(List1);
    auto* l = new QVBoxLayout(this);
    l->addWidget(MIDIusermap);
    l->addWidget(macros);
}

} // namespace setupfile
