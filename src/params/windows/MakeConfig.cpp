/*
 * A dialog that edits one preset file at a time, working on a copy of its records. Load IT settles
 * which file the two drop-downs mean and reads it into m_table; Insert, Replace and Delete change
 * only that copy, and Save writes it to disk, stores its last index as the file's count and
 * reloads the presets for the rest of the program. Changing a drop-down alone does not change the
 * file: m_fileName and m_position move with Load IT, so Save goes to the file loaded last.
 * m_loaded stays false after a failed load and makes Save refuse.
 */
#include "params/windows/MakeConfig.h"

#include "core/file_limits.h"
#include "core/windows/Program.h"
#include "core/windows/ui_helpers.h"
#include "params/params_state.h"
#include "params/windows/params_steps.h"
#include "params/windows/playerfrm.h"
#include "platform/dosfs.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace params {

namespace dosfs = platform::dosfs;
using core::named;

namespace {

const QString kCaption = QStringLiteral("Attribute Editor");

QLabel* caption(QWidget* parent, const char* text, QWidget* buddy) {
    auto* label = new QLabel(QLatin1String(text), parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

MakeConfig::MakeConfig(core::Program& program) : QDialog(nullptr), m_program(program) {
    setObjectName(QStringLiteral("MakeConfig"));
    setWindowTitle(kCaption);
    beep = [] { QApplication::beep(); };

    Combo1 = named<QComboBox>(this, "Combo1");
    Combo2 = named<QComboBox>(this, "Combo2");
    Command5 = named<QPushButton>(this, "Command5", QStringLiteral("Load IT"));
    Text8 = named<QLineEdit>(this, "Text8");
    List1 = named<QListWidget>(this, "List1");
    List2 = named<QListWidget>(this, "List2");
    Text1 = named<QLineEdit>(this, "Text1");
    Text2 = named<QLineEdit>(this, "Text2");
    Text3 = named<QLineEdit>(this, "Text3");
    Text4 = named<QLineEdit>(this, "Text4");
    Text5 = named<QLineEdit>(this, "Text5");
    Text6 = named<QLineEdit>(this, "Text6");
    Text7 = named<QLineEdit>(this, "Text7");
    Command1 = named<QPushButton>(this, "Command1", QStringLiteral("Insert"));
    Command3 = named<QPushButton>(this, "Command3", QStringLiteral("Replace"));
    Command4 = named<QPushButton>(this, "Command4", QStringLiteral("Delete"));
    Command2 = named<QPushButton>(this, "Command2", QStringLiteral("Save"));
    // Qt makes a dialog's push buttons auto-default, so without this Enter in one of the boxes
    // would press one of them.
    for (QPushButton* b : {Command5, Command1, Command3, Command4, Command2})
        b->setAutoDefault(false);
    for (const PresetCategory& c : presetCategories())
        Combo1->addItem(c.caption);
    // The first item added selects itself. Without this reset, choosing index 0 further down would
    // be no change, no signal would come and Combo2 would stay empty.
    Combo1->setCurrentIndex(-1);

    auto* chooser = new QHBoxLayout;
    chooser->addWidget(Combo1, 1);
    chooser->addWidget(Combo2, 1);
    chooser->addWidget(Command5);
    chooser->addWidget(caption(this, "File", Text8));
    chooser->addWidget(Text8, 1);

    auto* lists = new QGridLayout;
    lists->addWidget(caption(this, "Variable Title List", List1), 0, 0);
    lists->addWidget(caption(this, "Variable List", List2), 0, 1);
    lists->addWidget(List1, 1, 0);
    lists->addWidget(List2, 1, 1);
    // Wide enough for the longer titles and variable names without scrolling sideways.
    List1->setMinimumWidth(270);
    List2->setMinimumWidth(210);

    auto* boxes = new QGridLayout;
    const std::pair<const char*, QLineEdit*> rows[] = {
        {"Variable Title", Text1}, {"Variable", Text2},  {"Min Value", Text3},
        {"Default Value", Text4},  {"Max Value", Text5}, {"Total Vars", Text6},
        {"Var Index", Text7}};
    int row = 0;
    for (const auto& [text, box] : rows) {
        boxes->addWidget(caption(this, text, box), row, 0);
        boxes->addWidget(box, row, 1);
        ++row;
    }
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command3, Command4, Command2})
        buttons->addWidget(b);
    boxes->addLayout(buttons, row, 0, 1, 2);

    auto* lower = new QHBoxLayout;
    lower->addLayout(lists, 3);
    lower->addLayout(boxes, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(chooser);
    layout->addLayout(lower);
    resize(860, 420);

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { categoryChosen(); });
    connect(List1, &QListWidget::currentRowChanged, this, [this] { recordSelected(); });
    connect(Command5, &QPushButton::clicked, this, &MakeConfig::Command5_Click);
    connect(Command1, &QPushButton::clicked, this, &MakeConfig::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &MakeConfig::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &MakeConfig::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &MakeConfig::Command2_Click);

    // Opens on the player attributes.
    Combo1->setCurrentIndex(0);
    // Filling Combo2 leaves it without a choice, and nothing is connected to its changes, so the
    // item is chosen and the load started by hand.
    Combo2->setCurrentIndex(0);
    Command5_Click();
}

void MakeConfig::categoryChosen() {
    Combo2->clear();
    const int c = Combo1->currentIndex();
    if (c >= 0)
        Combo2->addItems(presetCategories().at(c).items);
    // addItems selects the first entry of an empty drop-down; taking that back means a new
    // category names no file until an item is picked.
    Combo2->setCurrentIndex(-1);
}

void MakeConfig::getfilenameandnumber() {
    List1->clear();
    List2->clear();
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8})
        box->clear();
    const int c = Combo1->currentIndex();
    const int item = Combo2->currentIndex();
    // With no item chosen the boxes are already empty, but m_position and m_fileName still name
    // the earlier file, which Command5_Click then loads again.
    if (c < 0 || item < 0)
        return;
    m_position = presetPosition(presetCategories().at(c).table, item);
    m_fileName = presetDataFileName(m_position);
}

