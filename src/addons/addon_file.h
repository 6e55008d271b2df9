#pragma once

#include "core/text_lines.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

// The add-on description file (<folder>/<folder>.add): fixed-layout records of
// little-endian 16-bit integers and blank-padded one-byte-per-character texts.
namespace addons {

inline constexpr int kNameWidth = 64;
inline constexpr int kDescriptionWidth = 5000;
inline constexpr int kHeaderSize = 70 + kDescriptionWidth; // 5070
inline constexpr int kVariableTextWidth = 128;
inline constexpr int kVariableSize = 2 * kVariableTextWidth + 8; // 264
inline constexpr int kReservedAfterVariables = 8;
inline constexpr int kEntryNameWidth = 128;
inline constexpr int kEntryTextWidth = 10000;
inline constexpr int kEntrySize = kEntryNameWidth + kEntryTextWidth; // 10128
inline constexpr int kUserLineWidth = 128;

// Blanks (spaces) removed at both ends; other white space is part of the text.
using core::trimBlanks;

// The first 5070 bytes of the file.
struct AddonHeader {
    QString name; // 64 characters, blank-padded as stored
    std::int16_t reserved1 = 0;
    std::int16_t reserved2 = 0;
    std::int16_t variableCount = 0;
    QString description; // 5000 characters

    QString shownName() const { return trimBlanks(name); }
};

// One configurable value; the name is the define name the merge writes.
struct AddonVariable {
    QString name;  // 128 characters, blank-padded
    QString title; // 128 characters, blank-padded
    std::int16_t value = 0;
    std::int16_t minimum = 0;
    std::int16_t maximum = 0;
    std::int16_t defaultValue = 0;
};

// A FILEINCLUDE, BLOCKREPLACE or BLOCKINSERT record.
struct AddonEntry {
    QString name; // 128 characters: the marker key (and the include file's base name)
    QString text; // 10000 characters

    QString key() const { return trimBlanks(name); }
    QString trimmedText() const { return trimBlanks(text); }
};

// Everything of the file that the program uses.
struct AddonFile {
    AddonHeader header;
    QList<AddonVariable> variables;
    QList<AddonEntry> fileIncludes;
    QList<AddonEntry> blockReplaces;
    QList<AddonEntry> blockInserts;
    QStringList userLines; // 128 characters each, as stored
    std::array<std::int16_t, 3> trailingCounts{};
};

// Where a read stopped.
enum class ReadStage { None, Open, Header, Variables, Reserved, Sections, Trailer };

struct ReadError {
    ReadStage stage = ReadStage::None;
    QString message; // names the file and what is missing
};

// The start of the file: header, its variables and the reserved words after them;
// nothing further is read. Opening never creates the file.
struct AddonHead {
    AddonHeader header;
    QList<AddonVariable> variables;
};
std::optional<AddonHead> readAddonHead(const QString& path, ReadError* error = nullptr);

// The whole file, every section and the trailing counts included.
std::optional<AddonFile> readAddonFile(const QString& path, ReadError* error = nullptr);
std::optional<AddonFile> parseAddonFile(const QByteArray& bytes, const QString& path,
                                        ReadError* error = nullptr);

// <addonPath>/<tag>/<tag>.add
QString addonFilePath(const QString& addonPath, const QString& tag);

} // namespace addons
