/*
 * Drives the preset editor window against small dat files the fixture writes. Setup writes each
 * file together with its count and then loads the shared tables; most tests fill the boxes and
 * call the button handlers directly. Edits stay in the window's working table until a save, which
 * writes the file, updates the shared count and reloads the tables, so the tests look at the
 * window, the file bytes and the shared state in turn. Message prompts are announced before the
 * click that raises them.
 */
#include "support/qt_printers.h"

#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "core/windows/Program.h"
#include "params/params_state.h"
#include "params/windows/MakeConfig.h"
#include "params/windows/params_steps.h"
#include "params/windows/playerfrm.h"
#include "support/gui/program_fixture.h"
#include "support/preset_builder.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

using namespace params;
using testsupport::PresetFields;
using testsupport::presetFileBytes;

namespace {

// A dat folder whose player attributes hold three records and whose misc1.dat is empty.
class PresetTool : public ::testing::Test {
  protected:
    // Both files are written before LoadDatPresets, because it reads as many records as the counts
    // set along with them tell it.
    void SetUp() override {
        write(0, {{"HEALTH", "Health", 0, 0, 250, 100},
                  {"ARMOUR", "Armour", 0, 0, 100, 10},
                  {"SPEED", "Speed", 0, 1, 9, 5}});
        write(presetPosition(PresetTable::Misc, 1), {});
        LoadDatPresets(f.program());
    }

    // Keeps file and count in step: three records store 2, an empty list stores -1.
    void write(int position, const QList<PresetFields>& records) {
        QFile file(datFile(position));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(presetFileBytes(records));
        counts().last[position] = std::int16_t(records.size() - 1);
    }

