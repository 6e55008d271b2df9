#include "platform/dosfs.h"

#include "platform/file_names.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <system_error>
#include <unistd.h>
#include <vector>
#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace platform::dosfs {

QString join(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return name;
    QString f = folder;
    while (f.size() > 1 && (f.endsWith(QLatin1Char('/')) || f.endsWith(QLatin1Char('\\'))))
        f.chop(1);
    QString n = name;
    while (n.startsWith(QLatin1Char('/')) || n.startsWith(QLatin1Char('\\')))
        n.remove(0, 1);
    if (f == QLatin1String("/"))
        return f + n;
    return f + QLatin1Char('/') + n;
}

namespace {

// Qt's file functions cannot reach a name holding bytes that are not UTF-8; the system's can.
bool statOf(const QString& path, struct stat& st) {
    return ::stat(encodeFileName(path).constData(), &st) == 0;
}

bool present(const QString& path) {
    struct stat st;
    return holdsRawBytes(path) ? statOf(path, st) : QFileInfo::exists(path);
}

} // namespace

static std::atomic<quint64> s_folderListings{0};

quint64 folderListingCount() {
    return s_folderListings.load();
}

static QString findEntry(const QString& folder, const QString& name) {
    const QString direct = join(folder, name);
    if (present(direct))
        return name;
    QStringList found;
    for (const FolderEntry& e : readFolder(folder))
        if (e.name.compare(name, Qt::CaseInsensitive) == 0)
            found << e.name;
    // Of twins, the same one whatever order the folder lists them in.
    sortIgnoringCase(found);
    return found.value(0);
}

QString resolve(const QString& path) {
    if (path.isEmpty())
        return path;
    QString p = QDir::fromNativeSeparators(path);
    const bool absolute = p.startsWith(QLatin1Char('/'));
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QStringLiteral(".");
    QString out = absolute ? QStringLiteral("/") : QString();
    qsizetype walkFrom = 0;
    // Mostly the path, or the folder holding it, is spelt as on disk: a look at it, instead of
    // one per folder on the way, gives what the walk below would (a name with a '\\' is left
    // to the walk, whose joins treat it as a separator).
    if (!p.contains(QLatin1Char('\\'))) {
        const auto spelt = [&](qsizetype count) {
            QString s = parts.first(count).join(QLatin1Char('/'));
            return absolute ? QLatin1Char('/') + s : s;
        };
        QString whole = spelt(parts.size());
        if (!whole.isEmpty() && present(whole)) {
            if (p.endsWith(QLatin1Char('/')) && !whole.endsWith(QLatin1Char('/')))
                whole += QLatin1Char('/');
            return whole;
        }
        if (parts.size() > 1) {
            const QString folder = spelt(parts.size() - 1);
            if (present(folder)) {
                current = folder;
                out = folder;
                walkFrom = parts.size() - 1;
            }
        }
    }
    bool found = true;
    for (const QString& part : parts.sliced(walkFrom)) {
        QString actual = part;
        if (found && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QString e = findEntry(current, part);
            if (e.isEmpty())
                found = false;
            else
                actual = e;
        }
        current = join(current, actual);
        out = out.isEmpty() ? actual : join(out, actual);
    }
    if (p.endsWith(QLatin1Char('/')) && !out.endsWith(QLatin1Char('/')))
        out += QLatin1Char('/');
    return out;
}

bool exists(const QString& path) {
    return !path.isEmpty() && present(resolve(path));
}
bool isFile(const QString& path) {
    if (path.isEmpty())
        return false;
    const QString actual = resolve(path);
    struct stat st;
    return holdsRawBytes(actual) ? statOf(actual, st) && S_ISREG(st.st_mode)
                                 : QFileInfo(actual).isFile();
}
bool isFolder(const QString& path) {
    if (path.isEmpty())
        return false;
    const QString actual = resolve(path);
    struct stat st;
    return holdsRawBytes(actual) ? statOf(actual, st) && S_ISDIR(st.st_mode)
                                 : QFileInfo(actual).isDir();
}

namespace {

bool plainAscii(QStringView text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() >= 0x7f)
            return false;
    return true;
}

// A pattern made ready for a whole folder listing: every name, a plain ending ("*.MAP", the
// common case, checked without an expression), or an expression.
struct PatternMatcher {
    enum class Kind { Every, Ending, Expression } kind = Kind::Every;
    QString ending;
    QRegularExpression expression;
};

