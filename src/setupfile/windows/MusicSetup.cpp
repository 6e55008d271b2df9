#include "setupfile/windows/MusicSetup.h"

#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "core/windows/ui_helpers.h"
#include "setupfile/cfg_text.h"
#include "setupfile/windows/binding_dialogs.h"
#include "setupfile/windows/cfg_reports.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>

setupfile::MusicSetup& core::Program::musicSetup() {
    return window<setupfile::MusicSetup>();
}

namespace setupfile {

using core::named;

MusicSetup::MusicSetup(core::Program& program) : QDialog(nullptr), m_program(program) {
    setObjectName(QStringLiteral("MusicSetup"));
    setWindowTitle(QStringLiteral("Duke Nukem Music Card Setup"));

    Label1 = named<QLabel>(this, "Label1", QStringLiteral("Music Card"));
    Combo1 = named<QComboBox>(this, "Combo1");
    core::addItems(Combo1, musicCardNames());
    Label2 = named<QLabel>(this, "Label2", QStringLiteral("AWE Emu Address"));
    Combo2 = named<QComboBox>(this, "Combo2");
    core::addItems(Combo2, aweEmuAddresses());
    Command3 = named<QPushButton>(this, "Command3", QStringLiteral("Default"));
    Label3 = named<QLabel>(this, "Label3", QStringLiteral("Port Address"));
    Combo3 = named<QComboBox>(this, "Combo3");
    core::addItems(Combo3, midiPorts());
    Command4 = named<QPushButton>(this, "Command4", QStringLiteral("Default"));
    for (QComboBox* list : {Combo1, Combo2, Combo3})
        list->setCurrentIndex(-1);
    Command2 = named<QPushButton>(this, "Command2", QStringLiteral("&Set"));
    Command1 = named<QPushButton>(this, "Command1", QStringLiteral("&Cancel"));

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

    connect(Command2, &QPushButton::clicked, this, &MusicSetup::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &MusicSetup::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &MusicSetup::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &MusicSetup::Command4_Click);

    // A choice of the user's replaces a line whose value the dialog could not show.
    auto chosen = [this](CardLine line) { return [this, line] { m_kept.erase(line); }; };
    connect(Combo1, &QComboBox::activated, this, chosen(CardLine::MusicCard));
    connect(Combo2, &QComboBox::activated, this, chosen(CardLine::AweEmu));
    connect(Command3, &QPushButton::clicked, this, chosen(CardLine::AweEmu));
    connect(Combo3, &QComboBox::activated, this, chosen(CardLine::MidiPort));
    connect(Command4, &QPushButton::clicked, this, chosen(CardLine::MidiPort));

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

void MusicSetup::Form_Activate() {
    getmusicsettings();
}

void MusicSetup::getmusicsettings() {
    MusicSettings s = settings();
    const QStringList unreadable =
        readMusicSettings(m_program.core().buffers.DukeCFGBuffer.text(), s);
    showSettings(s);
    m_kept = s.kept;
    reportUnreadableValues(m_program, unreadable);
}

QString MusicSetup::Getstrnoqfromline(const core::TextBuffer& buff, const QString& str) const {
    return setupfile::Getstrnoqfromline(buff, str);
}

void MusicSetup::Command2_Click() {
    if (!DukeCfgWasRead(m_program)) {
        reject();
        return;
    }
    writeMusicSettings(settings(), m_program.core().buffers.DukeCFGBuffer);
    accept();
}

void MusicSetup::Command1_Click() {
    reject();
}

void MusicSetup::Command3_Click() {
    Combo2->setCurrentIndex(Combo2->findText(kDefaultAweEmuAddress));
}

void MusicSetup::Command4_Click() {
    Combo3->setCurrentIndex(Combo3->findText(kDefaultMidiPort));
}

void MusicSetup::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        m_closedThroughTitleBar = false;
        Form_Activate();
    }
}

void MusicSetup::closeEvent(QCloseEvent* event) {
    m_closedThroughTitleBar = true;
    QDialog::closeEvent(event);
}

} // namespace setupfile
