#include "params/define_lines.h"

#include "core/con_words.h"

#include <QHash>

#include <limits>
#include <optional>

namespace params {

QString defineLine(const DatPresetRecord& record) {
    return trimBlanks(record.name) + QStringLiteral("   ") + QString::number(record.value);
}

namespace {

// Where a define of the script stands: its key, and its value up to valueEnd.
struct ScriptDefine {
    qsizetype key;
    qsizetype value;
    qsizetype valueEnd;
};

// The define of key that the game reads: the first one outside comments whose "define" is the
// first word of its line's code.
std::optional<ScriptDefine> findReadDefine(QStringView text, const QList<core::ConWord>& words,
                                           QStringView key) {
    for (qsizetype i = 0; i + 2 < words.size(); ++i) {
        if (words[i].firstOnLine &&
            words[i].in(text).compare(u"define", Qt::CaseInsensitive) == 0 &&
            words[i + 1].in(text).compare(key, Qt::CaseInsensitive) == 0)
            return ScriptDefine{words[i + 1].start, words[i + 2].start, words[i + 2].end};
    }
    return std::nullopt;
}

std::optional<ScriptDefine> findReadDefine(QStringView text, QStringView key) {
    return findReadDefine(text, core::conWords(text), key);
}

// The number a define gives its key, when it is a whole number.
std::optional<long long> definedNumber(QStringView text, const ScriptDefine& define) {
    bool ok = false;
    const long long n = text.mid(define.value, define.valueEnd - define.value).toLongLong(&ok);
    return ok ? std::optional<long long>(n) : std::nullopt;
}

bool fitsParameter(std::optional<long long> n) {
    return n && *n >= std::numeric_limits<std::int16_t>::min() &&
           *n <= std::numeric_limits<std::int16_t>::max();
}

// The files whose records the script's define lines carry: plyr1.dat to misc4.dat.
constexpr int kLastWrittenPosition = presetPosition(PresetTable::Misc, 4);

} // namespace

void ReplaceUserLine(QString& text, const QString& key, const QString& line) {
    if (key.isEmpty())
        return;
    if (const auto define = findReadDefine(text, key))
        text.replace(define->key, define->valueEnd - define->key, line);
}

void writeParameterValues(QString& text, const DatCounts& counts, const DatPresetTables& tables,
                          const std::function<void(int)>& progress) {
    // Positions after whose lines the bar moves, with the value it takes.
    const std::pair<int, int> marks[] = {
        {presetPosition(PresetTable::Mon, 0), 55},
        {presetPosition(PresetTable::Mon, 7), 60},
        {presetPosition(PresetTable::Weap, 1), 65},
        {presetPosition(PresetTable::Weap, 9), 70},
        {kLastWrittenPosition, 80},
    };
    for (int position = 0; position <= kLastWrittenPosition; ++position) {
        const PresetRow& row = tables.row(position);
        for (int k = 0; k <= walkLastIndex(counts, position); ++k) {
            const QString key = trimBlanks(row[k].name);
            const auto define = findReadDefine(text, key);
            if (key.isEmpty() || !define)
                continue;
            // A line that already says it stays as the script has it; so does a value no
            // parameter can hold (another define's name, a number beyond 16 bits).
            const auto number = definedNumber(text, *define);
            if (fitsParameter(number) && number != row[k].value)
                ReplaceUserLine(text, key, defineLine(row[k]));
        }
        if (progress)
            for (const auto& [at, value] : marks)
                if (at == position)
                    progress(value);
    }
}

namespace {

// The define the game reads for each key (the first), by the key case-folded. The text's words
// are found once.
QHash<QString, ScriptDefine> readDefinesOf(const QString& text) {
    const QList<core::ConWord> words = core::conWords(text);
    QHash<QString, ScriptDefine> readDefines;
    for (qsizetype i = 0; i + 2 < words.size(); ++i) {
        if (!words[i].firstOnLine || words[i].in(text).compare(u"define", Qt::CaseInsensitive) != 0)
            continue;
        const QString key = words[i + 1].in(text).toString().toCaseFolded();
        if (!readDefines.contains(key))
            readDefines.insert(key, {words[i + 1].start, words[i + 2].start, words[i + 2].end});
    }
    return readDefines;
}

} // namespace

QHash<QString, bool> scriptDefines(const QString& text) {
    QHash<QString, bool> defines;
    const QHash<QString, ScriptDefine> readDefines = readDefinesOf(text);
    for (auto it = readDefines.cbegin(); it != readDefines.cend(); ++it)
        defines.insert(it.key(), fitsParameter(definedNumber(text, it.value())));
    return defines;
}

void readParameterValues(const QString& text, const DatCounts& counts, DatPresetTables& tables) {
    const QHash<QString, ScriptDefine> readDefines = readDefinesOf(text);
    for (int position = 0; position <= kLastWrittenPosition; ++position) {
        PresetRow& row = tables.row(position);
        for (int k = 0; k <= walkLastIndex(counts, position); ++k) {
            const QString key = trimBlanks(row[k].name);
            const auto found =
                key.isEmpty() ? readDefines.cend() : readDefines.constFind(key.toCaseFolded());
            const auto define =
                found == readDefines.cend() ? std::nullopt : std::optional<ScriptDefine>(*found);
            const auto number = define ? definedNumber(text, *define) : std::nullopt;
            if (fitsParameter(number))
                row[k].value = static_cast<std::int16_t>(*number);
        }
    }
}

} // namespace params
