/*
 * Lets the user name one key, by pressing it or picking it from a list, and leaves the name in
 * txtKey. An event filter on the dialog and its children sends key presses to Form_KeyDown. Ok
 * only hides the dialog, so it can be shown again, while closing it sets a flag and has it
 * unloaded.
 */
#include "setupfile/windows/choosekey.h"

#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "core/windows/ui_helpers.h"
#include "platform/gui/virtual_keys.h"
#include "setupfile/key_bindings.h"
#include "setupfile/windows/binding_dialogs.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace setupfile {

using core::named;

choosekey::choosekey(core::Program& program) : QDialog(nullptr), m_program(program) {
    setObjectName(QStringLiteral("choosekey"));
    setWindowTitle(QStringLiteral("Choose a Key"));
    Label1 = named<QLabel>(
        this, "Label1",
        QStringLiteral("Make sure the NumLock key is on.  Select a key from the list "
                       "box below or press a key on the keyboard. For the SHIFT, "
                       "ALT, and CNTRL keys, it is best to choose from the list box."));
    Label1->setWordWrap(true);
    Combo1 = named<QComboBox>(this, "Combo1");
    Combo1->addItems(specialKeyNames());
    // Filling an empty combo box selects its first entry; -1 undoes that, so nothing looks chosen
    // while txtKey is empty.
    Combo1->setCurrentIndex(-1);
    txtKey = named<QLineEdit>(this, "txtKey");
    txtKey->setReadOnly(true);
    Command1 = named<QPushButton>(this, "Command1", QStringLiteral("&Ok"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(new QLabel(QStringLiteral("Specail Key List")));
    layout->addWidget(Combo1);
    layout->addWidget(new QLabel(QStringLiteral("Key assigned")));
    layout->addWidget(txtKey);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    Label1->setFixedWidth(300);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Combo1, &QComboBox::activated, this, &choosekey::Combo1_Click);
    connect(Command1, &QPushButton::clicked, this, &choosekey::Command1_Click);

    // Key presses reach the window before its controls, whichever has the focus.
    installEventFilter(this);
    // Has to follow the layout code: the two unnamed labels become children of the dialog only
    // when the layout takes them in.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    core::CenterForm(*this);
}

void choosekey::Combo1_Click(int index) {
    if (index < 0)
        return;
    txtKey->setText(Combo1->itemText(index));
    Command1->setFocus();
}

void choosekey::Command1_Click() {
    hide();
}

void choosekey::Form_KeyDown(int virtualKey) {
    // The focus moves to Ok even for a key without a name; txtKey then keeps the earlier choice.
    Command1->setFocus();
    if (const auto name = keyNameForVirtualKey(virtualKey))
        txtKey->setText(*name);
}

bool choosekey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        Form_KeyDown(platform::toVirtualKey(*static_cast<QKeyEvent*>(event)));
        // The key is taken as the key to bind: Enter, Esc or Tab do not act on the controls.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void choosekey::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    // Set before the handler returns, so a caller coming back from exec() can tell closing from
    // Ok, which also just hides the dialog.
    m_closedByTitleBar = true;
    hide();
    discardLater(m_program, this);
}

} // namespace setupfile
