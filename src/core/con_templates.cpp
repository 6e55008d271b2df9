#include "core/con_templates.h"

#include "core/file_limits.h"
#include "core/text_lines.h"
#include "platform/dosfs.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <array>

namespace core {

namespace dosfs = platform::dosfs;

namespace {

// The note of the templates this program made, so that a later start can tell them from
// templates put into the program folder by hand: one line per template, its name, the
// SHA-1 of its bytes and the game folder it was made from, separated by tabs.
const QString kMadeNote = QStringLiteral("MadeTemplates.txt");

const QString kWorkingGame = QStringLiteral("DN3DGame.con");
const QString kWorkingDefs = QStringLiteral("DN3Ddefs.con");
const QString kWorkingUser = QStringLiteral("DN3Duser.con");
const QString kGroupGame = QStringLiteral("EGame.con");
const QString kGroupUser = QStringLiteral("Euser.con");
const QString kGroupDefs = QStringLiteral("EDefs.con");

// The add-on marker lines of the working game script (see the README's add-on section).
const char* const kAddonMarkers[] = {
    "// FILEINCLUDE: BIGGUNS!",   "// BLOCKREPLACESTART: PISTOLPOWER",
    "define BGPISTOLSTRENGTH 6",  "/* ! */",
    "// BLOCKINSERT: KICKSOUND!", "// BLOCKINSERT: FOOTSTEPS!",
};

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

struct Word {
    qsizetype start = 0;
    qsizetype end = 0;
};

// The first words of the line [start, end).
QList<Word> lineWords(QStringView text, qsizetype start, qsizetype end, int count) {
    QList<Word> words;
    qsizetype at = start;
    while (words.size() < count) {
        while (at < end && isBlank(text[at]))
            ++at;
        if (at == end)
            break;
        const qsizetype wordStart = at;
        while (at < end && !isBlank(text[at]))
            ++at;
        words.append({wordStart, at});
    }
    return words;
}

QStringView word(QStringView text, const Word& w) {
    return text.mid(w.start, w.end - w.start);
}

// Start of the line after the one ending at end (CR LF, CR or LF).
qsizetype nextLine(QStringView text, qsizetype end) {
    if (end < text.size() && text[end] == u'\r')
        ++end;
    if (end < text.size() && text[end] == u'\n')
        ++end;
    return end;
}

// Calls visit(lineStart, lineEnd) for each line.
template <typename Visit> void forEachLine(QStringView text, Visit&& visit) {
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = lineEnd(text, start);
        visit(start, end);
        start = nextLine(text, end);
    }
}

// Each include line of the file named: the span from "include" to the end of the name.
struct IncludeLine {
    Word statement;
    qsizetype lineEnd = 0;
};
std::optional<IncludeLine> findInclude(QStringView text, QStringView file) {
    std::optional<IncludeLine> found;
    forEachLine(text, [&](qsizetype start, qsizetype end) {
        if (found)
            return;
        const QList<Word> words = lineWords(text, start, end, 2);
        if (words.size() == 2 &&
            word(text, words[0]).compare(u"include", Qt::CaseInsensitive) == 0 &&
            word(text, words[1]).compare(file, Qt::CaseInsensitive) == 0)
            found = IncludeLine{{words[0].start, words[1].end}, end};
    });
    return found;
}

// The actor a line defines ("actor NAME ..." or "useractor TYPE NAME ..."), if any.
QString definedActor(QStringView text, qsizetype start, qsizetype end) {
    const QList<Word> words = lineWords(text, start, end, 3);
    if (words.size() >= 2 && word(text, words[0]) == u"actor")
        return word(text, words[1]).toString().toUpper();
    if (words.size() >= 3 && word(text, words[0]) == u"useractor")
        return word(text, words[2]).toString().toUpper();
    return {};
}

QString latin1(const QByteArray& bytes) {
    return QString::fromLatin1(bytes);
}
QByteArray bytesOf(const QString& text) {
    return text.toLatin1();
}

QByteArray sha1(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

struct MadeEntry {
    QByteArray hash;
    QString folder;
};
// A name may have more than one entry while templates are being replaced.
using MadeNote = QHash<QString, QList<MadeEntry>>;

MadeNote readMadeNote(const QString& programFolder) {
    MadeNote made;
    const auto bytes = dosfs::readFile(dosfs::join(programFolder, kMadeNote));
    if (!bytes)
        return made;
    for (const QString& line : splitLines(QString::fromUtf8(*bytes))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() == 3)
            made[fields[0]].append({fields[1].toLatin1(), fields[2]});
    }
    return made;
}

bool noted(const MadeNote& made, const QString& name, const QByteArray& hash) {
    const auto entries = made.constFind(name);
    return entries != made.constEnd() &&
           std::any_of(entries->begin(), entries->end(),
                       [&hash](const MadeEntry& e) { return e.hash == hash; });
}

bool writeMadeNote(const QString& programFolder, const MadeNote& made, QString* error) {
    QStringList names = made.keys();
    names.sort();
    QByteArray bytes;
    for (const QString& name : names)
        for (const MadeEntry& entry : made[name])
            bytes += (name + QLatin1Char('\t') + QString::fromLatin1(entry.hash) +
                      QLatin1Char('\t') + entry.folder)
                         .toUtf8() +
                     "\r\n";
    const QString path = dosfs::join(programFolder, kMadeNote);
    if (bytes.isEmpty())
        return !dosfs::exists(path) || dosfs::removeFile(path);
    return dosfs::writeFile(path, bytes, error);
}

} // namespace

