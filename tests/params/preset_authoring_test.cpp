/*
 * Checks the rules for editing a preset file in memory and writing it back. Bytes are loaded into
 * an AttributeTable up to a given last index, records are inserted or deleted there, and the table
 * is then laid over the original file bytes, which is why the writer takes both. The remaining
 * tests cover turning box text into sixteen-bit numbers and mapping file names to positions in the
 * preset order.
 */
#include "support/qt_printers.h"

#include "params/preset_authoring.h"
#include "support/preset_builder.h"

#include <gtest/gtest.h>

using namespace params;
using testsupport::PresetFields;
using testsupport::presetFileBytes;

namespace {

// Fields run name, title, value, minimum, maximum, default, so TWO has value 2 and maximum 20.
QByteArray threeRecords() {
    return presetFileBytes({{"ONE", "One", 1, 0, 10, 1},
                            {"TWO", "Two", 2, 0, 20, 2},
                            {"THREE", "Three", 3, 0, 30, 3}});
}

} // namespace

TEST(PresetAuthoring, BoxNumbersAreRoundedHalfToEvenAndMustFitSixteenBits) {
    // Rounding comes before the range check: 32767.6 becomes 32768 and gives no number, while text
    // without leading digits gives 0.
    const struct {
        const char* text;
        std::optional<std::int16_t> expected;
    } cases[] = {
        {"12.5", 12},
        {"13.5", 14},
        {"abc", 0},
        {"", 0},
        {"  -7x", -7},
        {"32767", 32767},
        {"-32768", -32768},
        {"32767.6", std::nullopt},
        {"40000", std::nullopt},
        {"-1e9", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(attributeNumber(c.text), c.expected) << c.text;
}

TEST(PresetAuthoring, SavingFewerRecordsKeepsTheBytesAfterThem) {
    AttributeTable table;
    const QByteArray file = threeRecords();
    // The last argument is the index of the last record, not a count.
    loadAttributeRecords(table, file, 2);
    deleteAttribute(table, 0);
    ASSERT_EQ(table.last, 1);

    const QByteArray saved = writeAttributeRecords(table, file);
    ASSERT_EQ(saved.size(), file.size());
    EXPECT_EQ(decodePresetRecord(saved, 0).name.trimmed(), "TWO");
    EXPECT_EQ(decodePresetRecord(saved, 1).name.trimmed(), "THREE");
    EXPECT_EQ(saved.mid(2 * kRecordSize), file.mid(2 * kRecordSize))
        << "the old third record stays";

    // A longer table grows the file.
    ASSERT_TRUE(insertAttribute(table, {"Four", "FOUR", -1, 4, 40}));
    ASSERT_TRUE(insertAttribute(table, {"Five", "FIVE", -1, 5, 50}));
    const QByteArray grown = writeAttributeRecords(table, file);
    EXPECT_EQ(grown.size(), 4 * kRecordSize);
    const DatPresetRecord four = decodePresetRecord(grown, 2);
    EXPECT_EQ(four.name.trimmed(), "FOUR");
    EXPECT_EQ(four.title.trimmed(), "Four");
    EXPECT_EQ(four.minValue, -1);
    EXPECT_EQ(four.defaultValue, 4);
    EXPECT_EQ(four.maxValue, 40);
    // Slot 2 held THREE before the delete moved it down to slot 1. Inserting FOUR there sets the
    // texts and limits but not the value, so the old 3 remains.
    EXPECT_EQ(four.value, 3) << "an inserted record keeps the value its slot last held";
}

TEST(PresetAuthoring, AFileNeverHoldsMoreThanThirtyOneRecords) {
    QList<PresetFields> many;
    for (int i = 0; i < 33; ++i)
        many << PresetFields{"N" + QByteArray::number(i), "T", 0, 0, 0, 0};
    AttributeTable table;
    // Index 32 asks for 33 records; loading stops at index 30 and reports the cut.
    EXPECT_TRUE(loadAttributeRecords(table, presetFileBytes(many), 32).cut);
    EXPECT_EQ(table.last, 30);
    EXPECT_TRUE(table.full());
    EXPECT_FALSE(insertAttribute(table, {"X", "X"}));
    EXPECT_EQ(table.last, 30);

    // A count beyond a short file gives blank, zero records.
    EXPECT_FALSE(loadAttributeRecords(table, threeRecords(), 4).cut);
    // Records 0 to 2 come from the file; 3 and 4 are filled in.
    EXPECT_EQ(table.last, 4);
    EXPECT_EQ(table.AttributeRecords[4].name, QString(64, ' '));
    EXPECT_EQ(table.AttributeRecords[4].maxValue, 0);
}

TEST(PresetAuthoring, FileNamesFindTheirPlaceInThePresetOrder) {
    EXPECT_EQ(presetPositionOfFile("PLYR1.DAT"), 0);
    EXPECT_EQ(presetPositionOfFile("MON12.DAT"), 14);
    EXPECT_EQ(presetPositionOfFile("weap10.dat"), 25);
    EXPECT_EQ(presetPositionOfFile("MISC5.DAT"), 31);
    EXPECT_EQ(presetPositionOfFile("MISC6.DAT"), -1);
    // The category lists name the files in the same order.
    int position = 0;
    for (const PresetCategory& c : presetCategories())
        for (int i = 0; i < c.items.size(); ++i)
            EXPECT_EQ(presetPosition(c.table, i), position++) << c.caption.toStdString();
    EXPECT_EQ(position, kPresetFileCount);
}
