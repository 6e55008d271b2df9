#include "congroups/attachments.h"
#include "congroups/con_editor_text.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace congroups;

TEST(Attachments, MusicSlotsNameTheMusicAfterTheDash) {
    const auto& table = musicSlots();
    ASSERT_EQ(table.size(), 36u);
    EXPECT_EQ(table[0].item, "None");
    EXPECT_EQ(table[0].music, "");
    EXPECT_EQ(table[1].music, "GRABBAG.mid");
    EXPECT_EQ(table[12].item, "E1L10 - watrwld1.mid");
    EXPECT_EQ(table[12].music, "watrwld1.mid");
    EXPECT_EQ(table[35].music, "whomp.mid");

    QStringList sounds = soundNames();
    EXPECT_EQ(sounds.size(), 307);
    EXPECT_EQ(sounds.first(), "None");
    EXPECT_EQ(sounds.last(), "WIND_REPEAT");
    EXPECT_EQ(sounds.removeDuplicates(), 0);
}

// The attached-files window puts a music file at a slot's entry: the entry is replaced up to
// its end, so a name at the end of a line never takes the next line with it.
TEST(Attachments, AMusicEntryIsReplacedUpToItsEnd) {
    const auto replaceEntry = [](QString& text, int slot, const QString& with) {
        const std::optional<TextRange> entry = musicSlotEntry(text, slot);
        if (!entry)
            return false;
        text.replace(entry->start, entry->length, with);
        return true;
    };
    const int e1l1 = 3, e1l2 = 4;
    const struct {
        QString text;
        int slot;
        QString with, result;
    } cases[] = {
        {"music 1 stalker.mid dethtoll.mid", e1l2, "MINE.MID", "music 1 stalker.mid MINE.MID"},
        {"music 1 stalker.mid b.mid", e1l1, "MINE.MID", "music 1 MINE.MID b.mid"},
        // The last name of a line leaves the next line alone, whatever its line break.
        {"music 1 snake1.mid\r\nmusic 2 a.mid", e1l1, "M.MID", "music 1 M.MID\r\nmusic 2 a.mid"},
        {"music 1 snake1.mid\nmusic", e1l1, "M.MID", "music 1 M.MID\nmusic"},
        {"music 1 snake1.mid\tb", e1l1, "M.MID", "music 1 M.MID\tb"},
        {"music 1 snake1.mid", e1l1, "M.MID", "music 1 M.MID"},
        {"no such name", e1l1, "M.MID", "no such name"},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        EXPECT_EQ(replaceEntry(text, c.slot, c.with), c.text != c.result);
        EXPECT_EQ(text, c.result) << c.text.toStdString();
    }
}

TEST(Attachments, AMusicSlotsEntryIsTheOneAtItsPlaceInItsList) {
    // Music lists as a real script has them: tunes named twice in episode 1, a list over two
    // lines with a comment inside, names in capitals, an old list parked in a comment.
    const QString text = "// music 1 old.mid\r\n"
                         "music 2 FUTURMIL.MID storm.mid\r\n"
                         "music 1 stalker.mid dethtoll.mid streets.mid watrwld1.mid snake1.mid\r\n"
                         "  thecall.mid ahgeez.mid /* again */ DETHTOLL.MID streets.mid\r\n"
                         "  watrwld1.mid snake1.mid\r\n"
                         "definesound KICK_HIT KICKHIT.VOC 0 0 255 0 0\r\n"
                         "music 0 GRABBAG.MID\r\n";
    // The n-th occurrence (from 0) of word in the text.
    auto nth = [&text](const QString& word, int n) {
        qsizetype at = -1;
        for (int i = 0; i <= n; ++i)
            at = text.indexOf(word, at + 1);
        return at;
    };
    const struct {
        int slot;
        qsizetype start;
        QString word;
    } cases[] = {
        {3, nth("stalker.mid", 0), "stalker.mid"},    // E1L1
        {4, nth("dethtoll.mid", 0), "dethtoll.mid"},  // E1L2
        {10, nth("DETHTOLL.MID", 0), "DETHTOLL.MID"}, // E1L8: the second name of the tune
        {11, nth("streets.mid", 1), "streets.mid"},   // E1L9
        {13, nth("snake1.mid", 1), "snake1.mid"},     // E1L11, after a line break
        {14, nth("FUTURMIL.MID", 0), "FUTURMIL.MID"}, // E2L1
        {15, nth("storm.mid", 0), "storm.mid"},       // E2L2
        {1, nth("GRABBAG.MID", 0), "GRABBAG.MID"},    // Start: by its name
        {16, -1, ""},                                 // E2L3: the list is shorter
        {25, -1, ""},                                 // E3L1: no list
        {2, -1, ""},                                  // Ending: not named
        {0, -1, ""},                                  // None
    };
    for (const auto& c : cases) {
        const std::optional<TextRange> entry = musicSlotEntry(text, c.slot);
        if (c.start < 0) {
            EXPECT_FALSE(entry.has_value()) << musicSlots()[c.slot].item.toStdString();
            continue;
        }
        ASSERT_TRUE(entry.has_value()) << musicSlots()[c.slot].item.toStdString();
        EXPECT_EQ(entry->start, c.start) << musicSlots()[c.slot].item.toStdString();
        EXPECT_EQ(text.mid(entry->start, entry->length), c.word);
    }
}

TEST(EditorTexts, MacrosAndSearchHistory) {
    const QStringList names = macroNames();
    QStringList sorted = names;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(names, sorted) << "the list shows them sorted";
    EXPECT_EQ(macroText("Ifrnd 128"), "ifrnd 128\r\n     { \r\n     } ");
    EXPECT_TRUE(macroText("State Block").endsWith("// *** State Ends\r\n"));
    EXPECT_EQ(macroText("nothing"), "");

    QStringList history;
    rememberSearch(history, "Actor");
    rememberSearch(history, "ACTOR");
    rememberSearch(history, "enda");
    EXPECT_EQ(history, (QStringList{"Actor", "enda"}));

    EXPECT_EQ(findText("xAbab", "AB", 2), 3);
    EXPECT_EQ(findText("abab", "", 0), -1);
    EXPECT_EQ(findText("abab", "ab", 9), -1);
}

TEST(Attachments, AMusicSlotOutsideTheListFindsNoEntry) {
    // A script whose lists fill every level of every episode, so the last slot has an entry.
    QString text;
    for (int episode = 1; episode <= 4; ++episode) {
        text += QStringLiteral("music %1").arg(episode);
        for (int level = 1; level <= 11; ++level)
            text += QStringLiteral(" e%1l%2.mid").arg(episode).arg(level);
        text += QStringLiteral("\r\n");
    }
    const int count = int(musicSlots().size());
    int lastWithMusic = count - 1;
    while (lastWithMusic > 0 && musicSlots()[lastWithMusic].music.isEmpty())
        --lastWithMusic;
    ASSERT_TRUE(musicSlotEntry(text, lastWithMusic).has_value())
        << musicSlots()[lastWithMusic].item.toStdString();
    EXPECT_FALSE(musicSlotEntry(text, count).has_value());
    EXPECT_FALSE(musicSlotEntry(text, count + 1).has_value());
    EXPECT_FALSE(musicSlotEntry(text, -1).has_value());
}
