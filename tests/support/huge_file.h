#pragma once

#include <QFile>
#include <QString>

namespace testsupport {

// Makes the file (created when missing) `bytes` long without writing them: a sparse file, so
// a huge input costs neither disk nor time.
inline bool makeHuge(const QString& path, qint64 bytes) {
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.resize(bytes);
}

// Whether a refusal names the file, its size and the bound.
inline bool namesFileSizeAndBound(const QString& text, const QString& path, qint64 size,
                                  qint64 bound) {
    return text.contains(path) && text.contains(QString::number(size)) &&
           text.contains(QString::number(bound));
}

} // namespace testsupport
