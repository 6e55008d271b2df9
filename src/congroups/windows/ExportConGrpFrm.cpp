/*
 * Copies one CON group's files, its attachments and, when ticked, a batch file into the folder
 * picked in the directory list. ShowExportConGroup sets the source folder, the description file
 * name and the caption before showModal, because the first showing takes its starting folder from
 * them. The export button runs exportCongroup on the listed folder and then hides the window.
 * Failures are reported file by file and do not stop the remaining copies.
 */
#include "congroups/windows/ExportConGrpFrm.h"

#include "congroups/con_group_export.h"
#include "core/file_helpers.h"
#include "core/messages.h"
#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "core/windows/new_folder.h"
#include "core/windows/ui_helpers.h"
#include "platform/dosfs.h"
#include "platform/prompts.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimer>

namespace congroups {

namespace dosfs = platform::dosfs;
using core::named;

namespace {

const QString kTitle = QStringLiteral("Export CON Group");

} // namespace

ExportConGrpFrm::ExportConGrpFrm(core::Program& program) : m_program(program) {
    setObjectName(QStringLiteral("ExportConGrpFrm"));
    setWindowTitle(kTitle);
    Drive1 = new platform::DriveListBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new platform::DirListBox(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    File1 = new platform::FileListBox(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setPattern(QStringLiteral("*.CGP"));
    Check1 =
        named<QCheckBox>(this, "Check1", QStringLiteral("Generat a BAT file for DOS launching"));
    Command3 = named<QPushButton>(this, "Command3", QStringLiteral("&Make Directory"));
    Command2 = named<QPushButton>(this, "Command2", QStringLiteral("&Export"));
    Command1 = named<QPushButton>(this, "Command1", QStringLiteral("&Cancel"));
    // Enter exports; "Make Directory" only asks for a name when it is chosen.
    Command2->setDefault(true);

    auto* g = new QGridLayout(this);
    g->addWidget(Drive1, 0, 0);
    g->addWidget(Dir1, 1, 0);
    g->addWidget(File1, 0, 1, 2, 1);
    g->addWidget(Check1, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command3);
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    g->addLayout(buttons, 3, 0, 1, 2);
    setFixedSize(520, 360);
    core::CenterForm(*this);

    // When the directory list cannot move to the chosen drive, the drive box is put back to the
    // drive of the folder still listed, so the two do not disagree.
    connect(Drive1, &platform::DriveListBox::Change, this, [this] {
        if (!Dir1->setPathToDrive(Drive1->Drive()))
            Drive1->setDrive(Dir1->Path());
    });
    connect(Dir1, &platform::DirListBox::Change, this, [this] { File1->setPath(Dir1->Path()); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void ExportConGrpFrm::showModal() {
    // Placed once per window object: a later showing keeps the folder picked last, even when
    // exportconpath has changed since. The drive and file lists follow Dir1's own path, so all
    // three start from the same folder.
    if (!m_placed) {
        m_placed = true;
        Dir1->setPath(exportconpath);
        Drive1->setDrive(Dir1->Path());
        File1->setPath(Dir1->Path());
    }
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    // In a dialog the focused push button takes Enter, so the focus returns to Export at each
    // showing instead of staying on the button used last.
    Command2->setFocus();
}

void ExportConGrpFrm::copyReported(const QString& source, const QString& destination) {
    if (!dosfs::isFile(source)) {
        // A missing file, or a sub folder of the attachments, which is not copied.
        core::CopyFileChecked(m_program.prompts(), source, destination);
        return;
    }
    QString error;
    // The failure ends here with a message; nothing is returned, so the caller goes on with the
    // next file.
    if (!dosfs::copyFile(source, destination, &error))
        m_program.prompts().warn(kTitle, error);
}

void ExportConGrpFrm::exportCongroup(const QString& topath) {
    // The last four characters are dropped as the extension: "TEST.CGP" gives the group "TEST". A
    // name of four characters or fewer leaves no group name, and then nothing is written, the
    // batch file included.
    if (exportCONName.size() <= 4)
        return;
    const QString group = exportCONName.left(exportCONName.size() - 4);
    for (const QString& name : exportFileNames(group))
        copyReported(dosfs::join(exportconpath, name), dosfs::join(topath, name));

    // Attachments sit in a sub folder named after the group, but are copied straight into topath
    // beside the group's own files. A group without that folder simply has none.
    const QString attachments = dosfs::join(exportconpath, group);
    if (dosfs::isFolder(attachments))
        for (const QString& entry :
             dosfs::list(attachments, QStringLiteral("*"), dosfs::Entries::FilesAndFolders))
            copyReported(dosfs::join(attachments, entry), dosfs::join(topath, entry));

    if (Check1->isChecked()) {
        QString error;
        if (!dosfs::writeFile(dosfs::join(topath, batchFileName(group)), batchFileText(group),
                              &error))
            m_program.prompts().warn(kTitle, error);
    }
}

void ExportConGrpFrm::Command3_Click() {
    core::AskNewFolder(m_program.prompts(), *Dir1);
}

void ExportConGrpFrm::Command2_Click() {
    exportCongroup(Dir1->Path());
    hide();
}

void ExportConGrpFrm::Command1_Click() {
    hide();
}

// Escape reaches a QDialog as reject, so it takes the same path as the Cancel button.
void ExportConGrpFrm::reject() {
    Command1_Click();
}

void ExportConGrpFrm::closeEvent(QCloseEvent* event) {
    event->accept();
    hide();
    core::Program* program = &m_program;
    // The window must not be destroyed inside its own event handler, so discarding waits for the
    // event loop. The lambda holds only the program pointer and does not touch this window.
    QTimer::singleShot(0, program, [program] { program->discard<ExportConGrpFrm>(); });
}

void ShowExportConGroup(core::Program& program, const QString& folder,
                        const QString& descriptionFile, const QString& caption) {
    ExportConGrpFrm& w = program.window<congroups::ExportConGrpFrm>();
    w.exportconpath = folder;
    w.exportCONName = descriptionFile;
    w.setWindowTitle(caption);
    w.showModal();
}

} // namespace congroups
