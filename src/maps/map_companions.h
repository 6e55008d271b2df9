#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The files beside a user map that are named after it: NAME.txt (its description), NAME.MID
// (its music) and NAME.00A .. NAME.15A (its tiles). Names are found ignoring case.
namespace maps {

// The map's file name without its extension letters, ending in the dot: NAME.MAP gives NAME.
QString mapBase(const QString& mapFile);
QString descriptionFileName(const QString& mapFile); // NAME.txt
QString musicFileName(const QString& mapFile);       // NAME.MID
// What the map menus call the music: NAME.mid.
QString musicCaption(const QString& mapFile);

bool MapHasMusic(const QString& folder, const QString& mapFile);

// The files of folder named NAME.* (the map itself included), compared letter for letter
// ignoring case, so a name holding wildcard characters never reaches another map's files. A
// name with nothing before its dot has no companions: only the map itself is listed.
QStringList companionFiles(const QString& folder, const QString& mapFile);

// The tile block of an ART file from its header (version, tile count, first tile number, ...):
// the first tile divided by 256. Nothing for a header shorter than twelve bytes or a negative
// first tile (not an ART file).
std::optional<int> artTileBlock(const QByteArray& header);
// The name an ART file of that tile block takes beside the map: NAME.09A, NAME.15A.
QString artTileFileName(const QString& mapFile, int block);

// A description file's text as the description boxes show it: its bytes one character each,
// its lines ended by "\n" whether the file ends them with CR LF, CR or LF.
QString descriptionText(const QByteArray& bytes);
// The bytes a description box's text is saved as: DOS lines (CR LF), the last one ended too.
QByteArray descriptionBytes(const QString& text);
// Shown in place of a description the map does not have.
QString missingDescriptionText(const QString& mapFile);
// What a description box shows for mapFile of folder: its description, the text above, or why
// the description cannot be read (one far larger than any real description is not read).
QString shownDescription(const QString& folder, const QString& mapFile);

// The game's switch that plays the map: "-map " followed by its path.
QString mapCommandLine(const QString& folder, const QString& mapFile);
// A typed new map name: ".MAP" appended unless it ends so already (any letter case).
QString newMapFileName(const QString& typed);

} // namespace maps
