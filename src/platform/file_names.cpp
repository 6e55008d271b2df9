#include "platform/file_names.h"

#include <QFile>
#include <fcntl.h>

namespace platform {

namespace {

constexpr char16_t kRawByteBase = 0xDC00;

bool isRawByte(char16_t c) {
    return c >= 0xDC80 && c <= 0xDCFF;
}

// A kept byte is a lone low surrogate: after a high surrogate it is half of a character
// beyond the first plane (U+C2082, say), which stays that character.
bool rawByteAt(QStringView name, qsizetype i) {
    return isRawByte(name[i].unicode()) && (i == 0 || !name[i - 1].isHighSurrogate());
}

// The length of the valid UTF-8 sequence at data[i], 0 when there is none.
qsizetype utf8SequenceAt(QByteArrayView data, qsizetype i) {
    const uchar lead = uchar(data[i]);
    qsizetype length = 0;
    char32_t code = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > data.size())
        return 0;
    for (qsizetype k = 1; k < length; ++k) {
        const uchar next = uchar(data[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and codes beyond Unicode are not UTF-8.
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString decodeFileName(QByteArrayView bytes) {
    QString name;
    name.reserve(bytes.size());
    qsizetype run = 0; // start of the valid stretch not yet decoded
    qsizetype i = 0;
    const auto flush = [&](qsizetype end) {
        if (end > run)
            name += QString::fromUtf8(bytes.sliced(run, end - run));
    };
    while (i < bytes.size()) {
        const qsizetype length = utf8SequenceAt(bytes, i);
        if (length > 0) {
            i += length;
            continue;
        }
        flush(i);
        name += QChar(char16_t(kRawByteBase + uchar(bytes[i])));
        run = ++i;
    }
    flush(i);
    return name;
}

QByteArray encodeFileName(const QString& name) {
    if (!holdsRawBytes(name))
        return name.toUtf8();
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype run = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (!rawByteAt(name, i))
            continue;
        bytes += QStringView(name).sliced(run, i - run).toUtf8();
        bytes += char(c - kRawByteBase);
        run = i + 1;
    }
    bytes += QStringView(name).sliced(run).toUtf8();
    return bytes;
}

bool holdsRawBytes(const QString& name) {
    for (qsizetype i = 0; i < name.size(); ++i)
        if (rawByteAt(name, i))
            return true;
    return false;
}

bool openForReading(QFile& file, const QString& path) {
    if (!holdsRawBytes(path)) {
        file.setFileName(path);
        return file.open(QIODevice::ReadOnly);
    }
    const int fd = ::open(encodeFileName(path).constData(), O_RDONLY | O_CLOEXEC);
    return fd >= 0 && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}

} // namespace platform
