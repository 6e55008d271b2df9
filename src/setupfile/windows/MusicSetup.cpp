/*
 * Builds the music card dialog with its card, AWE address and MIDI port lists, and moves their
 * selections to and from MusicSettings as list indexes. Choices made by the user are registered
 * with choosing() under the configuration line they affect, and the base class's m_kept is passed
 * along in settings().
 */
#include "setupfile/windows/MusicSetup.h"

#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "core/windows/ui_helpers.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace setupfile {

using core::named;

MusicSetup::MusicSetup(core::Program& program)
    : CardDialogOf(program, QStringLiteral("MusicSetup"),
                   QStringLiteral("Duke Nukem Music Card Setup"), QStringLiteral("Music Card"),
                   musicCardNames()) {
    Label2 = named<QLabel>(this, "Label2", QStringLiteral("AWE Emu Address"));
    Combo2 = named<QComboBox>(this, "Combo2");
    core::addItems(Combo2, aweEmuAddresses());
    Command3 = named<QPushButton>(this, "Command3", QStringLiteral("Default"));
    Label3 = named<QLabel>(this, "Label3", QStringLiteral("Port Address"));
    Combo3 = named<QComboBox>(this, "Combo3");
    core::addItems(Combo3, midiPorts());
    Command4 = named<QPushButton>(this, "Command4", QStringLiteral("Default"));
    // Filling an empty combo box selects its first entry; -1 clears that, so nothing looks chosen
    // before settings are shown.
    for (QComboBox* list : {Combo1, Combo2, Combo3})
        list->setCurrentIndex(-1);
    addSetAndCancel();
    // A Default button is pressed by a click or the space bar; Enter sets.
    Command3->setAutoDefault(false);
    Command4->setAutoDefault(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0, 1, 2);
    layout->addWidget(Combo1, 1, 0, 1, 2);
    layout->addWidget(Label2, 2, 0);
    layout->addWidget(Label3, 2, 1);
    layout->addWidget(Combo2, 3, 0);
    layout->addWidget(Combo3, 3, 1);
    layout->addWidget(Command3, 4, 0);
    layout->addWidget(Command4, 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    layout->addLayout(buttons, 5, 0, 1, 2);

    connect(Command3, &QPushButton::clicked, this, &MusicSetup::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &MusicSetup::Command4_Click);

    // activated reports only the user's picks. The setCurrentIndex calls in showSettings do not
    // emit it, so loading values does not count as choosing.
    choosing(Combo1, &QComboBox::activated, CardLine::MusicCard);
    choosing(Combo2, &QComboBox::activated, CardLine::AweEmu);
    // Command3_Click moves the list by code, which emits no activated, so the button's click has
    // to be registered for the same line.
    choosing(Command3, &QPushButton::clicked, CardLine::AweEmu);
    choosing(Combo3, &QComboBox::activated, CardLine::MidiPort);
    choosing(Command4, &QPushButton::clicked, CardLine::MidiPort);

    setMinimumWidth(360);
    adjustSize();
    core::CenterForm(*this);
}

MusicSettings MusicSetup::settings() const {
    return {Combo1->currentIndex(), Combo2->currentIndex(), Combo3->currentIndex(), m_kept};
}

void MusicSetup::showSettings(const MusicSettings& s) {
    Combo1->setCurrentIndex(s.card);
    Combo2->setCurrentIndex(s.aweEmu);
    Combo3->setCurrentIndex(s.port);
}

void MusicSetup::Command3_Click() {
    // findText gives -1 when the text is not in the list, which would clear the selection.
    Combo2->setCurrentIndex(Combo2->findText(kDefaultAweEmuAddress));
}

void MusicSetup::Command4_Click() {
    Combo3->setCurrentIndex(Combo3->findText(kDefaultMidiPort));
}

} // namespace setupfile
