/*
 * Merges one add-on into the working CON texts: its defines are appended to one, its includes and
 * blocks replace marker comments in the game text, and its user lines are appended to the third.
 * mergeAddon drives this, building each marker from an entry's key and passing it to one of the
 * two replacing functions. Using a marker removes it from the game text, so the order in which
 * add-ons are merged decides who gets it, and UsedMarkers remembers the taker for later messages.
 * An entry that cannot be placed becomes a problem in the result, and the merge goes on.
 */
#include "addons/addon_merge.h"

namespace addons {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

QString fileIncludeMarker(const QString& key) {
    return QStringLiteral("// FILEINCLUDE: ") + key;
}
QString blockReplaceMarker(const QString& key) {
    return QStringLiteral("// BLOCKREPLACESTART: ") + key;
}
QString blockInsertMarker(const QString& key) {
    return QStringLiteral("// BLOCKINSERT: ") + key;
}

bool InsertGameConText(QString& gameText, const QString& marker, const QString& text) {
    if (marker.isEmpty())
        return false;
    const qsizetype at = gameText.indexOf(marker, 1, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    // A run of "!" directly after the marker goes with it. For "// BLOCKINSERT: KEY!!" found at
    // 100, `end` moves from 119 to 121, so 21 characters are replaced.
    qsizetype end = at + marker.size();
    while (end < gameText.size() && gameText.at(end) == QLatin1Char('!'))
        ++end;
    gameText.replace(at, end - at, text);
    return true;
}

BlockReplace ReplaceGameConBlock(QString& gameText, const QString& marker, const QString& text) {
    if (marker.isEmpty())
        return BlockReplace::MarkerMissing;
    const qsizetype at = gameText.indexOf(marker, 0, Qt::CaseInsensitive);
    if (at < 0)
        return BlockReplace::MarkerMissing;
    // The block ends at the first "!" after the marker's start, wherever it stands. Without one
    // the text is left untouched.
    const qsizetype bang = gameText.indexOf(QLatin1Char('!'), at);
    if (bang < 0)
        return BlockReplace::NoTerminator;
    // The marker is replaced along with the old block, but the "!" stays: with the marker at 40
    // and the "!" at 95, 55 characters go.
    gameText.replace(at, bang - at, text);
    return BlockReplace::Replaced;
}

QString addonHeading(const QString& tag) {
    return kCrLf + kCrLf + QStringLiteral("// Added by ") + tag + QStringLiteral(" Addon") + kCrLf +
           kCrLf;
}

// The name is written as stored, padding included, and the number is the variable's current value,
// not its default.
QString defineLine(const AddonVariable& variable) {
    return QStringLiteral("define ") + variable.name + QStringLiteral("  ") +
           QString::number(variable.value) + kCrLf;
}

QString includeLine(const QString& key) {
    return QStringLiteral("include ") + key.toUpper() + QStringLiteral(".CON") + kCrLf;
}

// Text that was read from an add-on file came from Latin-1, so its characters return to the same
// bytes.
QByteArray fileIncludeFileBytes(const QString& entryText) {
    return (entryText + kCrLf).toLatin1();
}

// The key becomes a file name in mergeAddon, so it must be a single path component: "a/b" or "C:x"
// would name another place, and control characters are refused too.
bool isSafeFileKey(const QString& key) {
    if (key.isEmpty() || key == QLatin1String(".") || key == QLatin1String(".."))
        return false;
    for (const QChar c : key)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.unicode() < 0x20)
            return false;
    return true;
}

namespace {

// Why an entry found no marker: an earlier add-on of this launch used it, or the game text
// never had it.
QString missingMarker(const QString& marker, const UsedMarkers* used) {
    // Upper case here and in markUsed matches the case-insensitive marker search, so "Key" and
    // "KEY" count as one marker.
    const QString by = used ? used->value(marker.toUpper()) : QString();
    return by.isEmpty() ? QStringLiteral("the game CON text has no \"%1\" line").arg(marker)
                        : QStringLiteral("the add-on %1, merged before it, already used \"%2\"")
                              .arg(by, marker);
}

void markUsed(UsedMarkers* used, const QString& marker, const QString& tag) {
    if (used)
        used->insert(marker.toUpper(), tag);
}

} // namespace

AddonMerge mergeAddon(WorkingConTexts texts, const AddonFile& file, const QString& tag,
                      const QList<AddonVariable>& variables, UsedMarkers* used) {
    AddonMerge out;

    texts.defs += addonHeading(tag);
    // The values come from the `variables` argument; file.variables is not read here, so the
    // caller decides which values are merged.
    for (const AddonVariable& v : variables)
        texts.defs += defineLine(v);

    for (const AddonEntry& e : file.fileIncludes) {
        const QString key = e.key();
        if (!isSafeFileKey(key)) {
            out.problems << QStringLiteral("The include entry \"%1\" does not name a file; it "
                                           "was left out.")
                                .arg(key);
            continue;
        }
        // A file no script includes stays out of the game folder.
        const QString marker = fileIncludeMarker(key);
        if (!InsertGameConText(texts.game, marker, includeLine(key))) {
            out.problems << QStringLiteral("The include \"%1\" was left out, and %2.CON not "
                                           "written: %3.")
                                .arg(key, key, missingMarker(marker, used));
            continue;
        }
        markUsed(used, marker, tag);
        const QString text = e.trimmedText();
        // Reached only after the include line is in the game text. The entry keeps the trimmed
        // text, while the bytes also end in a line break.
        out.extraFiles.append({key + QStringLiteral(".CON"), text, fileIncludeFileBytes(text)});
    }

    // Replacements run before insertions, so an insertion can use a marker that a replacement
    // brought in, and finds none that a replacement wiped out with its block.
    for (const AddonEntry& e : file.blockReplaces) {
        const QString key = e.key();
        // An empty key would leave the bare marker prefix, which matches the first block of any
        // name.
        if (key.isEmpty()) {
            out.problems << QStringLiteral("A block replacement without a name was left out.");
            continue;
        }
        const QString marker = blockReplaceMarker(key);
        // The added line break puts the "!" that stays behind on a line of its own.
        switch (ReplaceGameConBlock(texts.game, marker, e.trimmedText() + kCrLf)) {
        case BlockReplace::Replaced:
            markUsed(used, marker, tag);
            break;
        case BlockReplace::NoTerminator:
            out.problems << QStringLiteral("The block \"%1\" has no closing \"!\" in the game "
                                           "CON text; it was not replaced.")
                                .arg(key);
            break;
        case BlockReplace::MarkerMissing:
            out.problems << QStringLiteral("The block \"%1\" was not replaced: %2.")
                                .arg(key, missingMarker(marker, used));
            break;
        }
    }

    for (const AddonEntry& e : file.blockInserts) {
        const QString key = e.key();
        if (key.isEmpty()) {
            out.problems << QStringLiteral("A block insertion without a name was left out.");
            continue;
        }
        const QString marker = blockInsertMarker(key);
        if (InsertGameConText(texts.game, marker, e.trimmedText() + kCrLf))
            markUsed(used, marker, tag);
        else
            out.problems << QStringLiteral("The block \"%1\" was not inserted: %2.")
                                .arg(key, missingMarker(marker, used));
    }

    // The heading is added even when there are no user lines; blank lines are kept as empty ones.
    texts.user += addonHeading(tag);
    for (const QString& line : file.userLines)
        texts.user += trimBlanks(line) + kCrLf;

    return out;
}

} // namespace addons
