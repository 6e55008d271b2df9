/*
 * Turns the bytes of an add-on file into structs, field by field in stored order, and reports at
 * which stage and why reading stopped. Two routes share the same parsers: readAddonHead takes just
 * the start of the file from disk, while readAddonFile loads the whole of it and hands it to
 * parseAddonFile. The parsers draw from a Cursor that only moves forward, so they must be called
 * in file order. A result comes back only when every part it covers was complete; otherwise it is
 * nullopt, and the caller's ReadError, if one was passed, is filled.
 */
#include "addons/addon_file.h"

#include "core/file_limits.h"
#include "platform/dosfs.h"

#include <QFile>
#include <QFileInfo>

namespace addons {

QString addonFilePath(const QString& addonPath, const QString& tag) {
    using platform::dosfs::join;
    return join(join(addonPath, tag), tag + QStringLiteral(".add"));
}

namespace {

// Reads fixed-size fields off the front of a byte run; any shortfall is remembered.
class Cursor {
  public:
    // Keeps a reference, not a copy, so the byte array must outlive the cursor; the readers below
    // hold theirs in a named local or parameter for that reason.
    explicit Cursor(const QByteArray& bytes) : m_bytes(bytes) {}

    bool ok() const { return m_ok; }

    QString text(int width) {
        if (!need(width))
            return {};
        // The explicit width keeps the padding and any zero byte, so the string has exactly
        // `width` characters.
        const QString s = QString::fromLatin1(m_bytes.constData() + m_pos, width);
        m_pos += width;
        return s;
    }

    // Returns 0 on a shortfall, which is also a valid stored value, so callers must ask ok()
    // before they trust a count.
    std::int16_t word() {
        if (!need(2))
            return 0;
        // Taken as unsigned so that a byte of 0x80 or more does not spread its sign over the other
        // half. The bytes FE FF give 0xFE | 0xFF00 = 0xFFFE, which is -2 as a signed word.
        const auto lo = static_cast<unsigned char>(m_bytes.at(m_pos));
        const auto hi = static_cast<unsigned char>(m_bytes.at(m_pos + 1));
        m_pos += 2;
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
    }

    void skip(int count) {
        if (need(count))
            m_pos += count;
    }

  private:
    // A shortfall is final: once one read did not fit, later reads fail too, even shorter ones
    // that would fit, and the position stays put. This lets a parser read a whole record and check
    // ok() once.
    bool need(qsizetype count) {
        if (!m_ok || m_bytes.size() - m_pos < count)
            m_ok = false;
        return m_ok;
    }

    const QByteArray& m_bytes;
    qsizetype m_pos = 0;
    bool m_ok = true;
};

// The result is false in every case, so a parser can record the error and leave in one statement.
// A null `error` means the caller does not want the reason.
bool fail(ReadError* error, ReadStage stage, const QString& message) {
    if (error)
        *error = {stage, message};
    return false;
}

QString shortMessage(const QString& path, const QString& what) {
    return QStringLiteral("%1 is damaged: it ends before %2.").arg(path, what);
}

bool parseHeader(Cursor& c, AddonHeader& h, const QString& path, ReadError* error) {
    h.name = c.text(kNameWidth);
    h.reserved1 = c.word();
    h.reserved2 = c.word();
    h.variableCount = c.word();
    h.description = c.text(kDescriptionWidth);
    // Must come before the count is judged: a header cut short leaves variableCount at 0, which
    // would pass as an add-on without variables.
    if (!c.ok())
        return fail(error, ReadStage::Header, shortMessage(path, QStringLiteral("its header")));
    // The count is a signed word, so stored bytes FF FF arrive as -1. Past this point it sizes a
    // reservation and, in readAddonHead, a read, and both need it to be zero or more.
    if (h.variableCount < 0)
        return fail(error, ReadStage::Header,
                    QStringLiteral("%1 is damaged: its variable count is %2.")
                        .arg(path)
                        .arg(h.variableCount));
    return true;
}

// Expects a count that parseHeader has already found not to be negative.
bool parseVariables(Cursor& c, int count, QList<AddonVariable>& out, const QString& path,
                    ReadError* error) {
    out.clear();
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        AddonVariable v;
        v.name = c.text(kVariableTextWidth);
        v.title = c.text(kVariableTextWidth);
        v.value = c.word();
        v.minimum = c.word();
        v.maximum = c.word();
        v.defaultValue = c.word();
        // Checked before the append, so a half-read variable never enters the list. With a count
        // of 3 and bytes that end inside the second, the message names variable 2 of 3.
        if (!c.ok())
            return fail(
                error, ReadStage::Variables,
                shortMessage(path, QStringLiteral("variable %1 of %2").arg(i + 1).arg(count)));
        out.append(v);
    }
    return true;
}

bool parseEntries(Cursor& c, const char* section, QList<AddonEntry>& out, const QString& path,
                  ReadError* error) {
    const QString name = QString::fromLatin1(section);
    const std::int16_t count = c.word();
    if (!c.ok())
        return fail(error, ReadStage::Sections,
                    shortMessage(path, QStringLiteral("the count of its %1 section").arg(name)));
    if (count < 0)
        return fail(error, ReadStage::Sections,
                    QStringLiteral("%1 is damaged: its %2 section counts %3 entries.")
                        .arg(path, name)
                        .arg(count));
    // The count is not compared with the bytes left beforehand; the first entry that does not fit
    // ends the loop. A count of 5 with data for two stops at entry 3.
    for (int i = 0; i < count; ++i) {
        AddonEntry e;
        e.name = c.text(kEntryNameWidth);
        e.text = c.text(kEntryTextWidth);
        if (!c.ok())
            return fail(error, ReadStage::Sections,
                        shortMessage(path, QStringLiteral("entry %1 of %2 of its %3 section")
                                               .arg(i + 1)
                                               .arg(count)
                                               .arg(name)));
        out.append(e);
    }
    return true;
}

// Like parseEntries, but each record is a single text of kUserLineWidth characters without a name,
// kept with its padding.
bool parseUserLines(Cursor& c, QStringList& out, const QString& path, ReadError* error) {
    const std::int16_t count = c.word();
    if (!c.ok())
        return fail(error, ReadStage::Sections,
                    shortMessage(path, QStringLiteral("the count of its USER section")));
    if (count < 0)
        return fail(error, ReadStage::Sections,
                    QStringLiteral("%1 is damaged: its USER section counts %2 lines.")
                        .arg(path)
                        .arg(count));
    for (int i = 0; i < count; ++i) {
        const QString line = c.text(kUserLineWidth);
        if (!c.ok())
            return fail(
                error, ReadStage::Sections,
                shortMessage(
                    path,
                    QStringLiteral("line %1 of %2 of its USER section").arg(i + 1).arg(count)));
        out.append(line);
    }
    return true;
}

// Opens for reading only: a missing file stays missing.
bool openExisting(QFile& file, const QString& path, ReadError* error) {
    // The resolved path is the one opened, while the messages name the path as the caller gave it.
    file.setFileName(platform::dosfs::resolve(path));
    if (!QFileInfo(file.fileName()).isFile())
        return fail(error, ReadStage::Open, QStringLiteral("%1 does not exist.").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, ReadStage::Open,
                    QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString()));
    return true;
}

} // namespace