std::optional<GameScripts> readGameScripts(const QString& gameFolder, QString* error) {
    GameScripts scripts;
    const std::pair<const char*, QByteArray*> files[] = {
        {"GAME.CON", &scripts.game}, {"USER.CON", &scripts.user}, {"DEFS.CON", &scripts.defs}};
    for (const auto& [name, bytes] : files) {
        const QString path = dosfs::join(gameFolder, QLatin1String(name));
        if (!dosfs::isFile(path))
            return std::nullopt;
        const auto read = dosfs::readFile(path, error, limits::kConScript);
        if (!read)
            return std::nullopt;
        *bytes = *read;
    }
    return scripts;
}

std::optional<QByteArray> workingGameScript(const QByteArray& game) {
    QString text = latin1(game);
    const auto defs = findInclude(text, u"DEFS.CON");
    const auto user = findInclude(text, u"USER.CON");
    if (!defs || !user)
        return std::nullopt;
    const QString lineBreak = lineBreakOf(text);
    QString markers;
    for (const char* line : kAddonMarkers)
        markers += QLatin1String(line) + lineBreak;
    // Added script is valid right after the includes: outside every actor and state, and
    // after the names it uses are defined.
    const qsizetype after = qMax(defs->lineEnd, user->lineEnd);
    const qsizetype insertAt = nextLine(text, after);
    if (insertAt == after) // the include is the last line and has no line end
        markers.prepend(lineBreak);
    text.insert(insertAt, markers);
    // Replace the later span first so the earlier one's positions stay right.
    const std::pair<Word, QString> includes[] = {
        {defs->statement, QStringLiteral("include DN3DDEFS.CON")},
        {user->statement, QStringLiteral("include DN3DUSER.CON")}};
    const bool defsFirst = defs->statement.start < user->statement.start;
    for (int i : defsFirst ? std::array{1, 0} : std::array{0, 1})
        text.replace(includes[i].first.start, includes[i].first.end - includes[i].first.start,
                     includes[i].second);
    return bytesOf(text);
}