QString MakeConfig::filePath() const {
    return dosfs::join(dosfs::join(m_program.dataFolder(), QStringLiteral("dat")), m_fileName);
}

void MakeConfig::warn(const QString& text) {
    m_program.prompts().warn(kCaption, text);
}

void MakeConfig::Command5_Click() {
    getfilenameandnumber();
    // Dropped before anything can fail, so a failed load leaves an empty table that Save will not
    // write.
    m_table.last = -1;
    m_loaded = false;
    if (m_position < 0)
        return;

    const QString path = filePath();
    QString error;
    // A file that is not there yet is created empty, so a new preset file can be started from
    // here.
    if (!dosfs::exists(path) && !dosfs::writeFile(path, QByteArray(), &error)) {
        warn(QStringLiteral("%1 could not be created:").arg(path) + QLatin1Char('\r') + error);
        return;
    }
    const auto bytes = dosfs::readFile(path, &error, core::limits::kPresetFile);
    if (!bytes) {
        warn(QStringLiteral("%1 could not be read:").arg(path) + QLatin1Char('\r') + error);
        return;
    }
    // The count in force now: one remembered from when the file was chosen would be stale after
    // a save, and a save after such a reload would drop the records it left out.
    const int counted = m_program.share<params::ParamsState>().datCounts.last[m_position];
    const AttributeLoad load = loadAttributeRecords(m_table, *bytes, counted);
    refillLists();
    // The box shows the last index, not the number of records: three records show as 2 and an
    // empty file as -1.
    Text6->setText(QString::number(m_table.last));
    Text8->setText(m_fileName);
    m_loaded = true;
    if (load.cut)
        warn(QStringLiteral("%1 is counted with %2 records, but a preset file holds at most %3. "
                            "The first %3 are shown; saving keeps the file's other bytes and "
                            "counts these %3.")
                 .arg(m_fileName)
                 .arg(counted + 1)
                 .arg(kRecordSlots));
}

// Clearing List1 leaves no current row, for which recordSelected returns at once, so the edit
// boxes keep their texts through a refill.
void MakeConfig::refillLists() {
    List1->clear();
    List2->clear();
    for (int k = 0; k <= m_table.last; ++k) {
        List1->addItem(withoutPadding(m_table.AttributeRecords[k].title));
        List2->addItem(withoutPadding(m_table.AttributeRecords[k].name));
    }
}

void MakeConfig::recordSelected() {
    const int k = List1->currentRow();
    if (k < 0 || k > m_table.last)
        return;
    const DatPresetRecord& r = m_table.AttributeRecords[k];
    Text1->setText(withoutPadding(r.title));
    Text2->setText(withoutPadding(r.name));
    Text3->setText(QString::number(r.minValue));
    Text4->setText(QString::number(r.defaultValue));
    Text5->setText(QString::number(r.maxValue));
    Text7->setText(QString::number(k));
}

