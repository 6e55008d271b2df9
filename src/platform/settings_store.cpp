#include "platform/settings_store.h"

#include "platform/dosfs.h"
#include "platform/file_names.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>

#include <algorithm>
#include <cctype>
#include <utility>

namespace platform {

namespace {

// Top-level keys of a file; QSettings writes them under this head.
const QString kGeneral = QStringLiteral("General");

bool keptInName(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_' || c == u'-' || c == u'.';
}

bool isHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A section or value name: "%XX" or "%UXXXX" for every character beyond letters, digits, _ - .
void appendName(QByteArray& out, const QString& name) {
    for (const QChar ch : name) {
        const char16_t c = ch.unicode();
        if (keptInName(c))
            out += char(c);
        else if (c <= 0xFF)
            out += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        else
            out += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
    }
}

// A value in double quotes, so blanks, commas and semicolons stay text; a leading "@" would
// announce a typed value and is doubled.
void appendValue(QByteArray& out, const QString& value) {
    QString text = QStringLiteral("\"");
    if (value.startsWith(QLatin1Char('@')))
        text += QLatin1Char('@');
    bool afterHexEscape = false;
    for (const QChar ch : value) {
        const char16_t c = ch.unicode();
        // A hex escape takes every hex digit after it, so those are escaped too. A byte order
        // mark is escaped: the reading drops one that starts the first run of plain text.
        const bool escape =
            c < 0x20 || c == 0x7F || c == 0xFEFF || (afterHexEscape && isHexDigit(c));
        afterHexEscape = false;
        if (c == u'"' || c == u'\\') {
            text += QLatin1Char('\\');
            text += ch;
        } else if (c == u'\n') {
            text += QLatin1String("\\n");
        } else if (c == u'\r') {
            text += QLatin1String("\\r");
        } else if (c == u'\t') {
            text += QLatin1String("\\t");
        } else if (escape) {
            text += QLatin1String("\\x") + QString::number(c, 16);
            afterHexEscape = true;
        } else {
            text += ch; // as UTF-8 below, surrogate pairs together
        }
    }
    text += QLatin1Char('"');
    // A folder whose name holds bytes that are not UTF-8 is stored as those bytes.
    out += encodeFileName(text);
}

QString lower(const QString& s) {
    return s.toLower();
}

// Reading: the INI form QSettings writes and reads, which older copies of the program wrote
// through it; our own writer above writes a subset of it.

struct IniValue {
    QString section;
    QString name;
    QString value;
    QString group; // the section header it stands under, as QSettings files it: "" or "name/"
};

// Only these: a line that starts with a vertical tab or a form feed is no section header.
bool isIniBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

struct IniLine {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1; // position of the first '=' outside quotes, in the whole text
};

// The next line from pos, blanks before it and comment lines (";") left out. A quoted part
// or a backslash carries a line over a line end; a ";" outside quotes ends it. False at the end.
bool nextIniLine(QByteArrayView data, qsizetype& pos, IniLine& line) {
    const qsizetype size = data.size();
    bool inQuotes = false;
    line.equals = -1;
    qsizetype start = pos;
    while (start < size && isIniBlank(data[start]))
        ++start;
    qsizetype i = start;
    while (i < size) {
        const char c = data[i++];
        if (c == '=') {
            if (!inQuotes && line.equals < 0)
                line.equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1)
                ++start;
            else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char next = data[i++];
                if (i < size &&
                    ((next == '\n' && data[i] == '\r') || (next == '\r' && data[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == start + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < size && isIniBlank(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line.start = start;
    line.length = i - start;
    return line.length > 0;
}

// A section or value name: "\" stands for "/", "%XX" and "%UXXXX" for one character each;
// a "%" that starts neither stays as it is.
QString iniName(QByteArrayView raw) {
    const QString decoded = QString::fromUtf8(raw);
    QString name;
    name.reserve(decoded.size());
    qsizetype i = 0;
    while (i < decoded.size()) {
        const QChar c = decoded.at(i);
        if (c == u'\\') {
            name += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i + 1 == decoded.size()) {
            name += c;
            ++i;
            continue;
        }
        const bool wide = decoded.at(i + 1) == u'U';
        const qsizetype first = i + (wide ? 2 : 1);
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        const ushort code = first + digits <= decoded.size()
                                ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16)
                                : 0;
        if (!ok) {
            name += u'%';
            ++i;
            continue;
        }
        name += QChar(code);
        i = first + digits;
    }
    return name;
}

void chopTrailingBlanks(QString& text, qsizetype limit) {
    while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
}

// A value: blanks around it dropped unless quoted, backslash escapes (C's, plus \x and octal
// codes), quoted parts joined to the text around them. A comma outside quotes makes a list,
// which has no text form and reads as empty text, as it does through QSettings.
QString iniText(QByteArrayView raw) {
    static const char escapes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                      {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                      {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    QString text;
    bool inQuotes = false;
    bool quoted = false;
    const qsizetype size = raw.size();
    qsizetype i = 0;
    while (i < size && (raw[i] == ' ' || raw[i] == '\t'))
        ++i;
    qsizetype keepBlanksBefore = 0;
    // A numeric escape runs over every digit of its base; the code is cut to 16 bits.
    auto numericEscape = [&](int base) {
        char32_t code = 0;
        for (; i < size; ++i) {
            const char c = raw[i];
            int digit = -1;
            if (c >= '0' && c <= (base == 8 ? '7' : '9'))
                digit = c - '0';
            else if (base == 16 && std::isxdigit(uchar(c)))
                digit = std::tolower(uchar(c)) - 'a' + 10;
            if (digit < 0)
                break;
            code = code * char32_t(base) + char32_t(digit);
        }
        text += QChar(char16_t(code));
        return i < size;
    };
    while (i < size) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i >= size)
                return text;
            const char e = raw[i++];
            const auto* known = std::find_if(std::begin(escapes), std::end(escapes),
                                             [e](const char* pair) { return pair[0] == e; });
            if (known != std::end(escapes)) {
                text += QLatin1Char(known[0][1]);
            } else if (e == 'x') {
                if (i >= size)
                    return text;
                if (std::isxdigit(uchar(raw[i])) && !numericEscape(16))
                    return text;
            } else if (e >= '0' && e <= '7') {
                --i;
                if (!numericEscape(8))
                    return text;
            } else if ((e == '\n' || e == '\r') && i < size && (raw[i] == '\n' || raw[i] == '\r') &&
                       raw[i] != e) {
                ++i; // a line carried over: both characters of its end go
            }
            keepBlanksBefore = text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                while (i < size && (raw[i] == ' ' || raw[i] == '\t'))
                    ++i;
                keepBlanksBefore = text.size();
            }
        } else if (c == ',' && !inQuotes) {
            return QString();
        } else {
            qsizetype end = i + 1;
            while (end < size && raw[end] != '\\' && raw[end] != '"' && raw[end] != ',')
                ++end;
            // Bytes that are not UTF-8 (a folder's name may hold them) are kept as they are;
            // other text decodes as QSettings decodes it, a mark at its start dropped.
            const QString kept = decodeFileName(raw.sliced(i, end - i));
            text += holdsRawBytes(kept) ? kept : fromUtf8(raw.sliced(i, end - i));
            i = end;
        }
    }
    if (!quoted)
        chopTrailingBlanks(text, keepBlanksBefore);
    return text;
}

// A text that starts with "@" may announce a value of another type: a text or bytes, read as
// text; other types read as empty text. "@@" stands for a text starting with "@".
QString iniValue(QByteArrayView raw) {
    const QString text = iniText(raw);
    if (!text.startsWith(u'@'))
        return text;
    if (text.endsWith(u')')) {
        if (text.startsWith(QLatin1String("@ByteArray(")))
            return QString::fromUtf8(QStringView(text).sliced(11).chopped(1).toLatin1());
        if (text.startsWith(QLatin1String("@String(")))
            return text.sliced(8).chopped(1);
        for (const char* typed :
             {"@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point(", "@Invalid("})
            if (text.startsWith(QLatin1String(typed)))
                return QString();
    }
    return text.startsWith(QLatin1String("@@")) ? text.sliced(1) : text;
}

// Every value of an INI text in file order. "[General]" holds the top-level names; a name
// with a "/" in it reaches into a section of that name, as QSettings reads it.
QList<IniValue> parseIni(QByteArrayView data) {
    // QSettings finds the sections after a byte order mark, but reads the top-level lines from
    // the file's first byte: a first line on the mark's own line keeps the mark (and the blanks
    // after it) before its name, and decoding the name drops one mark.
    const bool mark = data.startsWith("\xEF\xBB\xBF");
    QList<IniValue> values;
    QString prefix; // the section and its "/", or nothing for the top level
    qsizetype pos = mark ? 3 : 0;
    bool firstLine = true;
    IniLine line;
    while (nextIniLine(data, pos, line)) {
        const bool onMarksLine = std::exchange(firstLine, false) && mark &&
                                 !data.sliced(3, line.start - 3).contains('\n') &&
                                 !data.sliced(3, line.start - 3).contains('\r');
        const QByteArrayView text = data.sliced(line.start, line.length);
        if (text.startsWith('[')) {
            const qsizetype close = text.indexOf(']');
            const QByteArrayView head =
                text.first(close < 0 ? text.size() : close).sliced(1).trimmed();
            if (head.compare("general", Qt::CaseInsensitive) == 0)
                prefix.clear();
            else if (head.compare("%general", Qt::CaseInsensitive) == 0)
                prefix = QString::fromLatin1(head.sliced(1)) + u'/';
            else
                prefix = iniName(head) + u'/';
            continue;
        }
        if (line.equals < 0)
            continue; // no value on this line
        const qsizetype equals = line.equals - line.start;
        const QByteArrayView name =
            (onMarksLine ? data.first(line.equals) : text.first(equals)).trimmed();
        if (name.isEmpty())
            continue;
        const QString key = prefix + iniName(name);
        const qsizetype slash = key.indexOf(u'/');
        values.append({slash < 0 ? kGeneral : key.left(slash), slash < 0 ? key : key.mid(slash + 1),
                       iniValue(text.sliced(equals + 1)), prefix});
    }
    return values;
}

} // namespace

IniSettingsStore::IniSettingsStore()
    : m_file(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brennvale"),
                       QStringLiteral("BRENVAV1"))
                 .fileName()) {
    read();
}

IniSettingsStore::IniSettingsStore(const QString& iniFile) : m_file(iniFile) {
    read();
}

IniSettingsStore::~IniSettingsStore() = default;

void IniSettingsStore::read() {
    // Read in file order, so a file written back keeps its layout; read through our own code
    // and not QSettings, which caches files and may hand back an older copy of one rewritten
    // within the same second at the same size.
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QList<IniValue> values = parseIni(file.readAll());
    for (const IniValue& v : values)
        set(v.section, v.name, v.value);
    // Where two sections name one value ("[General]" with "S/v", and "[S]" with "v"), QSettings
    // takes the one it reads last: it reads the sections in the order of their names, the top
    // level first, and each in file order.
    QList<const IniValue*> byGroup;
    byGroup.reserve(values.size());
    for (const IniValue& v : values)
        byGroup.append(&v);
    std::stable_sort(byGroup.begin(), byGroup.end(),
                     [](const IniValue* a, const IniValue* b) { return a->group < b->group; });
    for (const IniValue* v : byGroup)
        set(v->section, v->name, v->value);
    m_changed = false;
}

const QPair<QString, QString>* IniSettingsStore::find(const QString& section,
                                                      const QString& name) const {
    const auto s = m_sectionIndex.constFind(lower(section));
    if (s == m_sectionIndex.constEnd())
        return nullptr;
    const Section& sec = m_sections.at(*s);
    const auto v = sec.index.constFind(lower(name));
    return v == sec.index.constEnd() ? nullptr : &sec.values.at(*v);
}

QString IniSettingsStore::get(const QString& section, const QString& name) const {
    const auto* v = find(section, name);
    return v ? v->second : QString();
}

void IniSettingsStore::set(const QString& section, const QString& name, const QString& value) {
    m_changed = true;
    const QString sectionKey = lower(section);
    auto s = m_sectionIndex.constFind(sectionKey);
    if (s == m_sectionIndex.constEnd()) {
        m_sections.append(Section{section, {}, {}});
        s = m_sectionIndex.insert(sectionKey, m_sections.size() - 1);
    }
    Section& sec = m_sections[*s];
    const QString nameKey = lower(name);
    const auto v = sec.index.constFind(nameKey);
    if (v != sec.index.constEnd()) {
        sec.values[*v].second = value; // the spelling first met stays
        return;
    }
    sec.values.append({name, value});
    sec.index.insert(nameKey, sec.values.size() - 1);
}

bool IniSettingsStore::contains(const QString& section, const QString& name) const {
    return find(section, name) != nullptr;
}

void IniSettingsStore::arrange(const QList<QPair<QString, QString>>& order) {
    // A stable sort by the first place the list gives a section or a name; unlisted last.
    QHash<QString, qsizetype> sectionRank;
    QHash<QString, qsizetype> nameRank; // "section\nname", lower case
    for (qsizetype i = 0; i < order.size(); ++i) {
        const QString section = lower(order[i].first);
        if (!sectionRank.contains(section))
            sectionRank.insert(section, i);
        const QString name = section + u'\n' + lower(order[i].second);
        if (!nameRank.contains(name))
            nameRank.insert(name, i);
    }
    const qsizetype unlisted = order.size();
    QList<Section> sections = m_sections;
    std::stable_sort(sections.begin(), sections.end(), [&](const Section& a, const Section& b) {
        return sectionRank.value(lower(a.name), unlisted) <
               sectionRank.value(lower(b.name), unlisted);
    });
    bool moved = false;
    m_sectionIndex.clear();
    for (qsizetype s = 0; s < sections.size(); ++s) {
        Section& sec = sections[s];
        const QString prefix = lower(sec.name) + u'\n';
        auto rank = [&](const QPair<QString, QString>& v) {
            return nameRank.value(prefix + lower(v.first), unlisted);
        };
        std::stable_sort(sec.values.begin(), sec.values.end(),
                         [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
        sec.index.clear();
        for (qsizetype v = 0; v < sec.values.size(); ++v)
            sec.index.insert(lower(sec.values[v].first), v);
        m_sectionIndex.insert(lower(sec.name), s);
        moved = moved || sec.name != m_sections[s].name || sec.values != m_sections[s].values;
    }
    m_sections = std::move(sections);
    m_changed = m_changed || moved;
}

QByteArray IniSettingsStore::iniText() const {
    QByteArray out;
    for (const Section& sec : m_sections) {
        if (!out.isEmpty())
            out += '\n';
        out += '[';
        appendName(out, sec.name);
        out += "]\n";
        for (const auto& [name, value] : sec.values) {
            appendName(out, name);
            out += '=';
            appendValue(out, value);
            out += '\n';
        }
    }
    return out;
}

bool IniSettingsStore::flush(QString* error) {
    if (!m_changed)
        return true;
    const QString folder = QFileInfo(m_file).absolutePath();
    QString reason;
    if (!dosfs::makeFolder(folder, &reason)) {
        if (error)
            *error =
                QStringLiteral("The settings file %1 cannot be written: %2").arg(m_file, reason);
        return false;
    }
    // The write's own report names the file and says why.
    if (!dosfs::writeFile(m_file, iniText(), &reason)) {
        if (error)
            *error = QStringLiteral("The settings file ") + reason;
        return false;
    }
    m_changed = false;
    return true;
}

QString MemorySettingsStore::key(const QString& section, const QString& name) {
    return section.toLower() + QLatin1Char('\n') + name.toLower();
}

QString MemorySettingsStore::get(const QString& section, const QString& name) const {
    return m_values.value(key(section, name));
}

void MemorySettingsStore::set(const QString& section, const QString& name, const QString& value) {
    m_values.insert(key(section, name), value);
    ++m_setCount;
}

bool MemorySettingsStore::contains(const QString& section, const QString& name) const {
    return m_values.contains(key(section, name));
}

} // namespace platform
