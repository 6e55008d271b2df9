#pragma once

#include "addons/addon_file.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Merging an add-on into the three working CON texts. The texts are edited in memory;
// the extra CON files are handed back for the caller to write.
namespace addons {

QString fileIncludeMarker(const QString& key);  // "// FILEINCLUDE: KEY"
QString blockReplaceMarker(const QString& key); // "// BLOCKREPLACESTART: KEY"
QString blockInsertMarker(const QString& key);  // "// BLOCKINSERT: KEY"

// Puts `text` in place of the first `marker` found (ignoring case) from the second
// character on, together with any run of "!" right after it. False: marker not found,
// nothing changed.
bool InsertGameConText(QString& gameText, const QString& marker, const QString& text);

enum class BlockReplace { Replaced, MarkerMissing, NoTerminator };

// Replaces the block from the first `marker` (ignoring case) up to, not including, the
// next "!" with `text`. A marker with no "!" after it changes nothing.
BlockReplace ReplaceGameConBlock(QString& gameText, const QString& marker, const QString& text);

// The lines that open an add-on's part of the defs and user texts.
QString addonHeading(const QString& tag);
// "define " + name at full width + two blanks + value + CR LF.
QString defineLine(const AddonVariable& variable);
// "include KEY.CON" + CR LF, the key in capitals.
QString includeLine(const QString& key);
// The bytes of an extra CON file: the entry's text and a CR LF.
QByteArray fileIncludeFileBytes(const QString& entryText);
// A key that can stand as a file name inside the game folder.
bool isSafeFileKey(const QString& key);

struct ExtraConFile {
    QString fileName; // KEY.CON
    QString text;     // the entry text, as held by the scratch buffer
    QByteArray bytes; // what goes into the file
};

struct AddonMerge {
    QList<ExtraConFile> extraFiles;
    QStringList problems; // entries that could not be merged, one sentence each
};

struct WorkingConTexts {
    QString& game;
    QString& defs;
    QString& user;
};

// The markers the add-ons merged so far in one launch have used, in capitals, each with the tag
// of the add-on that used it: a later add-on with the same block or include name finds its
// marker gone.
using UsedMarkers = QHash<QString, QString>;

// Merges one add-on whose file was read whole. `variables` holds its current variable
// records (names and values), one per variable of the header, in file order. An entry whose
// marker is not in the game text (the template lacks it, or an add-on merged before used it)
// is left out and named in problems; an include left out gets no extra file.
AddonMerge mergeAddon(WorkingConTexts texts, const AddonFile& file, const QString& tag,
                      const QList<AddonVariable>& variables, UsedMarkers* used = nullptr);

} // namespace addons
