#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace testsupport {

// Writes add-on description files (.add) from field values, so a fixture reads like
// the add-on it stands for. Texts are padded with blanks (or cut) to their field width.
class AddonBuilder {
  public:
    // Where each part of the file starts; End is the file's length.
    enum class Part {
        Variables,
        Reserved,
        FileIncludes,
        BlockReplaces,
        BlockInserts,
        UserLines,
        Trailer,
        End
    };

    explicit AddonBuilder(QString name = QStringLiteral("Test Addon"));

    AddonBuilder& description(const QString& text);
    AddonBuilder& variable(const QString& name, const QString& title, int value, int minimum,
                           int maximum, int defaultValue);
    AddonBuilder& fileInclude(const QString& name, const QString& text);
    AddonBuilder& blockReplace(const QString& name, const QString& text);
    AddonBuilder& blockInsert(const QString& name, const QString& text);
    AddonBuilder& userLine(const QString& line);
    // Announce a different variable count than the records written (damaged files).
    AddonBuilder& declaredVariableCount(int count);

    QByteArray bytes() const;
    int offsetOf(Part part) const;

    // Writes <addonFolder>/<tag>/<tag>.add; returns its path.
    QString writeTo(const QString& addonFolder, const QString& tag) const;
    // Writes the first `length` bytes only.
    QString writeTruncatedTo(const QString& addonFolder, const QString& tag, int length) const;

  private:
    struct Variable {
        QString name, title;
        int value, minimum, maximum, defaultValue;
    };
    struct Entry {
        QString name, text;
    };

    QString m_name;
    QString m_description;
    QList<Variable> m_variables;
    QList<Entry> m_fileIncludes, m_blockReplaces, m_blockInserts;
    QStringList m_userLines;
    std::optional<int> m_declaredCount;
};

} // namespace testsupport
