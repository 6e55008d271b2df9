/*
 * Asks for a search text and a starting point and passes both to the callback given to showModal.
 * Both find buttons do the same through findClicked: the radio buttons decide where the search
 * starts, not the button pressed. Cancel and Escape hide the dialog without calling back, and
 * closing it through the title bar also discards it.
 */
#include "congroups/windows/FindDialogFrm.h"

#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "core/windows/ui_helpers.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace congroups {

using core::named;

FindDialogFrm::FindDialogFrm(core::Program& program) : m_program(program) {
    setObjectName(QStringLiteral("FindDialogFrm"));
    setWindowTitle(QStringLiteral("Find "));
    Label1 = named<QLabel>(this, "Label1", QStringLiteral("Search String"));
    searchtext = named<QLineEdit>(this, "searchtext");
    Option2 = named<QRadioButton>(this, "Option2", QStringLiteral("Start at Beginning"));
    Option1 = named<QRadioButton>(this, "Option1", QStringLiteral("Start From Current Postion"));
    // Radio buttons with the same parent exclude each other, so one of the two is now checked at
    // all times and reading Option1 alone tells the choice.
    Option1->setChecked(true);
    Command2 = named<QPushButton>(this, "Command2", QStringLiteral("&Find First"));
    Command1 = named<QPushButton>(this, "Command1", QStringLiteral("Find Next"));
    Command3 = named<QPushButton>(this, "Command3", QStringLiteral("&Cancel"));
    Command2->setDefault(true);

    auto* g = new QGridLayout(this);
    g->addWidget(Label1, 0, 0);
    g->addWidget(searchtext, 1, 0);
    auto* options = new QVBoxLayout;
    options->addWidget(Option2);
    options->addWidget(Option1);
    g->addLayout(options, 2, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    buttons->addStretch();
    g->addLayout(buttons, 0, 1, 3, 1);
    setFixedSize(sizeHint().expandedTo(QSize(380, 0)));
    core::CenterForm(*this);

    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

void FindDialogFrm::showModal(std::function<void(const QString&, bool)> search) {
    // Each showing replaces the callback of the one before; whatever it captures must still exist
    // when a find button is pressed.
    m_search = std::move(search);
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    searchtext->setFocus();
    searchtext->selectAll();
}

void FindDialogFrm::findClicked() {
    canceled = false;
    // Hidden before the callback runs, so this application-modal dialog no longer blocks the
    // window being searched.
    hide();
    // The flag means "from the beginning": false while Option1 is checked, true for Option2. An
    // empty text is passed on as well.
    if (m_search)
        m_search(searchtext->text(), !Option1->isChecked());
}

void FindDialogFrm::Command2_Click() {
    findClicked();
}

void FindDialogFrm::Command1_Click() {
    findClicked();
}

void FindDialogFrm::Command3_Click() {
    canceled = true;
    hide();
}

void FindDialogFrm::reject() {
    Command3_Click();
}

void FindDialogFrm::closeEvent(QCloseEvent* event) {
    canceled = true;
    event->accept();
    hide();
    core::Program* program = &m_program;
    // Runs after this handler has returned, since the dialog cannot be destroyed while it is still
    // handling its close event.
    QTimer::singleShot(0, program, [program] { program->discard<FindDialogFrm>(); });
}

} // namespace congroups
