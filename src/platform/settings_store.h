#pragma once

#include <QMap>
#include <QString>
#include <memory>

class QSettings;

namespace platform {

// The per-user store of text values, keyed by section and value name.
// Section and value names match ignoring case; a missing value reads as empty text.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString get(const QString& section, const QString& name) const = 0;
    virtual void set(const QString& section, const QString& name, const QString& value) = 0;
    // Whether the value has ever been written (an empty value counts as present).
    virtual bool contains(const QString& section, const QString& name) const = 0;
    // Writes pending values to their medium; a store that cannot be written says why.
    virtual bool flush(QString* error = nullptr) { return true; }
};

// QSettings INI file; by default the user's config folder, application "BRENVAV1".
class IniSettingsStore : public SettingsStore {
public:
    IniSettingsStore(); // user's config folder
    explicit IniSettingsStore(const QString& iniFile);
    ~IniSettingsStore() override;

    QString get(const QString& section, const QString& name) const override;
    void set(const QString& section, const QString& name, const QString& value) override;
    bool contains(const QString& section, const QString& name) const override;
    bool flush(QString* error = nullptr) override;
    QString fileName() const;

private:
    QString actualSection(const QString& section) const;
    QString actualName(const QString& section, const QString& name) const;
    std::unique_ptr<QSettings> m_settings;
};

// In-memory store for tests and for a run that must not touch the user's settings.
class MemorySettingsStore : public SettingsStore {
public:
    QString get(const QString& section, const QString& name) const override;
    void set(const QString& section, const QString& name, const QString& value) override;
    bool contains(const QString& section, const QString& name) const override;
    int setCount() const { return m_setCount; }

private:
    static QString key(const QString& section, const QString& name);
    QMap<QString, QString> m_values;
    int m_setCount = 0;
};

} // namespace platform