    QString datFile(int position) {
        return f.dataFolder() + "/dat/" + presetDataFileName(position);
    }
    // A file that cannot be opened gives no bytes, so callers check the size before decoding.
    QByteArray bytes(int position) {
        QFile file(datFile(position));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    DatCounts& counts() { return f.program().share<params::ParamsState>().datCounts; }

    MakeConfig& tool() {
        MakeConfig& w = f.program().window<params::MakeConfig>();
        // Replaces the sound with a counter. It is set once the window has been obtained, so a
        // beep during its creation is not counted.
        w.beep = [this] { ++beeps; };
        return w;
    }

    static QStringList items(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

    static void fill(MakeConfig& w, const QString& title, const QString& name, const QString& min,
                     const QString& def, const QString& max) {
        w.Text1->setText(title);
        w.Text2->setText(name);
        w.Text3->setText(min);
        w.Text4->setText(def);
        w.Text5->setText(max);
    }

    testsupport::ProgramFixture f;
    int beeps = 0;
};

} // namespace

TEST_F(PresetTool, OpensOnThePlayerAttributes) {
    MakeConfig& w = tool();
    EXPECT_EQ(w.windowTitle(), "Attribute Editor");
    EXPECT_EQ(w.Combo1->currentText(), "Player Config");
    EXPECT_EQ(w.Combo2->currentText(), "Attributes");
    EXPECT_EQ(w.Text8->text(), "plyr1.dat");
    EXPECT_EQ(items(w.List1), (QStringList{"Health", "Armour", "Speed"}));
    EXPECT_EQ(items(w.List2), (QStringList{"HEALTH", "ARMOUR", "SPEED"}));
    // The box holds the index of the last record, so three records read 2.
    EXPECT_EQ(w.Text6->text(), "2");

    w.List1->setCurrentRow(1);
    EXPECT_EQ(w.Text1->text(), "Armour");
    EXPECT_EQ(w.Text2->text(), "ARMOUR");
    EXPECT_EQ(w.Text3->text(), "0");
    EXPECT_EQ(w.Text4->text(), "10");
    EXPECT_EQ(w.Text5->text(), "100");
    EXPECT_EQ(w.Text7->text(), "1");

    // A category shows its items with none chosen.
    w.Combo1->setCurrentIndex(2);
    EXPECT_EQ(w.Combo2->count(), 11);
    EXPECT_EQ(w.Combo2->itemText(7), "Devistator");
    EXPECT_EQ(w.Combo2->currentIndex(), -1);
}

TEST_F(PresetTool, AFirstRecordInAnEmptyFileIsSavedCountedAndLoaded) {
    const int misc1 = presetPosition(PresetTable::Misc, 1);
    MakeConfig& w = tool();
    w.Combo1->setCurrentIndex(3);
    w.Combo2->setCurrentIndex(1);
    // Command5 loads the file picked by the two combos; this one has no records, so its last index
    // is -1.
    w.Command5_Click();
    EXPECT_EQ(w.Text8->text(), "misc1.dat");
    EXPECT_EQ(w.Text6->text(), "-1");

    // The numbers are read when the record is added: abc becomes 0, 12.5 becomes 12 and 13.5
    // becomes 14, each half going to the even neighbour.
    fill(w, "Gravity", "GRAVITY", "abc", "12.5", "13.5");
    w.Command1_Click();
    EXPECT_EQ(w.Text6->text(), "0");
    EXPECT_EQ(items(w.List1), QStringList{"Gravity"});
    EXPECT_TRUE(w.Text1->text().isEmpty() && w.Text5->text().isEmpty());

    // A save reaches four places, checked below: the file, the shared count, the stored setting
    // and the reloaded tables.
    w.Command2_Click();
    EXPECT_EQ(beeps, 1);
    const QByteArray saved = bytes(misc1);
    ASSERT_EQ(saved.size(), kRecordSize);
    const DatPresetRecord r = decodePresetRecord(saved, 0);
    EXPECT_EQ(r.name.trimmed(), "GRAVITY");
    EXPECT_EQ(r.minValue, 0) << "no number reads as 0";
    EXPECT_EQ(r.defaultValue, 12);
    EXPECT_EQ(r.maxValue, 14);
    EXPECT_EQ(counts().last[misc1], 0);
    EXPECT_EQ(f.settings.get("DATSettings", "misc1.dat"), "0");
    const DatPresetRecord& loaded =
        f.program().share<params::ParamsState>().tables.MiscParams[1][0];
    EXPECT_EQ(loaded.name.trimmed(), "GRAVITY");
    EXPECT_EQ(loaded.value, 12) << "the tables were loaded again and reset to the defaults";
    EXPECT_EQ(f.program().existing<MakeConfig>(), &w) << "the window stays after a save";
}

TEST_F(PresetTool, DeleteMovesTheLaterRecordsDownAndSaveKeepsTheOldTail) {
    MakeConfig& w = tool();
    const QByteArray before = bytes(0);
    w.List1->setCurrentRow(0);
    w.Command4_Click();
    EXPECT_EQ(items(w.List1), (QStringList{"Armour", "Speed"}));
    EXPECT_EQ(w.Text6->text(), "1");
    EXPECT_EQ(beeps, 1);

    w.List1->setCurrentRow(1); // the last record: silent
    w.Command4_Click();
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(items(w.List2), QStringList{"ARMOUR"});

    // Two deletes leave ARMOUR in slot 0 and last at 0. The save overwrites that one slot, so the
    // file still holds ARMOUR again in slot 1 and SPEED in slot 2, both beyond the count.
    w.Command2_Click();
    const QByteArray after = bytes(0);
    ASSERT_EQ(after.size(), before.size()) << "the file is not shortened";
    EXPECT_EQ(decodePresetRecord(after, 0).name.trimmed(), "ARMOUR");
    EXPECT_EQ(after.mid(kRecordSize), before.mid(kRecordSize));
    EXPECT_EQ(counts().last[0], 0);
    EXPECT_EQ(f.program().window<params::playerfrm>().Plyrlist->count(), 1)
        << "the parameter window follows";
}

TEST_F(PresetTool, ReplaceChangesTheRecordWhileTheListsKeepTheirTexts) {
    MakeConfig& w = tool();
    w.List1->setCurrentRow(2);
    fill(w, "Running speed", "RUNSPEED", "2", "6", "10");
    w.Command3_Click();
    // Replace changes the working table alone; the list gets the new title when the saved file is
    // loaded again at the end.
    EXPECT_EQ(w.List1->item(2)->text(), "Speed");
    EXPECT_TRUE(w.Text1->text().isEmpty());
    const DatPresetRecord& r = w.working().AttributeRecords[2];
    EXPECT_EQ(r.title.trimmed(), "Running speed");
    EXPECT_EQ(r.minValue, 2);
    EXPECT_EQ(r.maxValue, 10);

    w.List1->setCurrentRow(-1);
    fill(w, "Ignored", "IGNORED", "1", "1", "1");
    w.Command3_Click();
    EXPECT_EQ(w.Text1->text(), "Ignored") << "with no selection nothing happens";

    // Load reads from the file, so the save has to come first or the old title would return.
    w.Command2_Click();
    w.Command5_Click();
    EXPECT_EQ(w.List1->item(2)->text(), "Running speed");
}

TEST_F(PresetTool, LoadWithoutAChosenItemTakesTheCountInForceNow) {
    MakeConfig& w = tool();
    fill(w, "Jump", "JUMP", "0", "1", "2");
    w.Command1_Click();
    w.Command2_Click();
    ASSERT_EQ(counts().last[0], 3);

    w.Combo1->setCurrentIndex(1); // another category, no item chosen
    // With no item chosen, Load falls back to plyr1.dat. The last index has risen from 2 at
    // opening to 3 at the save, and Load must use 3 to show four records.
    w.Command5_Click();
    EXPECT_EQ(w.Text8->text(), "plyr1.dat");
    EXPECT_EQ(w.List1->count(), 4) << "a stale count would leave the new record out";
}

TEST_F(PresetTool, ItsLimitsLeaveTheTableAndTheFileAsTheyWere) {
    MakeConfig& w = tool();

    fill(w, "Huge", "HUGE", "0", "40000", "1");
    // The message is expected before the click because the handler raises it before it returns.
    f.prompts.expectMessage("Attribute Editor");
    w.Command1_Click();
    EXPECT_EQ(w.working().last, 2);
    EXPECT_EQ(w.Text4->text(), "40000") << "the boxes stay for correcting";
    EXPECT_TRUE(f.prompts.shown().last().text.contains("Default Value"));

    QList<PresetFields> full;
    for (int i = 0; i < 33; ++i)
        full << PresetFields{"N" + QByteArray::number(i), "T", 0, 0, 9, 1};
    // Rewrites the file behind the open window with last at 32; Load then stops at index 30.
    write(0, full); // counted 32: more than a file may hold
    f.prompts.expectMessage("Attribute Editor");
    w.Command5_Click();
    EXPECT_EQ(w.List1->count(), 31);
    EXPECT_EQ(w.Text6->text(), "30");

    fill(w, "One more", "MORE", "0", "0", "0");
    f.prompts.expectMessage("Attribute Editor");
    w.Command1_Click();
    EXPECT_EQ(w.working().last, 30);
    EXPECT_EQ(w.List1->count(), 31);
    EXPECT_TRUE(f.prompts.allAnswered());
}

TEST_F(PresetTool, ShiftF8ShowsItModallyAndClosingItDestroysIt) {
    app::BRENVAMain& main = app::mainWindow(f.program());
    QString shown;
    // Showing the window blocks inside Form_KeyDown until it closes, so the inspection and the
    // close are queued first and run from the modal window's event loop.
    QTimer::singleShot(0, [&] {
        if (auto* w = qobject_cast<MakeConfig*>(QApplication::activeModalWidget())) {
            shown = w->Text8->text();
            w->close();
        }
    });
    EXPECT_TRUE(main.Form_KeyDown(119, 1));
    // If the timer found no such window, shown is still empty and this check fails.
    EXPECT_EQ(shown, "plyr1.dat");
    EXPECT_EQ(f.program().existing<MakeConfig>(), nullptr);
    EXPECT_FALSE(main.Form_KeyDown(119, 3)) << "Shift alone";
}
