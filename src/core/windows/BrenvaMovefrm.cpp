#include "core/windows/BrenvaMovefrm.h"

#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "core/windows/new_folder.h"
#include "core/windows/ui_helpers.h"
#include "launch/windows/launch_lists.h"
#include "platform/dosfs.h"
#include "platform/prompts.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>

core::BrenvaMovefrm& core::Program::moveFiles() {
    return window<core::BrenvaMovefrm>();
}

namespace core {

namespace dosfs = platform::dosfs;

namespace {

QString sameFolderKey(const QString& folder) {
    const QString resolved = dosfs::resolve(folder);
    const QString c = QFileInfo(resolved).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(QFileInfo(resolved).absoluteFilePath()) : c;
}

// Moves a folder with everything in it; a folder of that name at the target takes its entries.
bool moveFolder(const QString& from, const QString& to) {
    if (!QFileInfo::exists(to) && QDir().rename(from, to))
        return true;
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = dosfs::join(to, QDir(from).relativeFilePath(source));
        if (it.fileInfo().isDir() ? !QDir().mkpath(target) : !dosfs::copyFile(source, target))
            return false;
    }
    return QDir(from).removeRecursively();
}

} // namespace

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
    resize(360, 380);
    CenterForm(*this);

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
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    Form_Activate();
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

void BrenvaMovefrm::Form_Activate() {
    Dir1->setPath(topath);
    Drive1->setDrive(Dir1->Path());
    Text1->setText(Dir1->Path());
}

void BrenvaMovefrm::Command1_Click() {
    core::AskNewFolder(m_program.prompts(), *Dir1);
}

void BrenvaMovefrm::Command3_Click() {
    topath = Dir1->Path();
    movefiles();
    launch::RefreshAllLists(m_program);
    hide();
}

void BrenvaMovefrm::Command2_Click() {
    hide();
}

void BrenvaMovefrm::movefiles() {
    if (fromfilename.size() < 3 || sameFolderKey(frompath) == sameFolderKey(topath))
        return;
    const QString pattern = fromfilename.left(fromfilename.size() - 3) + QLatin1Char('*');
    QStringList names = dosfs::list(frompath, pattern, dosfs::Entries::FilesAndFolders);
    names.removeIf([this](const QString& n) {
        return !alsoMoveFolder.isEmpty() && n.compare(alsoMoveFolder, Qt::CaseInsensitive) == 0;
    });
    for (const QString& extra : alsoMove) {
        const QString actual = QFileInfo(dosfs::resolve(dosfs::join(frompath, extra))).fileName();
        if (dosfs::isFile(dosfs::join(frompath, extra)) && !names.contains(actual))
            names << actual;
    }
    for (const QString& name : names) {
        const QString source = dosfs::join(frompath, name);
        if (!dosfs::isFile(source) || !dosfs::copyFile(source, dosfs::join(topath, name)) ||
            !dosfs::removeFile(source))
            return;
    }
    const QString folder = dosfs::join(frompath, alsoMoveFolder);
    if (!alsoMoveFolder.isEmpty() && dosfs::isFolder(folder))
        moveFolder(
            dosfs::resolve(folder),
            dosfs::join(dosfs::resolve(topath), QFileInfo(dosfs::resolve(folder)).fileName()));
}

} // namespace core
