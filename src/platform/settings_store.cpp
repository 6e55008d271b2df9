#include "platform/settings_store.h"

#include <QSettings>

namespace platform {

IniSettingsStore::IniSettingsStore()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QStringLiteral("Brennvale"),
                                             QStringLiteral("BRENVAV1")))
{
}

IniSettingsStore::IniSettingsStore(const QString& iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

IniSettingsStore::~IniSettingsStore() = default;

QString IniSettingsStore::fileName() const { return m_settings->fileName(); }

QString IniSettingsStore::actualSection(const QString& section) const
{
    const QStringList groups = m_settings->childGroups();
    for (const QString& g : groups)
        if (g.compare(section, Qt::CaseInsensitive) == 0)
            return g;
    return section;
}

QString IniSettingsStore::actualName(const QString& section, const QString& name) const
{
    m_settings->beginGroup(section);
    const QStringList keys = m_settings->childKeys();
    m_settings->endGroup();
    for (const QString& k : keys)
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return k;
    return name;
}

QString IniSettingsStore::get(const QString& section, const QString& name) const
{
    const QString s = actualSection(section);
    const QString n = actualName(s, name);
    return m_settings->value(s + QLatin1Char('/') + n).toString();
}

void IniSettingsStore::set(const QString& section, const QString& name, const QString& value)
{
    const QString s = actualSection(section);
    const QString n = actualName(s, name);
    m_settings->setValue(s + QLatin1Char('/') + n, value);
}

bool IniSettingsStore::contains(const QString& section, const QString& name) const
{
    const QString s = actualSection(section);
    return m_settings->contains(s + QLatin1Char('/') + actualName(s, name));
}

bool IniSettingsStore::flush(QString* error)
{
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        if (error)
            *error = QStringLiteral("The settings file %1 could not be written.").arg(fileName());
        return false;
    }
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