const QList<SectionMarker>& gameSectionMarkers() {
    static const QList<SectionMarker> markers = {
        {QStringLiteral("AplayerCodeStart"), {"APLAYER"}},
        {QStringLiteral("TROOP/LIZTROOPSTARTCODE"),
         {"LIZTROOP", "LIZTROOPRUNNING", "LIZTROOPSTAYPUT", "LIZTROOPSHOOT", "LIZTROOPJETPACK",
          "LIZTROOPDUCKING", "LIZTROOPONTOILET", "LIZTROOPJUSTSIT"}},
        {QStringLiteral("PigCopCodeStart"), {"PIGCOP", "PIGCOPSTAYPUT", "PIGCOPDIVE"}},
        {QStringLiteral("EggCodeStart"), {"EGG"}},
        {QStringLiteral("SentryDroneCodeStart"), {"DRONE"}},
        {QStringLiteral("OctaBrainCodeStart"), {"OCTABRAIN", "OCTABRAINSTAYPUT"}},
        {QStringLiteral("Enforcer/LizardMan Code Start"),
         {"LIZMAN", "LIZMANSTAYPUT", "LIZMANSPITTING", "LIZMANFEEDING", "LIZMANJUMP"}},
        {QStringLiteral("AssaultCommander Code Start"), {"COMMANDER", "COMMANDERSTAYPUT"}},
        {QStringLiteral("Boss1 Code Start"), {"BOSS1", "BOSS1STAYPUT"}},
        {QStringLiteral("Boss 2 Code Start"), {"BOSS2"}},
        {QStringLiteral("Boss 3 Code Start"), {"BOSS3"}},
        {QStringLiteral("Dancer Code Start"),
         {"FEM1", "FEM2", "FEM3", "FEM4", "FEM5", "FEM6", "FEM7", "FEM8", "FEM9", "FEM10", "NAKED1",
          "TOUGHGAL", "PODFEM1"}},
        {QStringLiteral("*** RubberCanCodeStart"), {"RUBBERCAN"}},
        {QStringLiteral("Item Code Starts"),
         {"ATOMICHEALTH",   "FIRSTAID",    "STEROIDS",   "HEATSENSOR",  "BOOTS",
          "JETPACK",        "HOLODUKE",    "AIRTANK",    "SHIELD",      "COLA",
          "SIXPAK",         "ACCESSCARD",  "AMMO",       "SHOTGUNAMMO", "BATTERYAMMO",
          "RPGAMMO",        "CRYSTALAMMO", "FREEZEAMMO", "HBOMBAMMO",   "GROWAMMO",
          "DEVISTATORAMMO", "AMMOLOTS"}},
        {QStringLiteral("Weapon Code Starts"),
         {"FIRSTGUNSPRITE", "SHOTGUNSPRITE", "CHAINGUNSPRITE", "RPGSPRITE", "FREEZESPRITE",
          "SHRINKERSPRITE", "DEVISTATORSPRITE", "TRIPBOMBSPRITE", "HEAVYHBOMB"}},
    };
    return markers;
}

