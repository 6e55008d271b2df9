/*
 * Supplies the sound and music lists for attached files and finds the places in a script text
 * where a music file name stands. A slot number is an index into musicSlots(), and musicSlotEntry
 * turns it into a character range by walking the script's "music" lists: levels by their place,
 * the start and ending tunes by name. The range holds for the text it was found in and is out of
 * date once that text changes length before or inside it. The word and line helpers edit text
 * directly and report or skip the case where nothing matches.
 */
#include "congroups/attachments.h"

#include "core/con_words.h"
#include "core/text_lines.h"

#include <QRegularExpression>

namespace congroups {

namespace {

// soundNames() keeps this order and puts "None" in front, so a name's index in that list is one
// higher than here: KICK_HIT is 0 here and 1 there.
const char* const kSounds[] = {
    "KICK_HIT",
    "PISTOL_RICOCHET",
    "PISTOL_BODYHIT",
    "PISTOL_FIRE",
    "EJECT_CLIP",
    "INSERT_CLIP",
    "CHAINGUN_FIRE",
    "RPG_SHOOT",
    "POOLBALLHIT",
    "RPG_EXPLODE",
    "CAT_FIRE",
    "SHRINKER_FIRE",
    "ACTOR_SHRINKING",
    "PIPEBOMB_BOUNCE",
    "PIPEBOMB_EXPLODE",
    "LASERTRIP_ONWALL",
    "LASERTRIP_ARMING",
    "LASERTRIP_EXPLODE",
    "VENT_BUST",
    "GLASS_BREAKING",
    "GLASS_HEAVYBREAK",
    "SHORT_CIRCUIT",
    "ITEM_SPLASH",
    "DUKE_BREATHING",
    "DUKE_EXHALING",
    "DUKE_GASP",
    "SLIM_RECOG",
    "ENDSEQVOL3SND1",
    "DUKE_URINATE",
    "ENDSEQVOL3SND2",
    "ENDSEQVOL3SND3",
    "DUKE_PASSWIND",
    "DUKE_CRACK",
    "SLIM_ATTACK",
    "SOMETHINGHITFORCE",
    "DUKE_DRINKING",
    "DUKE_KILLED1",
    "DUKE_GRUNT",
    "DUKE_HARTBEAT",
    "DUKE_ONWATER",
    "DUKE_DEAD",
    "DUKE_LAND",
    "DUKE_WALKINDUCTS",
    "DUKE_GLAD",
    "DUKE_YES",
    "DUKE_HEHE",
    "DUKE_SHUCKS",
    "DUKE_UNDERWATER",
    "DUKE_JETPACK_ON",
    "DUKE_JETPACK_IDLE",
    "DUKE_JETPACK_OFF",
    "LIZTROOP_GROWL",
    "LIZTROOP_TALK1",
    "LIZTROOP_TALK2",
    "LIZTROOP_TALK3",
    "DUKETALKTOBOSS",
    "LIZCAPT_GROWL",
    "LIZCAPT_TALK1",
    "LIZCAPT_TALK2",
    "LIZCAPT_TALK3",
    "LIZARD_BEG",
    "LIZARD_PAIN",
    "LIZARD_DEATH",
    "LIZARD_SPIT",
    "DRONE1_HISSRATTLE",
    "DRONE1_HISSSCREECH",
    "DUKE_TIP2",
    "FLESH_BURNING",
    "SQUISHED",
    "TELEPORTER",
    "ELEVATOR_ON",
    "DUKE_KILLED3",
    "ELEVATOR_OFF",
    "DOOR_OPERATE1",
    "SUBWAY",
    "SWITCH_ON",
    "FAN",
    "DUKE_GETWEAPON3",
    "FLUSH_TOILET",
    "HOVER_CRAFT",
    "EARTHQUAKE",
    "INTRUDER_ALERT",
    "END_OF_LEVEL_WARN",
    "ENGINE_OPERATING",
    "REACTOR_ON",
    "COMPUTER_AMBIENCE",
    "GEARS_GRINDING",
    "BUBBLE_AMBIENCE",
    "MACHINE_AMBIENCE",
    "SEWER_AMBIENCE",
    "WIND_AMBIENCE",
    "SOMETHING_DRIPPING",
    "STEAM_HISSING",
    "THEATER_BREATH",
    "BAR_MUSIC",
    "BOS1_ROAM",
    "BOS1_RECOG",
    "BOS1_ATTACK1",
    "BOS1_PAIN",
    "BOS1_DYING",
    "BOS2_ROAM",
    "BOS2_RECOG",
    "BOS2_ATTACK",
    "BOS2_PAIN",
    "BOS2_DYING",
    "GETATOMICHEALTH",
    "DUKE_GETWEAPON2",
    "BOS3_DYING",
    "SHOTGUN_FIRE",
    "PRED_ROAM",
    "PRED_RECOG",
    "PRED_ATTACK",
    "PRED_PAIN",
    "PRED_DYING",
    "CAPT_ROAM",
    "CAPT_ATTACK",
    "CAPT_RECOG",
    "CAPT_PAIN",
    "CAPT_DYING",
    "PIG_ROAM",
    "PIG_RECOG",
    "PIG_ATTACK",
    "PIG_PAIN",
    "PIG_DYING",
    "RECO_ROAM",
    "RECO_RECOG",
    "RECO_ATTACK",
    "RECO_PAIN",
    "RECO_DYING",
    "DRON_ROAM",
    "DRON_RECOG",
    "DRON_ATTACK1",
    "DRON_PAIN",
    "DRON_DYING",
    "COMM_ROAM",
    "COMM_RECOG",
    "COMM_ATTACK",
    "COMM_PAIN",
    "COMM_DYING",
    "OCTA_ROAM",
    "OCTA_RECOG",
    "OCTA_ATTACK1",
    "OCTA_PAIN",
    "OCTA_DYING",
    "TURR_ROAM",
    "TURR_RECOG",
    "TURR_ATTACK",
    "DUMPSTER_MOVE",
    "SLIM_DYING",
    "BOS3_ROAM",
    "BOS3_RECOG",
    "BOS3_ATTACK1",
    "BOS3_PAIN",
    "BOS1_ATTACK2",
    "COMM_SPIN",
    "BOS1_WALK",
    "DRON_ATTACK2",
    "THUD",
    "OCTA_ATTACK2",
    "WIERDSHOT_FLY",
    "TURR_PAIN",
    "TURR_DYING",
    "SLIM_ROAM",
    "LADY_SCREAM",
    "DOOR_OPERATE2",
    "DOOR_OPERATE3",
    "DOOR_OPERATE4",
    "BORNTOBEWILDSND",
    "SHOTGUN_COCK",
    "GENERIC_AMBIENCE1",
    "GENERIC_AMBIENCE2",
    "GENERIC_AMBIENCE3",
    "GENERIC_AMBIENCE4",
    "GENERIC_AMBIENCE5",
    "GENERIC_AMBIENCE6",
    "BOS3_ATTACK2",
    "GENERIC_AMBIENCE17",
    "GENERIC_AMBIENCE18",
    "GENERIC_AMBIENCE19",
    "GENERIC_AMBIENCE20",
    "GENERIC_AMBIENCE21",
    "GENERIC_AMBIENCE22",
    "SECRETLEVELSND",
    "GENERIC_AMBIENCE8",
    "GENERIC_AMBIENCE9",
    "GENERIC_AMBIENCE10",
    "GENERIC_AMBIENCE11",
    "GENERIC_AMBIENCE12",
    "GENERIC_AMBIENCE13",
    "GENERIC_AMBIENCE14",
    "GENERIC_AMBIENCE15",
    "GENERIC_AMBIENCE16",
    "FIRE_CRACKLE",
    "BONUS_SPEECH1",
    "BONUS_SPEECH2",
    "BONUS_SPEECH3",
    "PIG_CAPTURE_DUKE",
    "BONUS_SPEECH4",
    "DUKE_LAND_HURT",
    "DUKE_HIT_STRIPPER1",
    "DUKE_TIP1",
    "DUKE_KILLED2",
    "PRED_ROAM2",
    "PIG_ROAM2",
    "DUKE_GETWEAPON1",
    "DUKE_SEARCH2",
    "DUKE_CRACK2",
    "DUKE_SEARCH",
    "DUKE_GET",
    "DUKE_LONGTERM_PAIN",
    "MONITOR_ACTIVE",
    "NITEVISION_ONOFF",
    "DUKE_HIT_STRIPPER2",
    "DUKE_CRACK_FIRST",
    "DUKE_USEMEDKIT",
    "DUKE_TAKEPILLS",
    "DUKE_PISSRELIEF",
    "SELECT_WEAPON",
    "WATER_GURGLE",
    "DUKE_GETWEAPON4",
    "JIBBED_ACTOR1",
    "JIBBED_ACTOR2",
    "JIBBED_ACTOR3",
    "JIBBED_ACTOR4",
    "JIBBED_ACTOR5",
    "JIBBED_ACTOR6",
    "JIBBED_ACTOR7",
    "DUKE_GOTHEALTHATLOW",
    "BOSSTALKTODUKE",
    "WAR_AMBIENCE1",
    "WAR_AMBIENCE2",
    "WAR_AMBIENCE3",
    "WAR_AMBIENCE4",
    "WAR_AMBIENCE5",
    "WAR_AMBIENCE6",
    "WAR_AMBIENCE7",
    "WAR_AMBIENCE8",
    "WAR_AMBIENCE9",
    "WAR_AMBIENCE10",
    "ALIEN_TALK1",
    "ALIEN_TALK2",
    "EXITMENUSOUND",
    "FLY_BY",
    "DUKE_SCREAM",
    "SHRINKER_HIT",
    "RATTY",
    "INTO_MENU",
    "BONUSMUSIC",
    "DUKE_BOOBY",
    "DUKE_TALKTOBOSSFALL",
    "DUKE_LOOKINTOMIRROR",
    "PIG_ROAM3",
    "DRON_JETSND",
    "SPACE_DOOR1",
    "SPACE_DOOR2",
    "SPACE_DOOR3",
    "SPACE_DOOR4",
    "SPACE_DOOR5",
    "ALIEN_ELEVATOR1",
    "VAULT_DOOR",
    "JIBBED_ACTOR13",
    "DUKE_GETWEAPON6",
    "JIBBED_ACTOR8",
    "JIBBED_ACTOR9",
    "JIBBED_ACTOR10",
    "JIBBED_ACTOR11",
    "JIBBED_ACTOR12",
    "DUKE_KILLED4",
    "DUKE_KILLED5",
    "ALIEN_SWITCH1",
    "DUKE_STEPONFECES",
    "DUKE_LONGTERM_PAIN2",
    "DUKE_LONGTERM_PAIN3",
    "DUKE_LONGTERM_PAIN4",
    "COMPANB2",
    "KTIT",
    "HELICOP_IDLE",
    "STEPNIT",
    "SPACE_AMBIENCE1",
    "SPACE_AMBIENCE2",
    "SLIM_HATCH",
    "RIPHEADNECK",
    "FOUNDJONES",
    "ALIEN_DOOR1",
    "ALIEN_DOOR2",
    "ENDSEQVOL3SND4",
    "ENDSEQVOL3SND5",
    "ENDSEQVOL3SND6",
    "ENDSEQVOL3SND7",
    "ENDSEQVOL3SND8",
    "ENDSEQVOL3SND9",
    "WHIPYOURASS",
    "ENDSEQVOL2SND1",
    "ENDSEQVOL2SND2",
    "ENDSEQVOL2SND3",
    "ENDSEQVOL2SND4",
    "ENDSEQVOL2SND5",
    "ENDSEQVOL2SND6",
    "ENDSEQVOL2SND7",
    "GENERIC_AMBIENCE23",
    "SOMETHINGFROZE",
    "DUKE_LONGTERM_PAIN5",
    "DUKE_LONGTERM_PAIN6",
    "DUKE_LONGTERM_PAIN7",
    "DUKE_LONGTERM_PAIN8",
    "WIND_REPEAT",
};

// Besides blanks and line ends this accepts Unicode's paragraph and line separators, which Qt's
// text cursors put in place of newlines in selected text. Without them a word taken from such text
// would run on into the next line.
bool endsWord(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
           c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

} // namespace

QStringList soundNames() {
    QStringList names{QStringLiteral("None")};
    for (const char* name : kSounds)
        names << QLatin1String(name);
    return names;
}

// The table is built on the first call and kept, so the returned reference stays valid. Index 0 is
// "None", 1 and 2 are the start and ending music, and the levels follow in blocks of eleven: index
// = 3 + (episode - 1) * 11 + (level - 1). E2L1 is thus 14 and E3L11 is 35. Moving an item changes
// the slot numbers callers pass to musicSlotEntry.
const std::vector<MusicSlot>& musicSlots() {
    static const std::vector<MusicSlot> table = [] {
        const char* const items[] = {
            "Start  - GRABBAG.mid", "Ending - ITSGREEN.mid", "E1L1  - stalker.mid",
            "E1L2  - dethtoll.mid", "E1L3  - streets.mid",   "E1L4  - watrwld1.mid",
            "E1L5  - snake1.mid",   "E1L6  - thecall.mid",   "E1L7  - ahgeez.mid",
            "E1L8  - dethtoll.mid", "E1L9  - streets.mid",   "E1L10 - watrwld1.mid",
            "E1L11 - snake1.mid",   "E2L1  - futurmil.mid",  "E2L2  - storm.mid",
            "E2L3  - gutwrnch.mid", "E2L4  - robocrep.mid",  "E2L5  - stalag.mid",
            "E2L6  - pizzed.mid",   "E2L7  - alienz.mid",    "E2L8  - xplasma.mid",
            "E2L9  - alfredh.mid",  "E2L10 - gloomy.mid",    "E2L11 - intents.mid",
            "E3L1  - inhiding.mid", "E3L2  - FATCMDR.mid",   "E3L3  - NAMES.mid",
            "E3L4  - subway.mid",   "E3L5  - invader.mid",   "E3L6  - gotham.mid",
            "E3L7  - 233c.mid",     "E3L8  - lordofla.mid",  "E3L9  - urban.mid",
            "E3L10 - spook.mid",    "E3L11 - whomp.mid",
        };
        std::vector<MusicSlot> list{{QStringLiteral("None"), QString()}};
        for (const char* item : items) {
            const QString text = QLatin1String(item);
            // The name begins two characters after the first "- ". In "E1L1  - stalker.mid" the
            // dash is at 6, so the text from 8 on, "stalker.mid", is taken.
            MusicSlot slot{text, text.mid(text.indexOf(QStringLiteral("- ")) + 2)};
            // "E1L10 - ...": episode 1, level 10.
            static const QRegularExpression levelLabel(QStringLiteral("^E(\\d+)L(\\d+)"));
            // "Start" and "Ending" do not fit the pattern and keep episode and level 0, which is
            // how musicSlotEntry later tells them from levels.
            if (const QRegularExpressionMatch m = levelLabel.match(text); m.hasMatch()) {
                slot.episode = m.captured(1).toInt();
                slot.level = m.captured(2).toInt();
            }
            list.push_back(slot);
        }
        return list;
    }();
    return table;
}

// Finds the first occurrence of start, ignoring case, and stretches it to the end of the word. In
// "music 1 stalker.mid" the start "stalk" is found at 8 and the range is 8 with length 11. What
// stands before the match is not examined, so the range begins at the match itself even inside a
// longer word.
std::optional<TextRange> wordStartingWith(const QString& text, const QString& start) {
    // An empty start would match at position 0 and select the first word of the text, so it is
    // refused.
    if (start.isEmpty())
        return std::nullopt;
    const qsizetype at = text.indexOf(start, 0, Qt::CaseInsensitive);
    if (at < 0)
        return std::nullopt;
    qsizetype end = at + start.size();
    // The bound is tested first, which lets a word at the very end of the text finish without
    // reading past it.
    while (end < text.size() && !endsWord(text.at(end)))
        ++end;
    return TextRange{at, end - at};
}

// Changes the first match and no other. On false the text is exactly as it was, so a caller can
// tell that there was nothing to replace.
bool replaceWordStartingWith(QString& text, const QString& start, const QString& with) {
    const std::optional<TextRange> word = wordStartingWith(text, start);
    if (!word)
        return false;
    text.replace(word->start, word->length, with);
    return true;
}

// Walks the script word by word and looks at the list behind every "music" keyword. In "music 1
// a.mid b.mid", a slot with episode 1 and level 2 counts a.mid as place 1 and b.mid as place 2,
// giving start 14 and length 5. Place is used for levels because tunes repeat: slots 4 (E1L2) and
// 10 (E1L8) both name dethtoll.mid.
std::optional<TextRange> musicSlotEntry(const QString& text, int slot) {
    // The range check has to stand before the table is indexed. "None" is recognised by its empty
    // music name.
    if (slot < 0 || slot >= int(musicSlots().size()) || musicSlots()[slot].music.isEmpty())
        return std::nullopt;
    const MusicSlot& wanted = musicSlots()[slot];
    const QList<core::ConWord> words = core::conWords(text);
    std::optional<TextRange> found;
    // Stops one word early, since the word after "music" is read as the episode; a keyword at the
    // very end of the text has no list. An empty or one-word text skips the loop.
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        if (words[i].in(text).compare(u"music", Qt::CaseInsensitive) != 0)
            continue;
        // toInt() gives 0 for a word that is not a number. No level slot has episode 0, so such a
        // list cannot match a level, though its entries are still compared by name.
        const int episode = words[i + 1].in(text).toInt();
        // The list's entries: the file names after the episode's number.
        int place = 0;
        // A dot marks a word as a file name, so the list ends at the first word without one, such
        // as the next "music", or at the end of the text. Lists spread over several lines are
        // followed as one.
        for (qsizetype k = i + 2; k < words.size() && words[k].in(text).contains(u'.'); ++k) {
            ++place;
            const TextRange entry{words[k].start, words[k].end - words[k].start};
            if (wanted.level > 0) {
                // A later list of the episode overrides an earlier one, as in the game.
                if (episode == wanted.episode && place == wanted.level)
                    found = entry;
            } else if (words[k].in(text).compare(wanted.music, Qt::CaseInsensitive) == 0) {
                // Here the first entry with the name wins, whichever episode's list holds it,
                // while a level keeps searching to the last match. An entry that already carries
                // another file name is not found this way.
                return entry;
            }
        }
    }
    // Still empty when no list of the episode reaches the wanted level, for example level 5 in a
    // list of four files.
    return found;
}

// Edits a copy of the buffer's text and stores it only when replaceKeyLine reports success;
// otherwise setText is not called and the buffer is left alone. The caller is not told which of
// the two happened.
void ReplaceDefsLine(core::TextBuffer& buffer, const QString& key, const QString& line) {
    QString text = buffer.text();
    if (core::replaceKeyLine(text, key, line))
        buffer.setText(text);
}

} // namespace congroups