PatternMatcher patternMatcher(const QString& pattern) {
    if (pattern == QLatin1String("*.*") || pattern == QLatin1String("*"))
        return {};
    const QStringView rest = QStringView(pattern).mid(1);
    if (pattern.startsWith(QLatin1Char('*')) && !rest.contains(QLatin1Char('*')) &&
        !rest.contains(QLatin1Char('?')) && !pattern.endsWith(QLatin1String(".*")) &&
        plainAscii(rest))
        return {PatternMatcher::Kind::Ending, rest.toString(), {}};
    QString rx;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('*'))
            rx += QLatin1String(".*");
        else if (c == QLatin1Char('?'))
            rx += QLatin1Char('.');
        else
            rx += QRegularExpression::escape(QString(c));
    }
    // "name.*" also matches "name" (DOS reads a missing extension as empty).
    if (pattern.endsWith(QLatin1String(".*")) && pattern.size() > 2) {
        QString stem = rx;
        stem.chop(4); // "\\..*"
        rx = QStringLiteral("(?:%1)|(?:%2)").arg(rx, stem);
    }
    return {PatternMatcher::Kind::Expression,
            {},
            QRegularExpression(QRegularExpression::anchoredPattern(rx),
                               QRegularExpression::CaseInsensitiveOption)};
}

bool matchesPattern(const PatternMatcher& matcher, const QString& given) {
    // A byte kept from a name that is not UTF-8 is no text an expression can take; no pattern
    // holds one, so any stand-in matches alike.
    QString kept;
    if (holdsRawBytes(given)) {
        kept = given;
        for (QChar& c : kept)
            if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF)
                c = QChar::ReplacementCharacter;
    }
    const QString& name = kept.isNull() ? given : kept;
    switch (matcher.kind) {
    case PatternMatcher::Kind::Every:
        return true;
    case PatternMatcher::Kind::Ending:
        // Names of plain letters only: the expression's rules on line breaks and on the case
        // of other letters stay its own.
        if (plainAscii(name))
            return name.endsWith(matcher.ending, Qt::CaseInsensitive);
        return QRegularExpression(
                   QRegularExpression::anchoredPattern(QLatin1String(".*") +
                                                       QRegularExpression::escape(matcher.ending)),
                   QRegularExpression::CaseInsensitiveOption)
            .match(name)
            .hasMatch();
    case PatternMatcher::Kind::Expression:
        return matcher.expression.match(name).hasMatch();
    }
    return false;
}

} // namespace

bool matches(const QString& name, const QString& pattern) {
    return matchesPattern(patternMatcher(pattern), name);
}

QList<FolderEntry> readFolder(const QString& folder) {
    QList<FolderEntry> out;
    ++s_folderListings;
#ifdef Q_OS_UNIX
    DIR* dir = ::opendir(encodeFileName(folder).constData());
    if (!dir)
        return out;
    const int fd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        // Bytes that are not UTF-8 kept as they are, so the name opens again.
        FolderEntry entry{
            decodeFileName(QByteArrayView(e->d_name, qsizetype(std::strlen(e->d_name))))};
        unsigned char type = e->d_type;
        if (type == DT_LNK || type == DT_UNKNOWN) {
            struct stat st;
            type = ::fstatat(fd, e->d_name, &st, 0) != 0 ? DT_UNKNOWN
                   : S_ISDIR(st.st_mode)                 ? DT_DIR
                   : S_ISREG(st.st_mode)                 ? DT_REG
                                                         : DT_UNKNOWN;
        }
        entry.isFolder = type == DT_DIR;
        entry.isFile = type == DT_REG;
        out << entry;
    }
    ::closedir(dir);
#else
    const QDir dir(folder);
    for (const QFileInfo& i : dir.entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort))
        out << FolderEntry{i.fileName(), i.isDir(), i.isFile()};
#endif
    return out;
}

namespace {

// A name folded letter by letter as QString::compare folds it; plain ASCII by lower case.
QString foldedName(const QString& name) {
    if (QtPrivate::isAscii(name))
        return name.toLower();
    QList<uint> letters = name.toUcs4();
    for (uint& c : letters)
        c = QChar::toCaseFolded(char32_t(c));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(letters.constData()),
                             letters.size());
}

} // namespace