QByteArray groupGameScript(const QByteArray& game) {
    QString text = latin1(game);
    // The CON group editor renames "include DEFS.CON" and "include USER.CON" as written.
    for (const auto& [file, canonical] :
         {std::pair{u"USER.CON", QStringLiteral("include USER.CON")},
          std::pair{u"DEFS.CON", QStringLiteral("include DEFS.CON")}}) {
        if (const auto include = findInclude(text, file))
            text.replace(include->statement.start,
                         include->statement.end - include->statement.start, canonical);
    }
    // Where each section's first actor starts.
    QList<std::pair<qsizetype, QString>> places;
    QHash<QString, qsizetype> firstActorLine;
    forEachLine(text, [&](qsizetype start, qsizetype end) {
        const QString actor = definedActor(text, start, end);
        if (!actor.isEmpty() && !firstActorLine.contains(actor))
            firstActorLine.insert(actor, start);
    });
    for (const SectionMarker& section : gameSectionMarkers()) {
        qsizetype at = -1;
        for (const QString& actor : section.actors)
            if (const auto found = firstActorLine.find(actor); found != firstActorLine.end())
                at = at < 0 ? *found : qMin(at, *found);
        if (at >= 0)
            places.append({at, section.marker});
    }
    // From the end backwards, so that earlier places keep their positions.
    std::stable_sort(places.begin(), places.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    const QString lineBreak = lineBreakOf(text);
    for (const auto& [at, marker] : places)
        text.insert(at, QStringLiteral("// ") + marker + lineBreak);
    return bytesOf(text);
}

std::optional<QList<Template>> madeTemplates(const GameScripts& scripts) {
    // A script without the player's actor is no game script (the demo game's stand-ins).
    bool hasPlayer = false;
    const QString game = latin1(scripts.game);
    forEachLine(game, [&](qsizetype start, qsizetype end) {
        hasPlayer = hasPlayer || definedActor(game, start, end) == u"APLAYER";
    });
    const auto working = workingGameScript(scripts.game);
    if (!hasPlayer || !working)
        return std::nullopt;
    return QList<Template>{
        {kWorkingGame, *working},     {kWorkingDefs, scripts.defs},
        {kWorkingUser, scripts.user}, {kGroupGame, groupGameScript(scripts.game)},
        {kGroupUser, scripts.user},   {kGroupDefs, scripts.defs},
    };
}

TemplatesInstalled installConTemplates(const QString& programFolder, const QString& gameFolder,
                                       const QList<Template>& bundled) {
    TemplatesInstalled result;
    MadeNote made = readMadeNote(programFolder);
    QString readError;
    const std::optional<GameScripts> scripts = readGameScripts(gameFolder, &readError);
    if (!readError.isEmpty())
        result.failures << readError;
    const std::optional<QList<Template>> fromGame =
        scripts ? madeTemplates(*scripts) : std::nullopt;
    bool noteChanged = false;
    QList<Template> writes;
    for (const Template& original : bundled) {
        const auto current = dosfs::readFile(dosfs::join(programFolder, original.name));
        if (!current)
            continue; // a missing template is reported when it is read
        QByteArray wanted = original.bytes;
        if (fromGame)
            for (const Template& t : *fromGame)
                if (t.name == original.name)
                    wanted = t.bytes;
        // What this game folder makes is ours, also when a crash or a full disk lost its note.
        const bool madeHere = fromGame && *current == wanted;
        const QByteArray hash = sha1(*current);
        if (*current != original.bytes && !madeHere && !noted(made, original.name, hash)) {
            result.byHand << original.name;
            continue;
        }
        if (madeHere && !noted(made, original.name, hash)) {
            made[original.name] = {{hash, gameFolder}};
            noteChanged = true;
        }
        if (wanted != *current)
            writes.append({original.name, wanted});
    }
    // The note names a template before it is written, and keeps naming the one it replaces
    // until then: however the writes end, each template is the bundled one or a noted one.
    if (fromGame && !writes.isEmpty()) {
        MadeNote ahead = made;
        for (const Template& t : writes)
            ahead[t.name].append({sha1(t.bytes), gameFolder});
        QString error;
        if (!writeMadeNote(programFolder, ahead, &error)) {
            result.failures << kMadeNote + QStringLiteral(": ") + error;
            return result;
        }
    }
    for (const Template& t : writes) {
        QString error;
        if (!dosfs::writeFile(dosfs::join(programFolder, t.name), t.bytes, &error)) {
            result.failures << t.name + QStringLiteral(": ") + error;
            continue;
        }
        result.written << t.name;
        noteChanged = true;
        if (fromGame)
            made[t.name] = {{sha1(t.bytes), gameFolder}};
        else
            made.remove(t.name);
    }
    QString error;
    if (noteChanged && !writeMadeNote(programFolder, made, &error))
        result.failures << kMadeNote + QStringLiteral(": ") + error;
    return result;
}

bool templateEditedByHand(const QString& folder, const Template& bundled) {
    const auto bytes = dosfs::readFile(dosfs::join(folder, bundled.name));
    return bytes && *bytes != bundled.bytes &&
           !noted(readMadeNote(folder), bundled.name, sha1(*bytes));
}

QList<Template> bundledTemplates() {
    QList<Template> templates;
    for (const QString& name :
         {kWorkingGame, kWorkingDefs, kWorkingUser, kGroupGame, kGroupUser, kGroupDefs}) {
        QFile file(QStringLiteral(":/bundled/") + name);
        if (file.open(QIODevice::ReadOnly))
            templates.append({name, file.readAll()});
    }
    return templates;
}

} // namespace core
