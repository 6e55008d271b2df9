#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What the attached-files window offers: the game's sound names, its music slots, and the
// text edits that assign an attached music file to a slot.
namespace congroups {

// The game's sound names, "None" first; for reference only.
QStringList soundNames();

// A slot of the game's music list and the music file name the game's user script gives it.
struct MusicSlot {
    QString item;    // the list's text, e.g. "E1L1  - stalker.mid"
    QString music;   // the name after "- "; empty for "None"
    int episode = 0; // a level's place in the music lists; 0 for the others
    int level = 0;
};
// "None", the start and ending music, then the levels of episodes 1 to 3.
const std::vector<MusicSlot>& musicSlots();

// A stretch of a text: where it starts and how many characters it holds.
struct TextRange {
    qsizetype start = 0;
    qsizetype length = 0;
};

// Where a music slot's entry stands in a user script: a level's entry is the one at the
// level's place in its episode's music list ("music 1 a.mid b.mid ..."), however often the
// list names the tune; the start and ending music are found by name among the lists' entries.
// Comments are skipped as the game skips them. Nothing for "None" or a slot the lists lack.
std::optional<TextRange> musicSlotEntry(const QString& text, int slot);

} // namespace congroups