void sortIgnoringCase(QStringList& names) {
    // The first eight letters of each folded name are packed into two numbers that compare as
    // the letters do, so most pairs of a long folder are told apart without folding or
    // comparing strings; only pairs alike in those letters are folded whole and compared.
    struct Keyed {
        quint64 head[2];
        qsizetype at;
    };
    const auto pack = [](Keyed& k, QStringView folded) {
        // A name never holds U+0000, so the padding of a short name sorts before any letter.
        for (qsizetype u = 0; u < 8; ++u) {
            const char16_t c = u < folded.size() ? folded[u].unicode() : u'\0';
            k.head[u / 4] = (k.head[u / 4] << 16) | c;
        }
    };
    std::vector<Keyed> keyed;
    keyed.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& n = names[i];
        Keyed k{{0, 0}, i};
        if (QtPrivate::isAscii(n)) {
            char16_t head[8];
            const qsizetype size = std::min<qsizetype>(n.size(), 8);
            for (qsizetype u = 0; u < size; ++u) {
                const char16_t c = n[u].unicode();
                head[u] = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
            }
            pack(k, QStringView(head, size));
        } else {
            pack(k, foldedName(n));
        }
        keyed.push_back(k);
    }
    std::sort(keyed.begin(), keyed.end(), [&names](const Keyed& a, const Keyed& b) {
        if (a.head[0] != b.head[0])
            return a.head[0] < b.head[0];
        if (a.head[1] != b.head[1])
            return a.head[1] < b.head[1];
        const QString& x = names[a.at];
        const QString& y = names[b.at];
        const int c = QStringView(foldedName(x)).compare(QStringView(foldedName(y)));
        return c != 0 ? c < 0 : x < y;
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const Keyed& k : keyed)
        sorted.append(std::move(names[k.at]));
    names = std::move(sorted);
}

QStringList caseTwins(const QString& folder, const QString& name) {
    QStringList twins;
    for (const FolderEntry& e : readFolder(resolve(folder)))
        if (e.name != name && e.name.compare(name, Qt::CaseInsensitive) == 0)
            twins << e.name;
    sortIgnoringCase(twins);
    return twins;
}

QList<QStringList> caseTwinSets(const QString& folder) {
    QStringList names;
    for (const FolderEntry& e : readFolder(resolve(folder)))
        names << e.name;
    sortIgnoringCase(names);
    // Twins sort next to each other.
    QList<QStringList> sets;
    for (qsizetype i = 1; i < names.size(); ++i) {
        if (names[i].compare(names[i - 1], Qt::CaseInsensitive) != 0)
            continue;
        if (sets.isEmpty() || sets.last().last() != names[i - 1])
            sets << QStringList{names[i - 1]};
        sets.last() << names[i];
    }
    return sets;
}

QStringList select(const QList<FolderEntry>& entries, const QStringList& patterns, Entries kind) {
    QList<PatternMatcher> matchers;
    for (const QString& p : patterns) {
        matchers << patternMatcher(p);
        if (matchers.last().kind == PatternMatcher::Kind::Every)
            break; // the others add nothing
    }
    QStringList out;
    for (const FolderEntry& e : entries) {
        // A file listing leaves out what is a folder, a folder listing what is a file.
        if ((kind == Entries::Files && e.isFolder) || (kind == Entries::Folders && e.isFile))
            continue;
        for (const PatternMatcher& matcher : matchers)
            if (matchesPattern(matcher, e.name)) {
                out << e.name;
                break;
            }
    }
    sortIgnoringCase(out);
    return out;
}

QStringList list(const QString& folder, const QString& pattern, Entries entries) {
    // An empty folder name is the current folder, as everywhere else in the file functions.
    const QString path = folder.isEmpty() ? QStringLiteral(".") : resolve(folder);
    return select(readFolder(path), {pattern}, entries);
}

namespace {

// Opens the file path names (resolved to actual) for reading; false with the reason in error.
bool openToRead(const QString& path, const QString& actual, QFile& f, QString* error) {
    f.setFileName(actual);
    bool opened = false;
    if (holdsRawBytes(actual)) {
        const int fd =
            isFile(actual) ? ::open(encodeFileName(actual).constData(), O_RDONLY | O_CLOEXEC) : -1;
        opened = fd >= 0 && f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        if (!opened && error)
            *error = exists(actual) ? QStringLiteral("%1 cannot be read: %2")
                                          .arg(path, QString::fromLocal8Bit(std::strerror(errno)))
                                    : QStringLiteral("%1 does not exist").arg(path);
        if (!opened)
            return false;
    }
    if (!opened && (!QFileInfo(actual).isFile() || !f.open(QIODevice::ReadOnly))) {
        if (error)
            *error = QFileInfo(actual).exists()
                         ? QStringLiteral("%1 cannot be read: %2").arg(path, f.errorString())
                         : QStringLiteral("%1 does not exist").arg(path);
        return false;
    }
    return true;
}

} // namespace

