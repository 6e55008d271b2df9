#include "congroups/con_group_files.h"
#include "congroups/windows/ConEditor.h"
#include "core/file_helpers.h"
#include "core/file_limits.h"
#include "core/text_buffer.h"
#include "core/windows/Program.h"
#include "platform/dosfs.h"
#include "platform/prompts.h"

#include <QFileInfo>

// New, open and save of the CON group editor's group.
namespace congroups {

namespace dosfs = platform::dosfs;
using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

const QString kNewTitle = QStringLiteral("New CON Group");
const QString kLoadTitle = QStringLiteral("CON Editor Load");
const QString kNotSavedTitle = QStringLiteral("Group not saved!");

QString listed(const QStringList& lines) {
    return lines.join(QLatin1Char('\r'));
}

} // namespace

bool ConEditor::replacingIsAgreed(const QString& group, const QString& readFrom,
                                  const QString& title, const QString& which) {
    const QString conPath = m_program.core().paths.CONPath;
    if (core::SameFolder(readFrom, conPath) || !folderHoldsGroup(conPath, group))
        return true;
    return m_program.prompts().message(
               title,
               QStringLiteral("A CON Group named %1 is already in the CON folder.\r"
                              "Saving %2 will replace its files. Go on?")
                   .arg(group, which),
               Buttons::YesNo, Icon::Warning) == Answer::Yes;
}

bool ConEditor::askToSaveGroup() {
    if (GRPname.isEmpty() || GroupSaved)
        return true;
    // Cancel (and so Escape, or closing the box) keeps the editor and its edits as they are.
    const Answer answer =
        m_program.prompts().message(kNotSavedTitle,
                                    QStringLiteral("The CON Group ") + GRPname +
                                        QStringLiteral(" has not been saved, save now?"),
                                    Buttons::YesNoCancel, Icon::Question);
    if (answer == Answer::Cancel)
        return false;
    return answer != Answer::Yes || SaveConGroup();
}

void ConEditor::NewConGroup() {
    if (!askToSaveGroup())
        return;
    platform::Prompts& prompts = m_program.prompts();
    const std::optional<QString> answer = prompts.inputText(
        kNewTitle, QStringLiteral("Enter a Con Group Descriptor of 4 characters or less!"));
    const QString name = newGroupName(answer.value_or(QString()));
    if (name.isEmpty())
        return;
    if (const QString problem = newGroupNameProblem(name); !problem.isEmpty()) {
        prompts.warn(
            kNewTitle,
            QStringLiteral("The name %1 cannot be used for a CON Group: %2").arg(name, problem));
        return;
    }

    // Asked now rather than at the first save, before the open group goes.
    if (!replacingIsAgreed(name, QString(), kNewTitle, QStringLiteral("the new group")))
        return;

    QString texts[3];
    for (int i = 0; i < 3; ++i) {
        QString error;
        const auto bytes =
            dosfs::readFile(dosfs::join(m_program.dataFolder(), kTemplateFiles[i]), &error);
        if (!bytes) {
            prompts.warn(kNewTitle,
                         QStringLiteral("The CON Group %1 cannot be made from the templates: %2")
                             .arg(name, error));
            return;
        }
        texts[i] = QString::fromLatin1(*bytes);
    }

    GRPname = name;
    // A new group lives in the CON folder, whichever it is when the group is saved.
    m_groupFolder.clear();
    setCaptions();
    GameConBox->setText(groupGameText(texts[0], name));
    UserConBox->setText(texts[1]);
    DefsConBox->setText(texts[2]);
    XtraConBox->setText(newXtraText());
    GrpConDesBox->setText(newDescriptionText());
    InsertcmbMacro2Filename();
    enablecontrols();
    GroupSaved = true;
}

