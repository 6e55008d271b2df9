#pragma once

#include <cstdio>

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The bytes libFuzzer hands a target, without a copy, and the check that ends a run loudly
// when a property of the readers does not hold.
namespace fuzz {

inline QByteArray bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The text as the program holds its DOS files: one character per byte.
inline QString latin1(const std::uint8_t* data, std::size_t size) {
    return QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline void require(bool holds, int line = __builtin_LINE()) {
    if (!holds) {
        std::fprintf(stderr, "requirement at line %d does not hold\n", line);
        std::abort();
    }
}

} // namespace fuzz