std::optional<QByteArray> readFile(const QString& path, QString* error, qint64 maxBytes) {
    const QString actual = resolve(path);
    QFile f;
    if (!openToRead(path, actual, f, error))
        return std::nullopt;
    // The size is checked before a byte is read; reading stops at the bound in any case, for
    // a file that grows while it is read.
    if (maxBytes >= 0) {
        QByteArray data = f.size() > maxBytes ? QByteArray() : f.read(maxBytes + 1);
        if (f.size() <= maxBytes && data.size() <= maxBytes)
            return data;
        if (error)
            *error = QStringLiteral("%1 is too large to read: %2 bytes, where files of its kind "
                                    "hold at most %3 bytes")
                         .arg(actual)
                         .arg(qMax(f.size(), qint64(data.size())))
                         .arg(maxBytes);
        return std::nullopt;
    }
    return f.readAll();
}

std::optional<QByteArray> fileSha1(const QString& path, QString* error) {
    QFile f;
    if (!openToRead(path, resolve(path), f, error))
        return std::nullopt;
    // QCryptographicHash reads a device in pieces: a file of any size costs one piece.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&f)) {
        if (error)
            *error = QStringLiteral("%1 cannot be read: %2").arg(path, f.errorString());
        return std::nullopt;
    }
    return hash.result().toHex();
}

bool sameContents(const QString& a, const QString& b) {
    QFile x(resolve(a));
    QFile y(resolve(b));
    if (!x.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        !y.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || x.size() != y.size())
        return false;
    // In pieces: files of any size cost no more memory than two pieces.
    const qsizetype pieceSize = qsizetype(std::clamp(x.size(), qint64(1), qint64(1) << 20));
    QByteArray pieceX(pieceSize, Qt::Uninitialized);
    QByteArray pieceY(pieceSize, Qt::Uninitialized);
    for (;;) {
        const qint64 got = x.read(pieceX.data(), pieceX.size());
        if (got < 0 || y.read(pieceY.data(), got) != got)
            return false;
        if (got == 0)
            return y.read(pieceY.data(), 1) == 0;
        if (std::memcmp(pieceX.constData(), pieceY.constData(), size_t(got)) != 0)
            return false;
    }
}

