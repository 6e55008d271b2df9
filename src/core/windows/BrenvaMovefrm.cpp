/*
 * Lets the user pick a destination folder, then moves a file and its companions there. showFor()
 * stores the job in the public fields and shows the dialog; Ok copies the picked folder into
 * topath, runs the move, refreshes the lists and reports what was left behind. While browsing, a
 * drive change moves the folder list, which in turn updates the read-only path box.
 */
#include "core/windows/BrenvaMovefrm.h"

#include "core/file_move.h"

#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "core/windows/new_folder.h"
#include "core/windows/ui_helpers.h"
#include "platform/prompts.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace core {

BrenvaMovefrm::BrenvaMovefrm(Program& program) : m_program(program) {
    setObjectName(QStringLiteral("BrenvaMovefrm"));
    setWindowTitle(QStringLiteral("Move"));
    label1 = named<QLabel>(this, "label1", QStringLiteral("Selection destination...."));
    Drive1 = new platform::DriveListBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new platform::DirListBox(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Text1 = named<QLineEdit>(this, "Text1");
    Text1->setReadOnly(true);
    Command1 = named<QPushButton>(this, "Command1", QStringLiteral("&New folder"));
    Command3 = named<QPushButton>(this, "Command3", QStringLiteral("&Ok"));
    Command2 = named<QPushButton>(this, "Command2", QStringLiteral("&Cancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addStretch();
    buttons->addWidget(Command3);
    buttons->addWidget(Command2);
    auto* g = new QGridLayout(this);
    g->addWidget(label1, 0, 0);
    g->addWidget(Drive1, 1, 0);
    g->addWidget(Dir1, 2, 0);
    g->addWidget(Text1, 3, 0);
    g->addLayout(buttons, 4, 0);
    // Enter moves; "New folder" only asks for a name when it is chosen.
    Command3->setDefault(true);
    resize(360, 380);
    CenterForm(*this);

    // When the folder list does not take the new drive, the drive list is set back from the folder
    // still shown, so the two agree.
    connect(Drive1, &platform::DriveListBox::Change, this, [this] {
        if (!Dir1->setPathToDrive(Drive1->Drive()))
            Drive1->setDrive(Dir1->Path());
    });
    connect(Dir1, &platform::DirListBox::Change, this, [this] { Text1->setText(Dir1->Path()); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void BrenvaMovefrm::showModal() {
    // Uses show() and not exec(), so the caller gets control back before the user has answered;
    // the move therefore runs from the Ok handler.
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    Form_Activate();
    Command3->setFocus();
}

void BrenvaMovefrm::showFor(const QString& fromFolder, const QString& toFolder,
                            const QString& fileName, const QStringList& alsoMoveFiles,
                            const QString& alsoMoveFolderName) {
    frompath = fromFolder;
    topath = toFolder;
    fromfilename = fileName;
    tofilename = fileName;
    alsoMove = alsoMoveFiles;
    alsoMoveFolder = alsoMoveFolderName;
    setWindowTitle(QStringLiteral("Move - ") + fileName);
    showModal();
}

// The drive list and the path box are set from Dir1->Path() and not from topath, so they show the
// folder the list really went to.
void BrenvaMovefrm::Form_Activate() {
    Dir1->setPath(topath);
    Drive1->setDrive(Dir1->Path());
    Text1->setText(Dir1->Path());
}

void BrenvaMovefrm::Command1_Click() {
    core::AskNewFolder(m_program.prompts(), *Dir1);
}

// The lists are refreshed whatever the outcome, since a move that failed midway has still changed
// both folders.
void BrenvaMovefrm::Command3_Click() {
    topath = Dir1->Path();
    const MoveOutcome outcome = movefiles();
    m_program.refreshAllLists();
    hide();
    // The three-argument arg() fills all places in one pass, so a % sequence in a folder or file
    // name is not taken for a placeholder.
    if (!outcome.notMoved.isEmpty())
        m_program.prompts().warn(
            windowTitle(),
            QStringLiteral("Not moved to %1:\r%2\r\r%3.")
                .arg(topath, outcome.notMoved.join(QLatin1Char('\r')), outcome.reason));
}

void BrenvaMovefrm::Command2_Click() {
    hide();
}

// The callback grants a replacement only on an explicit Yes; No is the default button, so a stray
// Enter does not grant it.
MoveOutcome BrenvaMovefrm::movefiles() {
    return MoveFileFamily(frompath, topath, fromfilename, alsoMove, alsoMoveFolder,
                          [this](const QString& target) {
                              return m_program.prompts().message(
                                         windowTitle(),
                                         QStringLiteral("%1 already holds a different file of "
                                                        "that name.\r\rReplace it?")
                                             .arg(target),
                                         platform::Buttons::YesNoDefaultNo,
                                         platform::Icon::Question) == platform::Answer::Yes;
                          });
}

} // namespace core
