/*
 * Builds the tabbed window in which a DukeMatch connection is described and turns its controls
 * into one ConnectionChoices value. The constructor makes and wires the controls, whenBuilt then
 * runs the stored-settings loader, and choices() reads the controls whenever a caller asks. The
 * modem list mirrors the modems in LaunchState by position, so a chosen row leads straight to its
 * init and hang-up strings. The free-text boxes pass through a guard that puts back the last
 * acceptable text when an edit is refused. Closing or cancelling hides the window, so its controls
 * keep their values for the next launch.
 */
#include "launch/windows/Networkfrm.h"

#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "core/windows/ui_helpers.h"
#include "launch/launch_state.h"
#include "launch/modem_list.h"
#include "platform/prompts.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>
#include <memory>

namespace launch {

using core::named;

namespace {
QComboBox* list(QWidget* parent, const char* name, const QStringList& items,
                bool editable = false) {
    // The index is reset after the items are added because a combo box selects its first item when
    // it is filled from empty. With -1 the current text is empty, so an untouched list can be told
    // from one where the first entry was picked. The editable form also creates the line edit that
    // the constructor hands to refuseWhatCommitCannotHold.
    auto* c = named<QComboBox>(parent, name);
    c->addItems(items);
    c->setEditable(editable);
    c->setCurrentIndex(-1);
    return c;
}
} // namespace

// Built when first needed, not at start-up: it takes the stored settings then.
void Networkfrm::whenBuilt() {
    // When no loader is set, the window keeps the defaults the constructor gave it.
    if (const auto& load = m_program.shell().loadHeldNetworkSettings)
        load();
}

Networkfrm::Networkfrm(core::Program& program) : QDialog(nullptr), m_program(program) {
    setObjectName(QStringLiteral("Networkfrm"));
    setWindowTitle(kTitle);
    DukeMatchtabs = named<QTabWidget>(this, "DukeMatchtabs");
    connectionKind = new QButtonGroup(this);

    // Pages join the tabs before they are filled (see LaunchPage).
    auto* net = new QWidget;
    DukeMatchtabs->addTab(net, QStringLiteral("Network Connection"));
    NetworkConnect = named<QRadioButton>(net, "NetworkConnect", QStringLiteral("Enabled"));
    Label13 = named<QLabel>(net, "Label13", QStringLiteral("Number of Players"));
    networknumplay = list(net, "networknumplay", playerCounts());
    Label22 = named<QLabel>(net, "Label22",
                            QStringLiteral("Vector - Automatic (~) strongly recommended"));
    networkvector = list(net, "networkvector", interruptVectors());
    Label2 = named<QLabel>(net, "Label2",
                           QStringLiteral("Socket Number Decimal Value (34889 is Default)"));
    netsocketnum = named<QLineEdit>(net, "netsocketnum");
    netsocketnum->setText(QStringLiteral("34889"));
    {
        auto* g = new QGridLayout(net);
        g->addWidget(NetworkConnect, 0, 0, 1, 2);
        g->addWidget(Label13, 1, 0);
        g->addWidget(networknumplay, 1, 1);
        g->addWidget(Label22, 2, 0);
        g->addWidget(networkvector, 2, 1);
        g->addWidget(Label2, 3, 0);
        g->addWidget(netsocketnum, 3, 1);
        g->setRowStretch(4, 1);
    }

    auto* serial = new QWidget;
    DukeMatchtabs->addTab(serial, QStringLiteral("Serial Connection"));
    SerialConnect = named<QRadioButton>(serial, "SerialConnect", QStringLiteral("Enabled"));
    Label23 = named<QLabel>(serial, "Label23", QStringLiteral("COM Port"));
    SerialCOM = list(serial, "SerialCOM", comPorts());
    Label5 = named<QLabel>(serial, "Label5", QStringLiteral("IRQ"));
    SerialIRQ = list(serial, "SerialIRQ", irqs());
    Label6 = named<QLabel>(serial, "Label6", QStringLiteral("Address HEX"));
    SerialAddress = list(serial, "SerialAddress", uartAddresses(), true);
    Label14 = named<QLabel>(serial, "Label14", QStringLiteral("Speed"));
    SerialSpeed = list(serial, "SerialSpeed", lineSpeeds());
    {
        auto* g = new QGridLayout(serial);
        g->addWidget(SerialConnect, 0, 0, 1, 2);
        g->addWidget(Label23, 1, 0);
        g->addWidget(SerialCOM, 1, 1);
        g->addWidget(Label5, 2, 0);
        g->addWidget(SerialIRQ, 2, 1);
        g->addWidget(Label6, 3, 0);
        g->addWidget(SerialAddress, 3, 1);
        g->addWidget(Label14, 4, 0);
        g->addWidget(SerialSpeed, 4, 1);
        g->setRowStretch(5, 1);
    }

    auto* modem = new QWidget;
    DukeMatchtabs->addTab(modem, QStringLiteral("Modem Setup"));
    ModemConnect = named<QRadioButton>(modem, "ModemConnect", QStringLiteral("Enabled"));
    // Starts empty: showModemList fills it at the end of the constructor.
    modemlist = list(modem, "modemlist", {});
    Label8 = named<QLabel>(modem, "Label8", QStringLiteral("COM Port"));
    ModemCOM = list(modem, "ModemCOM", comPorts());
    Label9 = named<QLabel>(modem, "Label9", QStringLiteral("IRQ"));
    ModemIRQ = list(modem, "ModemIRQ", irqs());
    Label12 = named<QLabel>(modem, "Label12", QStringLiteral("Address HEX"));
    ModemAddress = list(modem, "ModemAddress", uartAddresses(), true);
    Label15 = named<QLabel>(modem, "Label15", QStringLiteral("Speed"));
    ModemSpeed = list(modem, "ModemSpeed", lineSpeeds());
    Label18 = named<QLabel>(modem, "Label18", QStringLiteral("Init String"));
    ModemInit = named<QLineEdit>(modem, "ModemInit");
    ModemInit->setText(QStringLiteral("ATZ"));
    Label19 = named<QLabel>(modem, "Label19", QStringLiteral("Hang Up String"));
    ModemHangup = named<QLineEdit>(modem, "ModemHangup");
    ModemHangup->setText(QStringLiteral("ATH0=0"));
    {
        auto* g = new QGridLayout(modem);
        g->addWidget(ModemConnect, 0, 0);
        g->addWidget(modemlist, 0, 1);
        g->addWidget(Label8, 1, 0);
        g->addWidget(ModemCOM, 1, 1);
        g->addWidget(Label9, 2, 0);
        g->addWidget(ModemIRQ, 2, 1);
        g->addWidget(Label12, 3, 0);
        g->addWidget(ModemAddress, 3, 1);
        g->addWidget(Label15, 4, 0);
        g->addWidget(ModemSpeed, 4, 1);
        g->addWidget(Label18, 5, 0);
        g->addWidget(ModemInit, 5, 1);
        g->addWidget(Label19, 6, 0);
        g->addWidget(ModemHangup, 6, 1);
        g->setRowStretch(7, 1);
    }

    auto* phone = new QWidget;
    DukeMatchtabs->addTab(phone, QStringLiteral("Modem"));
    ModemPhone = named<QLineEdit>(phone, "ModemPhone");
    Command1 = named<QPushButton>(phone, "Command1", QStringLiteral("Add to List"));
    PhoneList = named<QListWidget>(phone, "PhoneList");
    Command2 = named<QPushButton>(phone, "Command2", QStringLiteral("Delete from list"));
    Mode = named<QGroupBox>(phone, "Mode", QStringLiteral("Dialing Mode"));
    // These three exclude one another without a button group because they share the parent Mode.
    ModemDIal = named<QRadioButton>(Mode, "ModemDIal", QStringLiteral("I will dial out"));
    ModemWait = named<QRadioButton>(Mode, "ModemWait", QStringLiteral("Wait and answer"));
    ModemAlreadyConnected =
        named<QRadioButton>(Mode, "ModemAlreadyConnected", QStringLiteral("Already Connected"));
    {
        auto* m = new QVBoxLayout(Mode);
        m->addWidget(ModemDIal);
        m->addWidget(ModemWait);
        m->addWidget(ModemAlreadyConnected);
        // The list takes the height of the buttons and the dialing mode beside it, so this
        // page is no taller than the other tabs' rows need.
        PhoneList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        auto* g = new QGridLayout(phone);
        g->addWidget(ModemPhone, 0, 0);
        g->addWidget(Command1, 0, 1);
        g->addWidget(PhoneList, 1, 0, 2, 1);
        g->addWidget(Command2, 1, 1, Qt::AlignTop);
        g->addWidget(Mode, 2, 1);
    }

    // Radio buttons exclude one another by themselves only among siblings. These three sit on
    // different pages, so without the group two connection kinds could be checked together.
    connectionKind->addButton(NetworkConnect);
    connectionKind->addButton(SerialConnect);
    connectionKind->addButton(ModemConnect);

    Command3 = named<QPushButton>(this, "Command3", QStringLiteral("&Finished"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command3);
    auto* l = new QVBoxLayout(this);
    l->addWidget(DukeMatchtabs);
    l->addLayout(buttons);

    // The guards come after the default texts are set, because each one takes the box's present
    // text as its first fallback: a refused first edit of the socket number goes back to 34889,
    // and one of the init string to ATZ.
    refuseWhatCommitCannotHold(netsocketnum, QStringLiteral("Socket Number"));
    refuseWhatCommitCannotHold(SerialAddress->lineEdit(), QStringLiteral("Address HEX"));
    refuseWhatCommitCannotHold(ModemAddress->lineEdit(), QStringLiteral("Address HEX"));
    refuseWhatCommitCannotHold(ModemInit, Label18->text());
    refuseWhatCommitCannotHold(ModemHangup, Label19->text());
    refuseWhatCommitCannotHold(ModemPhone, QStringLiteral("Phone Number"));
    connect(modemlist, &QComboBox::currentIndexChanged, this, &Networkfrm::modemChosen);
    connect(Command1, &QPushButton::clicked, this, &Networkfrm::addPhoneNumber);
    connect(Command2, &QPushButton::clicked, this, &Networkfrm::deletePhoneNumber);
    connect(PhoneList, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means no current entry, for which item() returns null. Picking a number copies it
        // into the phone box, which is the value choices() reads; the list itself is not part of
        // the choices.
        if (row >= 0)
            ModemPhone->setText(PhoneList->item(row)->text());
    });
    // Finished hides the window where it stands, while the close button and Escape also centre it
    // again.
    connect(Command3, &QPushButton::clicked, this, &QWidget::hide);

    // Wide enough to show all four tabs without scroll arrows.
    DukeMatchtabs->setMinimumWidth(DukeMatchtabs->tabBar()->sizeHint().width() + 8);
    showModemList();
    // Centred last, when the tabs, the buttons and the minimum width that decide the window's size
    // are in place.
    core::CenterForm(*this);
}

// Takes a snapshot of the controls without checking it; NetworkToCommit does the checking and
// reports what is wrong. When no connection button or no dialing button is checked, the field
// keeps the default that ConnectionChoices gives it.
ConnectionChoices Networkfrm::choices() const {
    ConnectionChoices c;
    if (NetworkConnect->isChecked())
        c.kind = ConnectionChoices::Kind::Network;
    else if (SerialConnect->isChecked())
        c.kind = ConnectionChoices::Kind::Serial;
    else if (ModemConnect->isChecked())
        c.kind = ConnectionChoices::Kind::Modem;

    c.numPlayers = networknumplay->currentText();
    c.vector = networkvector->currentText();
    c.socketNumber = netsocketnum->text();

    // The COM port goes out as a position in the list, counted from 0, with -1 for nothing chosen,
    // whereas the other lists go out as their text. Reordering comPorts() would therefore change
    // what a choice means.
    c.serialComIndex = SerialCOM->currentIndex();
    c.serialSpeed = SerialSpeed->currentText();
    c.serialIrq = SerialIRQ->currentText();
    c.serialAddress = SerialAddress->currentText();

    c.modemComIndex = ModemCOM->currentIndex();
    c.modemSpeed = ModemSpeed->currentText();
    c.modemIrq = ModemIRQ->currentText();
    c.modemAddress = ModemAddress->currentText();
    c.modemInit = ModemInit->text();
    c.modemHangup = ModemHangup->text();
    c.modemPhone = ModemPhone->text();
    if (ModemDIal->isChecked())
        c.dialMode = ConnectionChoices::DialMode::DialOut;
    else if (ModemWait->isChecked())
        c.dialMode = ConnectionChoices::DialMode::WaitAndAnswer;
    else if (ModemAlreadyConnected->isChecked())
        c.dialMode = ConnectionChoices::DialMode::AlreadyConnected;
    return c;
}

void Networkfrm::showModemList() {
    // Filling the list must not count as choosing a modem: the init and hang-up boxes keep
    // the strings the settings gave them.
    const QSignalBlocker blocker(modemlist);
    modemlist->clear();
    // Items must stay in the order of modems, since modemChosen uses the row as an index into it.
    for (const ModemEntry& m : m_program.share<launch::LaunchState>().modems)
        modemlist->addItem(m.name);
    // The first item added to the empty list became current, so the selection is cleared again.
    modemlist->setCurrentIndex(-1);
}

// Guards one text box with two handlers that share the string held, the last text that passed
// commitTextProblem. Qt sends textEdited for user edits alone and textChanged for every change, so
// edits can be refused while text set by code is let through. Both handlers own held, which lives
// as long as their connections.
void Networkfrm::refuseWhatCommitCannotHold(QLineEdit* box, const QString& field) {
    auto held = std::make_shared<QString>(box->text());
    // What code puts there (the stored settings, a chosen modem) is checked at the launch.
    connect(box, &QLineEdit::textChanged, this, [box, held] {
        // Reads the box, not the signal's argument, because the other handler may already have put
        // the old text back. Unfit text set by code stays in the box but does not become the
        // fallback.
        if (!commitTextProblem(box->text()))
            *held = box->text();
    });
    connect(box, &QLineEdit::textEdited, this, [this, box, field, held](const QString& text) {
        const std::optional<QString> problem = commitTextProblem(text);
        if (!problem) {
            *held = text;
            return;
        }
        // The cursor is read before setText, which moves it to the end, and is limited to the
        // restored text. With "ATZ" held, a refused paste that leaves the cursor at 9 puts it at
        // 3, while a cursor at 2 stays there.
        const int cursor = int(qMin(box->cursorPosition(), held->size()));
        // setText does not send textEdited, so restoring the text does not enter this handler
        // again.
        box->setText(*held);
        box->setCursorPosition(cursor);
        m_program.prompts().warn(
            kTitle, QStringLiteral("\"%1\" does not take that text: %2.").arg(field, *problem));
    });
}

void Networkfrm::modemChosen(int index) {
    const QList<ModemEntry>& modems = m_program.share<launch::LaunchState>().modems;
    // The index is -1 when the selection is cleared, and it can pass the end if the modems were
    // read again without refilling the list.
    if (index < 0 || index >= modems.size())
        return;
    ModemInit->setText(modems.at(index).initString);
    ModemHangup->setText(modems.at(index).hangupString);
}

void Networkfrm::addPhoneNumber() {
    // An empty box adds nothing; a number already listed is added a second time.
    if (!ModemPhone->text().isEmpty())
        PhoneList->addItem(ModemPhone->text());
}

void Networkfrm::deletePhoneNumber() {
    const int row = PhoneList->currentRow();
    // A list can have a current row that is not selected, so both are tested: a number that isn't
    // highlighted is not deleted.
    if (row < 0 || !PhoneList->item(row)->isSelected())
        return;
    {
        // Removing an entry is not choosing the one that moves up into its place.
        const QSignalBlocker blocker(PhoneList);
        // takeItem hands over ownership of the entry, so it has to be deleted here. The phone box
        // keeps the number, which can thus be added back.
        delete PhoneList->takeItem(row);
        PhoneList->setCurrentRow(-1);
    }
}

void Networkfrm::hideAndCentre() {
    // Hidden first, so the move to the centre is not seen and the next show starts from there.
    hide();
    core::CenterForm(*this);
}

// The window lives as long as the program: closing it only puts it away.
void Networkfrm::closeEvent(QCloseEvent* event) {
    // An ignored close event leaves the window open as far as Qt is concerned, hence the explicit
    // hide.
    event->ignore();
    hideAndCentre();
}

// QDialog calls this for Escape. The base version is not called, so the dialog sends no rejected
// or finished signal.
void Networkfrm::reject() {
    hideAndCentre();
}

} // namespace launch