std::optional<AddonHead> readAddonHead(const QString& path, ReadError* error) {
    QFile file;
    if (!openExisting(file, path, error))
        return std::nullopt;
    // An add-on whose whole file a launch would refuse is refused here already, so no slot
    // offers it.
    if (file.size() > core::limits::kAddonFile) {
        fail(error, ReadStage::Open,
             QStringLiteral("%1 is too large to read: %2 bytes, where files of its kind hold at "
                            "most %3 bytes")
                 .arg(path)
                 .arg(file.size())
                 .arg(core::limits::kAddonFile));
        return std::nullopt;
    }

    AddonHead head;
    // A short file yields fewer bytes than asked for without an error here; the cursor notices and
    // parseHeader reports it.
    const QByteArray headerBytes = file.read(kHeaderSize);
    Cursor hc(headerBytes);
    if (!parseHeader(hc, head.header, path, error))
        return std::nullopt;

    // Three variables make 3 * 264 + 8 = 800 bytes. The read goes on where the header's ended, so
    // the second cursor starts at the first variable.
    const qint64 rest = qint64(head.header.variableCount) * kVariableSize + kReservedAfterVariables;
    const QByteArray restBytes = file.read(rest);
    Cursor rc(restBytes);
    if (!parseVariables(rc, head.header.variableCount, head.variables, path, error))
        return std::nullopt;
    // The content of these words is not looked at, but they must be present.
    rc.skip(kReservedAfterVariables);
    if (!rc.ok()) {
        fail(error, ReadStage::Reserved,
             shortMessage(path, QStringLiteral("the reserved words after its variables")));
        return std::nullopt;
    }
    return head;
}

// `path` serves the messages only; nothing is opened here.
std::optional<AddonFile> parseAddonFile(const QByteArray& bytes, const QString& path,
                                        ReadError* error) {
    AddonFile f;
    Cursor c(bytes);
    // The order of the two calls matters: variableCount holds its value only once parseHeader has
    // succeeded, and || does not evaluate the second call before that.
    if (!parseHeader(c, f.header, path, error) ||
        !parseVariables(c, f.header.variableCount, f.variables, path, error))
        return std::nullopt;
    c.skip(kReservedAfterVariables);
    if (!c.ok()) {
        fail(error, ReadStage::Reserved,
             shortMessage(path, QStringLiteral("the reserved words after its variables")));
        return std::nullopt;
    }
    // The sections carry no names in the file and are told apart by order alone; the names passed
    // here go into the messages.
    if (!parseEntries(c, "FILEINCLUDE", f.fileIncludes, path, error) ||
        !parseEntries(c, "BLOCKREPLACE", f.blockReplaces, path, error) ||
        !parseEntries(c, "BLOCKINSERT", f.blockInserts, path, error) ||
        !parseUserLines(c, f.userLines, path, error))
        return std::nullopt;
    // By reference, so the array itself is filled. One check after the loop covers all three, and
    // bytes beyond them are ignored.
    for (auto& count : f.trailingCounts)
        count = c.word();
    if (!c.ok()) {
        fail(error, ReadStage::Trailer, shortMessage(path, QStringLiteral("its closing counts")));
        return std::nullopt;
    }
    return f;
}

std::optional<AddonFile> readAddonFile(const QString& path, ReadError* error) {
    QFile file;
    if (!openExisting(file, path, error))
        return std::nullopt;
    // The file was opened only for openExisting's checks and messages; the content comes from
    // readFile, which is given the size limit.
    file.close();
    QString reason;
    const auto bytes = platform::dosfs::readFile(path, &reason, core::limits::kAddonFile);
    if (!bytes) {
        fail(error, ReadStage::Open, reason);
        return std::nullopt;
    }
    return parseAddonFile(*bytes, path, error);
}

} // namespace addons