std::optional<AttributeFields> MakeConfig::fieldsFromBoxes() {
    AttributeFields fields{Text1->text(), Text2->text()};
    const std::pair<QLineEdit*, std::int16_t AttributeFields::*> numbers[] = {
        {Text3, &AttributeFields::minValue},
        {Text4, &AttributeFields::defaultValue},
        {Text5, &AttributeFields::maxValue}};
    const char* names[] = {"Min Value", "Default Value", "Max Value"};
    // Goes over the three numbers in turn and stops at the first that does not fit, with one
    // warning. The table has not been touched by then, as the callers store only a complete set.
    // An empty box counts as 0.
    for (int i = 0; i < 3; ++i) {
        const auto n = attributeNumber(numbers[i].first->text());
        if (!n) {
            warn(QStringLiteral("The %1 \"%2\" is outside -32768 to 32767; nothing was changed.")
                     .arg(QLatin1String(names[i]), numbers[i].first->text()));
            return std::nullopt;
        }
        fields.*(numbers[i].second) = *n;
    }
    return fields;
}

// Text6 and Text7 stay, since they describe the table and the selection rather than a record being
// typed.
void MakeConfig::clearEditBoxes() {
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5})
        box->clear();
}

void MakeConfig::Command1_Click() {
    // Checked first, so the result of insertAttribute needs no look below and the lists cannot get
    // a row the table lacks.
    if (m_table.full()) {
        warn(QStringLiteral("A preset file holds at most %1 records; delete one before inserting.")
                 .arg(kRecordSlots));
        return;
    }
    const auto fields = fieldsFromBoxes();
    if (!fields)
        return;
    insertAttribute(m_table, *fields);
    List1->addItem(fields->title);
    List2->addItem(fields->name);
    Text6->setText(QString::number(m_table.last));
    clearEditBoxes();
}

void MakeConfig::Command3_Click() {
    // Row k of List1 is record k, because the lists are filled in slot order and an insert appends
    // to both.
    const int k = List1->currentRow();
    if (k < 0)
        return;
    const auto fields = fieldsFromBoxes();
    if (!fields)
        return;
    // The lists keep their texts until the next Load IT.
    replaceAttribute(m_table, k, *fields);
    clearEditBoxes();
}

void MakeConfig::Command4_Click() {
    const int k = List1->currentRow();
    if (k >= 0 && k <= m_table.last) {
        // Read before the delete, which lowers `last`: with records 0 to 4, deleting 4 is silent
        // and deleting 2 beeps.
        const bool wasLast = k == m_table.last;
        deleteAttribute(m_table, k);
        refillLists();
        if (!wasLast)
            beep();
    }
    Text6->setText(QString::number(m_table.last));
}

void MakeConfig::Command2_Click() {
    if (!m_loaded) {
        warn(QStringLiteral("No preset file is loaded; choose one and press Load IT first."));
        return;
    }
    const QString path = filePath();
    QString error;
    // Read again at save time because writeAttributeRecords keeps the bytes after the last record;
    // a missing file counts as empty. If the read fails, writing would lose those bytes, so
    // nothing is written.
    QByteArray existing;
    if (dosfs::exists(path)) {
        const auto bytes = dosfs::readFile(path, &error, core::limits::kPresetFile);
        if (!bytes) {
            warn(QStringLiteral("%1 could not be read, so it was not saved:").arg(path) +
                 QLatin1Char('\r') + error);
            return;
        }
        existing = *bytes;
    }
    if (!dosfs::writeFile(path, writeAttributeRecords(m_table, existing), &error)) {
        warn(QStringLiteral("%1 could not be saved; the file and its count are unchanged:")
                 .arg(path) +
             QLatin1Char('\r') + error);
        return;
    }
    beep();
    // The order matters: LoadDatPresets reads the files by the counts, so the new last index has
    // to be in place before it, and saveSettings has to follow the count to store it.
    updatecounter();
    m_program.shell().saveSettings();
    LoadDatPresets(m_program);
    m_program.window<params::playerfrm>().refreshlists();
}

void MakeConfig::updatecounter() {
    // An emptied table is stored as -1, which the next load takes as no records.
    const int position = presetPositionOfFile(m_fileName.toUpper());
    if (position >= 0)
        m_program.share<params::ParamsState>().datCounts.last[position] =
            std::int16_t(m_table.last);
}

} // namespace params
