/*
 * Edits the two keys of each game function in three lists that act as one table, where row i is
 * function i. The constructor reads the buffer once; a double click on a key opens the chooser,
 * stores its key and clears that key elsewhere. Set writes the columns into the buffer and the
 * file. Set, Cancel and the title bar all end in unload, so a dialog is used for one opening.
 */
#include "setupfile/windows/KbdSetup.h"

#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "core/windows/ui_helpers.h"
#include "platform/gui/event_loop.h"
#include "platform/prompts.h"
#include "setupfile/key_bindings.h"
#include "setupfile/windows/binding_dialogs.h"
#include "setupfile/windows/choosekey.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

namespace setupfile {

using core::named;

namespace {

QStringList rows(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

void setRows(QListWidget* list, const QStringList& texts) {
    // Stops at the shorter of the two, so the list never gains or loses rows.
    for (int i = 0; i < list->count() && i < texts.size(); ++i)
        list->item(i)->setText(texts[i]);
}

} // namespace

KbdSetup::KbdSetup(core::Program& program) : QDialog(nullptr), m_program(program) {
    setObjectName(QStringLiteral("KbdSetup"));
    setWindowTitle(QStringLiteral("Keyboard Setup"));
    // chooseKey reads the chosen key as soon as this returns, so whatever takes its place must
    // also wait until the chooser is finished, as exec does.
    showChooser = [](choosekey& chooser) { chooser.exec(); };

    ListFunction = named<QListWidget>(this, "ListFunction");
    key1 = named<QListWidget>(this, "key1");
    key2 = named<QListWidget>(this, "key2");
    Check1 = named<QCheckBox>(this, "Check1", QStringLiteral("Warn if key is already taken"));
    Command2 = named<QPushButton>(this, "Command2", QStringLiteral("&Set"));
    Command1 = named<QPushButton>(this, "Command1", QStringLiteral("&Cancel"));
    // The tick is not kept: unload discards the dialog, so the next opening warns again.
    Check1->setChecked(true);
    // Enter belongs to the lists; only a click on "&Set" writes DUKE3D.CFG.
    Command2->setAutoDefault(false);
    Command1->setAutoDefault(false);
    ListFunction->addItems(keyboardFunctionNames());

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Function")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Keystroke 1")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Keystroke 2")), 0, 2);
    grid->addWidget(ListFunction, 1, 0);
    grid->addWidget(key1, 1, 1);
    grid->addWidget(key2, 1, 2);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Check1);
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    resize(520, 420);

    for (QListWidget* list : {ListFunction, key1, key2}) {
        // Selecting a row in one list selects it in the others, whose signals call selectRow
        // again; that ends because a list already on the row is skipped. The scroll bars below
        // settle likewise, as setting an unchanged value emits nothing.
        connect(list, &QListWidget::currentRowChanged, this, &KbdSetup::selectRow);
        // The lists scroll together so a row's function and keys stay side by side.
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
            for (QListWidget* other : {ListFunction, key1, key2})
                other->verticalScrollBar()->setValue(value);
        });
    }
    connect(key1, &QListWidget::itemDoubleClicked, this, [this] { key1_DblClick(); });
    connect(key2, &QListWidget::itemDoubleClicked, this, [this] { key2_DblClick(); });
    connect(Command2, &QPushButton::clicked, this, &KbdSetup::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &KbdSetup::Command1_Click);

    getkeysfromgrpbuffer();
    // No row is chosen until the user picks one; a list taking the focus would otherwise
    // make its first row current.
    for (QListWidget* list : {ListFunction, key1, key2})
        list->setCurrentIndex(QModelIndex());
    core::CenterForm(*this);
}

void KbdSetup::getkeysfromgrpbuffer() {
    platform::WaitCursor wait;
    // The lists must be emptied first, since addItems appends and would leave the new keys below
    // the old rows, out of step with the functions.
    key1->clear();
    key2->clear();
    const KeyColumns keys = readKeyBindings(m_program.core().buffers.DukeCFGBuffer.text());
    key1->addItems(keys.key1);
    key2->addItems(keys.key2);
}

void KbdSetup::selectRow(int row) {
    // Row i of the three lists belongs to function i.
    for (QListWidget* list : {ListFunction, key1, key2})
        if (list->currentRow() != row)
            list->setCurrentRow(row);
}

void KbdSetup::key1_DblClick() {
    chooseKey(key1, key2);
}
void KbdSetup::key2_DblClick() {
    chooseKey(key2, key1);
}

// Runs for both columns: chosen is the one that was double-clicked, and other is searched for the
// same key as well.
void KbdSetup::chooseKey(QListWidget* chosen, QListWidget* other) {
    const int row = chosen->currentRow();
    if (row < 0)
        return;
    selectRow(row);
    const QString function = ListFunction->item(row)->text();

    // The pointer turns null if the chooser is destroyed while it is shown, which the test after
    // showChooser depends on.
    QPointer<choosekey> chooser(&m_program.window<setupfile::choosekey>());
    chooser->txtKey->setText(chosen->item(row)->text());
    chooser->setWindowTitle(QStringLiteral("Choose a Key - ") + function);
    showChooser(*chooser);
    // A chooser closed through its title bar is gone; a fresh one holds no key.
    if (!chooser || chooser->closedByTitleBar())
        m_program.discard<choosekey>();
    // Asks the program for the chooser again, because the one shown may just have been discarded.
    // Closing it by the title bar therefore empties this key.
    chosen->item(row)->setText(m_program.window<setupfile::choosekey>().txtKey->text());

    // These copies already hold the new key. If row 4 of key1 has just received LCtrl, an LCtrl in
    // row 9 of key1 or in row 4 of key2 is cleared in the copies, and the lists follow after the
    // messages.
    QStringList chosenKeys = rows(chosen);
    QStringList otherKeys = rows(other);
    const QStringList warnings =
        clearDuplicateKeys(chosenKeys, otherKeys, row, Check1->isChecked());
    for (const QString& text : warnings)
        m_program.prompts().message(kKeyTakenTitle, text, platform::Buttons::Ok,
                                    platform::Icon::Information);
    setRows(chosen, chosenKeys);
    setRows(other, otherKeys);
}

void KbdSetup::Command2_Click() {
    {
        platform::WaitCursor wait;
        QString text = m_program.core().buffers.DukeCFGBuffer.text();
        // The columns go in as key1 and key2 whichever was edited last, and their rows must still
        // be in the order of keyboardFunctionNames.
        setKeyBindings(text, {rows(key1), rows(key2)});
        m_program.core().buffers.DukeCFGBuffer.setText(text);
    }
    WriteBindingsCfg(m_program);
    unload();
}

void KbdSetup::Command1_Click() {
    unload();
}

void KbdSetup::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    unload();
}

// Runs inside the dialog's own slots and close event, where destroying the dialog at once would
// pull it from under the running code.
void KbdSetup::unload() {
    hide();
    // The next opening reads DUKE3D.CFG afresh.
    discardLater(m_program, this);
}

void KbdSetup::keyPressEvent(QKeyEvent* event) {
    if (!clickFocusedButtonOnEnter(*this, *event))
        QDialog::keyPressEvent(event);
}

} // namespace setupfile
