/*
 * Builds the byte image of an add-on file for tests and writes it to disk, whole or cut short. The
 * setters collect entries and return the builder, so calls can be chained. bytes() lays the
 * entries out as fixed-width records, and offsetOf() works out the section starts from the same
 * widths as literal numbers, so a change to one has to be made in the other.
 */
#include "support/addon_builder.h"

#include <QDir>
#include <QFile>

namespace testsupport {

namespace {

// Fills a field to exactly the given width: longer text is cut and shorter text padded with
// blanks. Latin-1 has one byte per character, so the offsets hold.
void putText(QByteArray& out, const QString& text, int width) {
    QByteArray b = text.toLatin1().left(width);
    b.append(QByteArray(width - b.size(), ' '));
    out.append(b);
}

// Writes 16 bits, low byte first: 300 becomes 2C 01, and -1 becomes FF FF.
void putWord(QByteArray& out, int value) {
    const auto w = static_cast<quint16>(static_cast<qint16>(value));
    out.append(static_cast<char>(w & 0xff));
    out.append(static_cast<char>(w >> 8));
}

} // namespace

AddonBuilder::AddonBuilder(QString name) : m_name(std::move(name)) {}

AddonBuilder& AddonBuilder::description(const QString& text) {
    m_description = text;
    return *this;
}

AddonBuilder& AddonBuilder::variable(const QString& name, const QString& title, int value,
                                     int minimum, int maximum, int defaultValue) {
    m_variables.append({name, title, value, minimum, maximum, defaultValue});
    return *this;
}

AddonBuilder& AddonBuilder::fileInclude(const QString& name, const QString& text) {
    m_fileIncludes.append({name, text});
    return *this;
}

AddonBuilder& AddonBuilder::blockReplace(const QString& name, const QString& text) {
    m_blockReplaces.append({name, text});
    return *this;
}

AddonBuilder& AddonBuilder::blockInsert(const QString& name, const QString& text) {
    m_blockInserts.append({name, text});
    return *this;
}

AddonBuilder& AddonBuilder::userLine(const QString& line) {
    m_userLines.append(line);
    return *this;
}

// Changes only the count written in the header; the records and offsetOf() still follow the real
// list, so a test can make the two disagree.
AddonBuilder& AddonBuilder::declaredVariableCount(int count) {
    m_declaredCount = count;
    return *this;
}

QByteArray AddonBuilder::bytes() const {
    QByteArray out;
    putText(out, m_name, 64);
    putWord(out, 0);
    putWord(out, 0);
    putWord(out, m_declaredCount.value_or(int(m_variables.size())));
    putText(out, m_description, 5000);
    for (const Variable& v : m_variables) {
        putText(out, v.name, 128);
        putText(out, v.title, 128);
        putWord(out, v.value);
        putWord(out, v.minimum);
        putWord(out, v.maximum);
        putWord(out, v.defaultValue);
    }
    out.append(QByteArray(8, '\0'));
    // The order has to match the Part order in offsetOf().
    for (const QList<Entry>* section : {&m_fileIncludes, &m_blockReplaces, &m_blockInserts}) {
        putWord(out, int(section->size()));
        for (const Entry& e : *section) {
            putText(out, e.name, 128);
            putText(out, e.text, 10000);
        }
    }
    putWord(out, int(m_userLines.size()));
    for (const QString& line : m_userLines)
        putText(out, line, 128);
    for (int i = 0; i < 3; ++i)
        putWord(out, 0);
    return out;
}

int AddonBuilder::offsetOf(Part part) const {
    // The header: 64 for the name, three words of 2, and 5000 for the description.
    int at = 5070;
    if (part == Part::Variables)
        return at;
    // Two texts of 128 and four words make 264.
    at += int(m_variables.size()) * 264;
    if (part == Part::Reserved)
        return at;
    at += 8;
    if (part == Part::FileIncludes)
        return at;
    // A count word, then 128 + 10000 per entry.
    at += 2 + int(m_fileIncludes.size()) * 10128;
    if (part == Part::BlockReplaces)
        return at;
    at += 2 + int(m_blockReplaces.size()) * 10128;
    if (part == Part::BlockInserts)
        return at;
    at += 2 + int(m_blockInserts.size()) * 10128;
    if (part == Part::UserLines)
        return at;
    at += 2 + int(m_userLines.size()) * 128;
    if (part == Part::Trailer)
        return at;
    // The trailer's three words end the file, so an empty builder gives 5092 bytes.
    return at + 6;
}

QString AddonBuilder::writeTo(const QString& addonFolder, const QString& tag) const {
    return writeTruncatedTo(addonFolder, tag, offsetOf(Part::End));
}

QString AddonBuilder::writeTruncatedTo(const QString& addonFolder, const QString& tag,
                                       int length) const {
    const QString folder = addonFolder + QLatin1Char('/') + tag;
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + tag + QStringLiteral(".add");
    QFile f(path);
    // The path is returned even if the file could not be opened.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes().left(length));
    return path;
}

} // namespace testsupport
