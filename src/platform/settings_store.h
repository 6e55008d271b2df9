#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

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
    // Puts sections and their values in the given order, where the store keeps one: each
    // section where its first name stands, and within it the names listed first; what the
    // list leaves out follows in the order it had.
    virtual void arrange(const QList<QPair<QString, QString>>& order) { Q_UNUSED(order); }
};

// An INI file in QSettings' form (by default the user's config folder, application
// "BRENVAV1"). The values are read in file order, kept in memory, found through an index, and
// written back whole in the same order with a checked write: a full disk fails the flush and
// keeps the old file.
class IniSettingsStore : public SettingsStore {
  public:
    IniSettingsStore(); // user's config folder
    explicit IniSettingsStore(const QString& iniFile);
    ~IniSettingsStore() override;

    QString get(const QString& section, const QString& name) const override;
    void set(const QString& section, const QString& name, const QString& value) override;
    bool contains(const QString& section, const QString& name) const override;
    // Writes the file when a value was set since the last write; a damaged file that was read
    // is no failure of the write.
    bool flush(QString* error = nullptr) override;
    void arrange(const QList<QPair<QString, QString>>& order) override;
    QString fileName() const { return m_file; }

  private:
    struct Section {
        QString name;
        QList<QPair<QString, QString>> values; // actual name, value; in the order first set
        QHash<QString, qsizetype> index;       // lower-case name -> position in values
    };
    void read();
    // The file's text, in a form QSettings reads back as the same texts.
    QByteArray iniText() const;
    const QPair<QString, QString>* find(const QString& section, const QString& name) const;

    QString m_file;
    QList<Section> m_sections;
    QHash<QString, qsizetype> m_sectionIndex; // lower-case name -> position in m_sections
    bool m_changed = false;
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
