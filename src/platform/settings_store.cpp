#include "platform/settings_store.h"

#include "platform/dosfs.h"

#include <QFileInfo>
#include <QSettings>

namespace platform {

namespace {

// Top-level keys of a file; QSettings writes them under this head.
const QString kGeneral = QStringLiteral("General");

bool keptInName(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
           || c == u'_' || c == u'-' || c == u'.';
}

bool isHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A section or value name: "%XX" or "%UXXXX" for every character beyond letters, digits, _ - .
void appendName(QByteArray& out, const QString& name)
{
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
void appendValue(QByteArray& out, const QString& value)
{
    QString text = QStringLiteral("\"");
    if (value.startsWith(QLatin1Char('@')))
        text += QLatin1Char('@');
    bool afterHexEscape = false;
    for (const QChar ch : value) {
        const char16_t c = ch.unicode();
        // A hex escape takes every hex digit after it, so those are escaped too.
        const bool escape = c < 0x20 || c == 0x7F || (afterHexEscape && isHexDigit(c));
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
    out += text.toUtf8();
}

QString lower(const QString& s) { return s.toLower(); }

} // namespace

IniSettingsStore::IniSettingsStore()
    : m_file(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brennvale"),
                       QStringLiteral("BRENVAV1"))
                 .fileName())
{
    read();
}

IniSettingsStore::IniSettingsStore(const QString& iniFile)
    : m_file(iniFile)
{
    read();
}

IniSettingsStore::~IniSettingsStore() = default;

void IniSettingsStore::read()
{
    // QSettings only reads here: nothing is set on it, so it never writes.
    const QSettings file(m_file, QSettings::IniFormat);
    for (const QString& key : file.allKeys()) {
        const qsizetype slash = key.indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? kGeneral : key.left(slash);
        const QString name = slash < 0 ? key : key.mid(slash + 1);
        set(section, name, file.value(key).toString());
    }
    m_changed = false;
}

const QPair<QString, QString>* IniSettingsStore::find(const QString& section,
                                                       const QString& name) const
{
    const auto s = m_sectionIndex.constFind(lower(section));
    if (s == m_sectionIndex.constEnd())
        return nullptr;
    const Section& sec = m_sections.at(*s);
    const auto v = sec.index.constFind(lower(name));
    return v == sec.index.constEnd() ? nullptr : &sec.values.at(*v);
}

QString IniSettingsStore::get(const QString& section, const QString& name) const
{
    const auto* v = find(section, name);
    return v ? v->second : QString();
}

void IniSettingsStore::set(const QString& section, const QString& name, const QString& value)
{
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

bool IniSettingsStore::contains(const QString& section, const QString& name) const
{
    return find(section, name) != nullptr;
}

QByteArray IniSettingsStore::iniText() const
{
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

bool IniSettingsStore::flush(QString* error)
{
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

QString MemorySettingsStore::key(const QString& section, const QString& name)
{
    return section.toLower() + QLatin1Char('\n') + name.toLower();
}

QString MemorySettingsStore::get(const QString& section, const QString& name) const
{
    return m_values.value(key(section, name));
}

void MemorySettingsStore::set(const QString& section, const QString& name, const QString& value)
{
    m_values.insert(key(section, name), value);
    ++m_setCount;
}

bool MemorySettingsStore::contains(const QString& section, const QString& name) const
{
    return m_values.contains(key(section, name));
}

} // namespace platform
