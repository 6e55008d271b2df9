#include "platform/dosfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace platform::dosfs {

QString join(const QString& folder, const QString& name)
{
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

static QString findEntry(const QString& folder, const QString& name)
{
    const QString direct = join(folder, name);
    if (QFileInfo::exists(direct))
        return name;
    const QStringList all = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                   | QDir::NoDotAndDotDot);
    for (const QString& e : all)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    return {};
}

QString resolve(const QString& path)
{
    if (path.isEmpty())
        return path;
    QString p = QDir::fromNativeSeparators(path);
    const bool absolute = p.startsWith(QLatin1Char('/'));
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QStringLiteral(".");
    QString out = absolute ? QStringLiteral("/") : QString();
    bool found = true;
    for (const QString& part : parts) {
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

bool exists(const QString& path) { return !path.isEmpty() && QFileInfo::exists(resolve(path)); }
bool isFile(const QString& path) { return !path.isEmpty() && QFileInfo(resolve(path)).isFile(); }
bool isFolder(const QString& path) { return !path.isEmpty() && QFileInfo(resolve(path)).isDir(); }

namespace {

// The pattern as an expression, built once for a whole folder listing; none for a pattern
// that takes every name.
std::optional<QRegularExpression> patternExpression(const QString& pattern)
{
    if (pattern == QLatin1String("*.*") || pattern == QLatin1String("*"))
        return std::nullopt;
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
    return QRegularExpression(QRegularExpression::anchoredPattern(rx),
                              QRegularExpression::CaseInsensitiveOption);
}

bool matchesExpression(const std::optional<QRegularExpression>& expression, const QString& name)
{
    return !expression || expression->match(name).hasMatch();
}

} // namespace

bool matches(const QString& name, const QString& pattern)
{
    return matchesExpression(patternExpression(pattern), name);
}

QStringList list(const QString& folder, const QString& pattern, Entries entries)
{
    QDir dir(resolve(folder));
    if (!dir.exists())
        return {};
    QDir::Filters f = QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    if (entries == Entries::Files)
        f |= QDir::Files;
    else if (entries == Entries::Folders)
        f |= QDir::Dirs;
    else
        f |= QDir::Files | QDir::Dirs;
    const auto expression = patternExpression(pattern);
    QStringList out;
    for (const QString& e : dir.entryList(f, QDir::NoSort))
        if (matchesExpression(expression, e))
            out << e;
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return out;
}

std::optional<QByteArray> readFile(const QString& path, QString* error)
{
    QFile f(resolve(path));
    if (!QFileInfo(f.fileName()).isFile() || !f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QFileInfo(f.fileName()).exists()
                         ? QStringLiteral("%1 cannot be read: %2").arg(path, f.errorString())
                         : QStringLiteral("%1 does not exist").arg(path);
        return std::nullopt;
    }
    return f.readAll();
}

bool writeFile(const QString& path, const QByteArray& data, QString* error)
{
    QSaveFile f(resolve(path));
    // Unbuffered, so a refused write fails here and not in the flush inside commit(), which
    // would rename the cut file over the old one. The data must be on disk before the rename.
    const bool written = f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
                         && f.write(data) == data.size() && ::fsync(f.handle()) == 0;
    const int systemError = errno;
    if (!written || !f.commit()) {
        if (error) {
            QString reason = f.errorString();
            if (f.error() == QFileDevice::NoError || reason.isEmpty())
                reason = QString::fromLocal8Bit(std::strerror(systemError));
            *error = QStringLiteral("%1 cannot be written: %2").arg(path, reason);
        }
        return false; // an uncommitted QSaveFile leaves the old file as it was
    }
    return true;
}

bool copyFile(const QString& source, const QString& destination, QString* error)
{
    const QString src = resolve(source);
    if (!QFileInfo(src).isFile()) {
        if (error)
            *error = QStringLiteral("%1 does not exist").arg(source);
        return false;
    }
    const QString dst = resolve(destination);
    if (QFileInfo(src).canonicalFilePath() == QFileInfo(dst).canonicalFilePath())
        return true;
    auto data = readFile(src, error);
    if (!data)
        return false;
    if (!writeFile(dst, *data, error))
        return false;
    QFile::setPermissions(dst, QFile::permissions(src) | QFile::WriteOwner | QFile::ReadOwner);
    return true;
}

bool removeFile(const QString& path)
{
    const QString p = resolve(path);
    return QFileInfo(p).isFile() && QFile::remove(p);
}

int removeMatching(const QString& folder, const QString& pattern)
{
    int n = 0;
    const QString dir = resolve(folder);
    for (const QString& name : list(dir, pattern, Entries::Files))
        if (QFile::remove(join(dir, name)))
            ++n;
    return n;
}

bool makeFolder(const QString& path, QString* error) {
    // std::filesystem, unlike QDir::mkpath, says why a folder could not be made.
    std::error_code code;
    const std::filesystem::path folder(QFile::encodeName(resolve(path)).toStdString());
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
