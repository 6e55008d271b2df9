/*
 * Lists a CON group's attached art, sound and music files in three boxes, deletes the selected
 * ones, and can put a selected music file's name into the group's USER script. showFor points the
 * boxes at a folder and returns while the window is still open, so the follow-up work hangs on
 * closing it. The script edit goes straight into the editor's text pane, and the window remembers
 * the last slot it changed and that slot's former text so the next choice can undo it.
 */
#include "congroups/windows/frmAttachedFiles.h"

#include "congroups/attachments.h"
#include "congroups/windows/ConEditor.h"
#include "core/file_helpers.h"
#include "core/windows/Program.h"
#include "core/windows/center_form.h"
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

platform::FileListBox* fileList(QWidget* parent, const char* name, const char* pattern) {
    auto* list = new platform::FileListBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setPattern(QLatin1String(pattern));
    return list;
}

} // namespace

frmAttachedFiles::frmAttachedFiles(core::Program& program) : m_program(program) {
    setObjectName(QStringLiteral("frmAttachedFiles"));
    setWindowTitle(QStringLiteral("Attached Sound/Music Files"));
    File1 = fileList(this, "File1", "*.ART");
    File3 = fileList(this, "File3", "*.VOC;*.wav");
    File2 = fileList(this, "File2", "*.MID");
    Label2[1] = named<QLabel>(this, "Label2(1)", QStringLiteral("Texture (*.ART)"));
    Label3 = named<QLabel>(this, "Label3", QStringLiteral("Sound (*.VOC, *.WAV)"));
    Label2[0] = named<QLabel>(this, "Label2(0)", QStringLiteral("Music (*.MID)"));
    Combo3 = named<QComboBox>(this, "Combo3");
    Combo3->setEditable(true);
    Combo3->addItems(soundNames());
    Combo3->setCurrentIndex(0);
    Combo2 = named<QComboBox>(this, "Combo2");
    // The index in this box is later used as the slot number, so the items must keep the order of
    // musicSlots().
    for (const MusicSlot& slot : musicSlots())
        Combo2->addItem(slot.item);
    // Qt makes the first item added to an empty box current; -1 shows no use until the user picks
    // one.
    Combo2->setCurrentIndex(-1);
    Command2 = named<QPushButton>(this, "Command2", QStringLiteral("&Remove Selected Attachments"));
    Command1 = named<QPushButton>(this, "Command1", QStringLiteral("&Ok"));
    // Enter closes the window; only a chosen click removes attachments.
    Command1->setDefault(true);

    auto* g = new QGridLayout(this);
    g->addWidget(Label2[1], 0, 0);
    g->addWidget(Label3, 0, 1);
    g->addWidget(Label2[0], 0, 2);
    g->addWidget(File1, 1, 0);
    g->addWidget(File3, 1, 1);
    g->addWidget(File2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Sound names:"), this), 2, 1);
    g->addWidget(Combo3, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Use the selected music for:"), this), 2, 2);
    g->addWidget(Combo2, 3, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command2);
    buttons->addStretch();
    buttons->addWidget(Command1);
    g->addLayout(buttons, 4, 0, 1, 3);
    resize(620, 360);
    core::CenterForm(*this);

    // activated fires only on a user's pick, so setting the index in code never edits the script.
    // It also fires when the same item is picked again.
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frmAttachedFiles::showFor(const QString& folder) {
    for (platform::FileListBox* list : {File1, File2, File3}) {
        list->setPath(folder);
        list->Refresh();
    }
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
}

// The range counts characters in the pane's current text. A replacement of another length shifts
// what follows, so look up a fresh range before each call.
void frmAttachedFiles::replaceUserText(const TextRange& range, const QString& with) {
    ConTextBox* box = m_program.window<congroups::ConEditor>().UserConBox;
    box->setSelection(int(range.start), int(range.length));
    box->replaceSelection(with);
}

// Example: A.MID is given slot 2, which held B.MID, so B.MID is remembered. Picking slot 5 for
// A.MID first puts B.MID back in slot 2, then remembers slot 5's own entry. Picking slot 2 again
// also restores first, so the remembered text is B.MID and not A.MID.
void frmAttachedFiles::Combo2_Click() {
    const QString file = File2->FileName();
    const int slot = Combo2->currentIndex();
    ConEditor* editor = m_program.existing<ConEditor>();
    if (file.isEmpty() || slot < 0 || slot >= int(musicSlots().size()) || !editor)
        return;
    // The slot assigned last gets back the entry it had, as it was written, so the file
    // serves one slot at a time; a slot that names another file by now is left alone.
    if (m_assignedSlot > 0) {
        const auto entry = musicSlotEntry(editor->UserConBox->documentText(), m_assignedSlot);
        if (entry && editor->UserConBox->documentText()
                             .mid(entry->start, entry->length)
                             .compare(file, Qt::CaseInsensitive) == 0)
            replaceUserText(*entry, File2Tag);
    }
    m_assignedSlot = 0;
    File2Tag.clear();
    // "None": the file is taken off its slot and serves none.
    if (const auto entry = musicSlotEntry(editor->UserConBox->documentText(), slot)) {
        // Read the old entry before replacing it; afterwards the range would yield the new file
        // name.
        File2Tag = editor->UserConBox->documentText().mid(entry->start, entry->length);
        m_assignedSlot = slot;
        replaceUserText(*entry, file);
    }
}

void frmAttachedFiles::Command2_Click() {
    QStringList chosen;
    for (platform::FileListBox* list : {File1, File2, File3})
        if (!list->FileName().isEmpty())
            chosen << dosfs::join(list->Path(), list->FileName());
    const QStringList failed = core::DeleteFiles(chosen);
    // True when at least one file went: with 3 chosen and 1 failed, both the status text and the
    // failure report apply. With nothing chosen, 0 < 0 keeps the status text unchanged.
    if (failed.size() < chosen.size())
        if (ConEditor* editor = m_program.existing<ConEditor>()) {
            editor->setStatusText(QStringLiteral("Attachments Deleted!"));
            editor->beep();
        }
    core::ReportDeleteFailures(m_program.prompts(), QStringLiteral("Remove Selected Attachments"),
                               failed);
    for (platform::FileListBox* list : {File1, File2, File3})
        list->Refresh();
}

void frmAttachedFiles::Command1_Click() {
    hide();
    closed();
}

// Escape arrives here, and going through the Ok path makes sure closed() still runs.
void frmAttachedFiles::reject() {
    Command1_Click();
}

void frmAttachedFiles::closed() {
    if (ConEditor* editor = m_program.existing<ConEditor>())
        editor->InsertcmbMacro2Filename();
}

void frmAttachedFiles::closeEvent(QCloseEvent* event) {
    event->accept();
    hide();
    closed();
    core::Program* program = &m_program;
    // The discard waits for the event loop because this window is still handling its own close
    // event. The lambda holds the program, not this window.
    QTimer::singleShot(0, program, [program] { program->discard<frmAttachedFiles>(); });
}

} // namespace congroups
