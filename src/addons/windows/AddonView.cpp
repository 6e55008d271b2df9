/*
 * Runs the dialog that edits one add-on's variable values directly in the shared table.
 * Form_Activate reads the add-on's head again for its texts, while the current values come from
 * the table row and are backed up. Selecting a variable loads its range and value into the scroll
 * bar and value box. User edits from the bar or the Default button end up in vartext_Change, which
 * checks and stores them. m_setByProgram separates those edits from the dialog's own updates, and
 * m_count limits which rows may be touched.
 */
#include "addons/windows/AddonView.h"

#include "addons/addon_file.h"
#include "addons/addons_state.h"
#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace addons {

// Raises m_setByProgram for the length of a scope, so the change handlers ignore what the dialog
// sets itself. The destructor lowers the flag outright instead of restoring its earlier state, so
// guards must not be nested: the inner one would end the protection of the outer.
class AddonView::SetByProgram {
  public:
    explicit SetByProgram(AddonView& view) : m_flag(view.m_setByProgram) { m_flag = true; }
    // Lowered whether or not the control's change handler ran: setting a control to the
    // value it already has raises no change, and a flag left up would swallow the user's
    // next edit.
    ~SetByProgram() { m_flag = false; }

  private:
    bool& m_flag;
};

AddonView::AddonView(core::Program& program) : QDialog(nullptr), m_program(program) {
    setObjectName(QStringLiteral("AddonView"));
    setWindowTitle(QStringLiteral("Addon"));
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Description"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Description = new QPlainTextEdit(this);
    Description->setObjectName(QStringLiteral("Description"));
    Description->setReadOnly(true);
    Description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Label2 = new QLabel(QStringLiteral("Controls"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Varlist = new QListWidget(this);
    Varlist->setObjectName(QStringLiteral("Varlist"));
    // A long title scrolls rather than losing its end to an ellipsis.
    Varlist->setTextElideMode(Qt::ElideNone);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    vartext = new QLineEdit(this);
    vartext->setObjectName(QStringLiteral("vartext"));
    vartext->setMaximumWidth(80);
    Varscroll = new QScrollBar(Qt::Horizontal, this);
    Varscroll->setObjectName(QStringLiteral("Varscroll"));
    Command3 = new QPushButton(QStringLiteral("&Default"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command1 = new QPushButton(QStringLiteral("&Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    // Enter keeps the typed value: Ok, never "&Default", takes it.
    Command1->setDefault(true);
    Command3->setAutoDefault(false);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(48, 48);

    auto* left = new QVBoxLayout;
    left->addWidget(Label1);
    left->addWidget(Description);
    auto* right = new QVBoxLayout;
    right->addWidget(Label2);
    right->addWidget(Varlist);
    right->addWidget(Label3);
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(vartext);
    valueRow->addWidget(Varscroll, 1);
    valueRow->addWidget(Command3);
    right->addLayout(valueRow);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Picture1);
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* grid = new QGridLayout(this);
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->addLayout(buttons, 1, 0, 1, 2);
    resize(620, 360);

    beep = [] { QApplication::beep(); };

    // A key move selects as it makes the row current; a click selects only after that.
    connect(Varlist, &QListWidget::itemSelectionChanged, this, [this] { Varlist_Click(); });
    connect(Varscroll, &QScrollBar::valueChanged, this, [this] { Varscroll_Change(); });
    connect(vartext, &QLineEdit::textChanged, this, [this] { vartext_Change(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // The value box has no double-click signal, so eventFilter watches its events instead.
    vartext->installEventFilter(this);

    core::CenterForm(*this);
}

void AddonView::Form_Activate() {
    // Cleared before anything can fail: with a count of 0, selected() returns null and
    // restoreBackup writes nothing, so after an early return the dialog leaves the table alone.
    m_count = 0;
    m_backup.clear();
    AddonsState& state = m_program.share<addons::AddonsState>();
    const QString path = addonFilePath(m_program.core().paths.AddonPath, AddonViewName);
    ReadError error;
    const auto head = readAddonHead(path, &error);
    if (!head) {
        m_program.prompts().warn(QStringLiteral("Addon"),
                                 QStringLiteral("The add-on \"%1\" cannot be configured.\r%2")
                                     .arg(AddonViewName, error.message));
        return;
    }
    state.AddonHeader = head->header;

    QString description = head->header.description;
    while (description.endsWith(QLatin1Char(' ')))
        description.chop(1);
    Description->setPlainText(description.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    setWindowTitle(QStringLiteral("Configuring Addon - ") + head->header.shownName());

    const int count = head->header.variableCount;
    if (!variablesFitSlot(AddonViewNum, count)) {
        // The add-on changed since it was loaded into this slot.
        m_program.prompts().warn(QStringLiteral("Addon"),
                                 QStringLiteral("%1 now declares %2 variables, which slot %3 "
                                                "cannot hold. Load the add-ons again to "
                                                "configure it.")
                                     .arg(path)
                                     .arg(count)
                                     .arg(AddonViewNum));
        return;
    }
    m_count = count;
    auto& row = state.AddonVariables[AddonViewNum];
    for (int i = 0; i < m_count; ++i) {
        Varlist->addItem(trimBlanks(head->variables.at(i).title));
        // Backs up the value in the table, which may differ from the one just read from the file.
        m_backup.append(row[i].value);
    }
    // Selecting the first row triggers Varlist_Click, which needs m_count and the table row, so
    // this comes last.
    if (Varlist->count() > 0)
        Varlist->setCurrentRow(0);
}

AddonVariable* AddonView::selected() {
    const int i = Varlist->currentRow();
    // The current row can change before the selection follows it. Asking for both keeps a handler
    // that runs in between from acting on a variable not yet selected.
    if (i < 0 || i >= m_count || !Varlist->currentItem() || !Varlist->currentItem()->isSelected())
        return nullptr;
    return &m_program.share<addons::AddonsState>().AddonVariables[AddonViewNum][i];
}

ValueBounds AddonView::selectedBounds() const {
    const int i = Varlist->currentRow();
    // Takes the range from the scroll bar, where Varlist_Click put the selected variable's bounds,
    // so it holds only once that has run for the current row.
    ValueBounds b{Varscroll->minimum(), Varscroll->maximum(), 0};
    if (i >= 0 && i < m_count)
        b.fallback = std::clamp<int>(
            m_program.share<addons::AddonsState>().AddonVariables[AddonViewNum][i].defaultValue,
            b.minimum, b.maximum);
    return b;
}

void AddonView::Varlist_Click() {
    AddonVariable* v = selected();
    if (!v)
        return;
    const ValueBounds b = valueBounds(*v);
    {
        // Changing the range can move the bar. With the bar at 0 and a new minimum of 5 it jumps
        // to 5, and without the guard Varscroll_Change would pass that on and overwrite the value
        // of the variable just selected.
        SetByProgram guard(*this);
        Varscroll->setMinimum(b.minimum);
    }
    {
        SetByProgram guard(*this);
        Varscroll->setMaximum(b.maximum);
    }
    const ScrollSteps steps = scrollSteps(b.maximum);
    Varscroll->setSingleStep(steps.small);
    Varscroll->setPageStep(steps.large);
    {
        SetByProgram guard(*this);
        Varscroll->setValue(v->value);
    }
    {
        SetByProgram guard(*this);
        vartext->setText(QString::number(v->value));
    }
    Label3->setText(trimBlanks(v->title));
}

void AddonView::Varscroll_Change() {
    if (!selected() || m_setByProgram)
        return;
    // Goes through the value box, so that vartext_Change remains the one place where an edit is
    // stored. Setting a text the box already shows raises no change, hence the direct call.
    const QString text = QString::number(Varscroll->value());
    if (vartext->text() == text)
        vartext_Change(); // the box shows it already; store it all the same
    else
        vartext->setText(text);
}

void AddonView::vartext_Change() {
    AddonVariable* v = selected();
    if (!v || m_setByProgram)
        return;
    const TypedValue typed = typedValue(vartext->text(), selectedBounds());
    if (typed.rejected) {
        // Setting the text runs this handler again, and that inner call stores the fallback and
        // moves the bar. With bounds 1 to 10 and a default of 5, emptying the box reads as 0, is
        // rejected and turns into "5" before the beep.
        vartext->setText(QString::number(typed.value));
        beep();
        return;
    }
    v->value = static_cast<std::int16_t>(typed.value);
    // Moving the bar must not rewrite what the user is typing ("-", "12abc").
    SetByProgram guard(*this);
    Varscroll->setValue(typed.value);
}

void AddonView::Command3_Click() {
    if (!selected() || m_setByProgram)
        return;
    const int fallback = selectedBounds().fallback;
    // Moving the bar sets off the chain that updates the box and stores the value. A bar already
    // at the default raises no change, so a box showing something else, such as "5abc" for 5, is
    // set directly.
    if (Varscroll->value() != fallback)
        Varscroll->setValue(fallback);
    else if (vartext->text() != QString::number(fallback))
        vartext->setText(QString::number(fallback));
}

void AddonView::Command1_Click() {
    const auto& row = m_program.share<addons::AddonsState>().AddonVariables;
    // Makes the accepted values the new backup, so that a later restoreBackup does not undo them.
    for (int i = 0; i < m_count; ++i)
        m_backup[i] = row[AddonViewNum][i].value;
    accept();
}

void AddonView::restoreBackup() {
    auto& table = m_program.share<addons::AddonsState>().AddonVariables;
    for (int i = 0; i < m_count && i < m_backup.size(); ++i)
        table[AddonViewNum][i].value = m_backup.at(i);
}

void AddonView::Command2_Click() {
    reject();
}

void AddonView::reject() {
    // Escape reaches this override straight from QDialog and Cancel through Command2_Click, so
    // both restore the values in one place.
    restoreBackup();
    QDialog::reject();
}

void AddonView::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Activating again then would back up the half-edited values, and Cancel could no
    // longer return to the original ones.
    if (!event->spontaneous())
        Form_Activate();
}

void AddonView::closeEvent(QCloseEvent* event) {
    // Restores the values itself, since this override does not pass the event on to QDialog. The
    // count drops to 0 afterwards, because restoreBackup still needs it, and from then on the
    // controls cannot change the table.
    restoreBackup();
    m_count = 0;
    event->accept();
    hide();
    // Closed through its title bar the dialog is discarded; the next use creates it afresh.
    core::Program* program = &m_program;
    // Discarding waits for the event loop, so the dialog is not destroyed while its own close
    // handler is running. The lambda captures the program rather than the dialog.
    QTimer::singleShot(0, program, [program] { program->discard<AddonView>(); });
}

bool AddonView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == vartext && event->type() == QEvent::MouseButtonDblClick)
        Command3_Click();
    // The double click is not consumed here: after the default is set, the event goes on through
    // the base class.
    return QDialog::eventFilter(watched, event);
}

} // namespace addons