namespace {

// Ends an unbuffered QSaveFile: the bytes are on disk before the rename, and any failure
// cancels it, so the old file stays as it was.
bool commitSave(QSaveFile& f, bool written, const QString& path, QString* error) {
    written = written && ::fsync(f.handle()) == 0;
    const int systemError = errno;
    if (written && f.commit())
        return true;
    if (error) {
        QString reason = f.errorString();
        if (f.error() == QFileDevice::NoError || reason.isEmpty())
            reason = QString::fromLocal8Bit(std::strerror(systemError));
        *error = QStringLiteral("%1 cannot be written: %2").arg(path, reason);
    }
    return false; // an uncommitted QSaveFile leaves the old file as it was
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Writes every byte, however many calls it takes.
bool writeAllTo(int fd, const char* data, qsizetype size) {
    for (qsizetype done = 0; done < size;) {
        const ssize_t n = ::write(fd, data + done, size_t(size - done));
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// writeFile for a name Qt cannot reach: the same steps through the system's calls, a
// temporary file beside the target, filled by fill, renamed over it once every byte is on disk.
bool writeRawNamed(const QString& path, const QString& actual,
                   const std::function<bool(int fd)>& fill, QString* error) {
    const QByteArray target = encodeFileName(actual);
    const qsizetype slash = target.lastIndexOf('/');
    QByteArray temp = (slash < 0 ? QByteArray() : target.first(slash + 1)) + ".brennvale.XXXXXX";
    const int fd = ::mkstemp(temp.data());
    bool written = fd >= 0 && fill(fd);
    struct stat old;
    if (written && ::stat(target.constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    else if (written)
        ::fchmod(fd, 0666 & ~currentUmask());
    written = written && ::fsync(fd) == 0;
    const int systemError = errno;
    if (fd >= 0)
        ::close(fd);
    if (written && ::rename(temp.constData(), target.constData()) == 0)
        return true;
    const int failure = written ? errno : systemError;
    if (fd >= 0)
        ::unlink(temp.constData());
    if (error)
        *error = QStringLiteral("%1 cannot be written: %2")
                     .arg(path, QString::fromLocal8Bit(std::strerror(failure)));
    return false;
}

} // namespace

bool writeFile(const QString& path, const QByteArray& data, QString* error) {
    if (const QString actual = resolve(path); holdsRawBytes(actual))
        return writeRawNamed(
            path, actual, [&data](int fd) { return writeAllTo(fd, data.constData(), data.size()); },
            error);
    QSaveFile f(resolve(path));
    // Unbuffered, so a refused write fails here and not in the flush inside commit(), which
    // would rename the cut file over the old one. The data must be on disk before the rename.
    const bool written =
        f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && f.write(data) == data.size();
    return commitSave(f, written, path, error);
}

bool copyFile(const QString& source, const QString& destination, QString* error) {
    const QString src = resolve(source);
    if (!isFile(src)) {
        if (error)
            *error = QStringLiteral("%1 does not exist").arg(source);
        return false;
    }
    const QString dst = resolve(destination);
    const bool rawNames = holdsRawBytes(src) || holdsRawBytes(dst);
    if (!rawNames && QFileInfo(src).canonicalFilePath() == QFileInfo(dst).canonicalFilePath())
        return true;
    // Names Qt cannot reach are compared through the system's calls.
    if (struct stat a, b; rawNames && statOf(src, a) && statOf(dst, b) && a.st_dev == b.st_dev &&
                          a.st_ino == b.st_ino)
        return true;
    QFile in;
    if (!openToRead(source, src, in, error))
        return false;
    // In pieces, so a file of any size costs no more memory than one piece; the copy appears
    // under its name only when whole.
    QByteArray piece(1 << 16, Qt::Uninitialized);
    QString readError;
    const auto copyInto = [&](const std::function<bool(const char*, qint64)>& write) {
        for (;;) {
            const qint64 got = in.read(piece.data(), piece.size());
            if (got < 0) {
                readError = QStringLiteral("%1 cannot be read: %2").arg(source, in.errorString());
                return false;
            }
            if (got == 0)
                return true;
            if (!write(piece.constData(), got))
                return false;
        }
    };
    bool copied = false;
    if (holdsRawBytes(dst)) {
        copied = writeRawNamed(
            destination, dst,
            [&](int fd) {
                return copyInto([fd](const char* data, qint64 size) {
                    return writeAllTo(fd, data, qsizetype(size));
                });
            },
            error);
    } else {
        QSaveFile out(dst);
        const bool written = out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                             copyInto([&out](const char* data, qint64 size) {
                                 return out.write(data, size) == size;
                             });
        // After a failed read the uncommitted copy goes; the target stays as it was.
        copied = readError.isEmpty() && commitSave(out, written, destination, error);
    }
    if (!readError.isEmpty()) {
        if (error)
            *error = readError;
        return false;
    }
    if (!copied)
        return false;
    QFile::setPermissions(dst, QFile::permissions(src) | QFile::WriteOwner | QFile::ReadOwner);
    return true;
}

bool removeFile(const QString& path, QString* error) {
    if (const QString actual = resolve(path); holdsRawBytes(actual)) {
        if (isFile(actual) && ::unlink(encodeFileName(actual).constData()) == 0)
            return true;
        if (error)
            *error = QStringLiteral("%1 cannot be deleted: %2")
                         .arg(actual, isFile(actual) ? QString::fromLocal8Bit(std::strerror(errno))
                                                     : QStringLiteral("it is not a file"));
        return false;
    }
    QFile f(resolve(path));
    if (QFileInfo(f.fileName()).isFile() && f.remove())
        return true;
    if (error)
        *error = QFileInfo(f.fileName()).isFile()
                     ? QStringLiteral("%1 cannot be deleted: %2").arg(f.fileName(), f.errorString())
                     : QStringLiteral("%1 cannot be deleted: it is not a file").arg(f.fileName());
    return false;
}

bool makeFolder(const QString& path, QString* error) {
    // std::filesystem, unlike QDir::mkpath, says why a folder could not be made.
    std::error_code code;
    const std::filesystem::path folder(encodeFileName(resolve(path)).toStdString());
    std::filesystem::create_directories(folder, code);
    if (!code && std::filesystem::is_directory(folder, code))
        return true;
    if (error) {
        const QString reason = code ? QString::fromLocal8Bit(code.message())
                                    : QString::fromLocal8Bit(std::strerror(ENOTDIR));
        *error = QStringLiteral("%1 cannot be made: %2").arg(path, reason);
    }
    return false;
}

} // namespace platform::dosfs