void ConEditor::LoadConGroup() {
    if (!askToSaveGroup())
        return;
    const std::optional<QString> chosen =
        m_program.prompts().openFile(kLoadTitle, m_program.core().paths.CONPath,
                                     QStringLiteral("Con Group Files (*.CGP *.cgp)"));
    if (!chosen)
        return;
    const QFileInfo description(*chosen);
    const std::optional<QString> name = groupNameOfDescription(description.fileName());
    if (!name)
        return;

    GRPname = *name;
    setCaptions();
    // The group's scripts lie beside the description file chosen.
    const QString folder = description.absolutePath();
    m_groupFolder = folder;
    QStringList files = scriptFileNames(GRPname);
    files << description.fileName();
    QStringList unread;
    for (int tab = 0; tab < kGroupFileCount; ++tab) {
        QString error;
        const QString path = dosfs::join(folder, files[tab]);
        const auto bytes = dosfs::readFile(path, &error, core::limits::kConScript);
        // A file that cannot be read leaves its pane empty rather than showing the text of
        // the group open before under this group's name. A missing one is written by the
        // next save; one that is there but was not read is never written over from an empty
        // pane.
        if (bytes)
            pane(tab)->setText(QString::fromLatin1(*bytes));
        else if (dosfs::exists(path))
            pane(tab)->setUnread(error + QStringLiteral("\nThis file was not read: it stays as it "
                                                        "is on disk and cannot be edited here."));
        else
            pane(tab)->setText(QString());
        if (!bytes)
            unread << error;
    }
    InsertcmbMacro2Filename();
    enablecontrols();
    GroupSaved = true;
    if (!unread.isEmpty())
        m_program.prompts().warn(
            kLoadTitle,
            QStringLiteral("Not every file of the CON Group %1 could be read; their tabs are "
                           "empty:\r")
                    .arg(GRPname) +
                listed(unread));
}

bool ConEditor::SaveConGroup() {
    if (GRPname.isEmpty()) {
        GroupSaved = true;
        return true;
    }
    const QString conPath = m_program.core().paths.CONPath;
    // A group is saved where it was read from: the files the player opened are the ones that
    // change, and the CON folder's group of the same name is left alone.
    const QString folder = m_groupFolder.isEmpty() ? conPath : m_groupFolder;
    const bool inConFolder = core::SameFolder(folder, conPath);
    QStringList files = scriptFileNames(GRPname);
    files << groupFileName(GRPname, DescriptionFile);
    QStringList failures;
    // Without its folder a relative name would put the group wherever the program stands.
    if (!dosfs::isFolder(folder))
        failures << (inConFolder ? QStringLiteral("The CON folder \"%1\" does not exist.")
                                 : QStringLiteral("The folder \"%1\" does not exist."))
                        .arg(folder);
    QStringList kept;
    for (int tab = 0; failures.isEmpty() && tab < kGroupFileCount; ++tab) {
        QString error;
        if (pane(tab)->isUnread()) {
            kept << files[tab];
            continue;
        }
        // Each file is replaced whole or not at all.
        if (!dosfs::writeFile(dosfs::join(folder, files[tab]), pane(tab)->fileBytes(), &error))
            failures << error;
    }
    if (!failures.isEmpty()) {
        m_program.prompts().warn(
            kNotSavedTitle,
            QStringLiteral("The CON Group %1 could not be saved:\r").arg(GRPname) +
                listed(failures) +
                (inConFolder ? QStringLiteral("\rIts texts stay in the editor; check the CON "
                                              "folder in Preferences and save again.")
                             : QStringLiteral("\rIts texts stay in the editor; save again once "
                                              "the folder can be written.")));
        return false;
    }
    m_groupFolder = folder;
    showmessage((inConFolder ? GRPname + QStringLiteral(" has been saved!")
                             : QStringLiteral("%1 has been saved in %2!").arg(GRPname, folder)) +
                (kept.isEmpty() ? QString()
                                : QStringLiteral(" Not read, left as they are: ") +
                                      kept.join(QStringLiteral(", "))));
    beep();
    GroupSaved = true;
    return true;
}

} // namespace congroups
