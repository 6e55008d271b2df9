#pragma once

#include "launch/copy_report.h"

#include <QString>
#include <QStringList>
#include <functional>

// The files a launch puts into the game folder for that game only (level maps, music, tile files,
// CON groups), and the game folder's own files of the same names that they displaced. The record
// and the displaced files live in the game folder's originals folder, so a clean-up after a crash
// still puts everything back.
namespace launch {

inline const QString kMusicFiles = QStringLiteral("*.MID");
inline const QString kTileFiles = QStringLiteral("TILES???.ART");

class LaunchFiles {
  public:
    LaunchFiles() = default;
    // recordFolder: where the record and the displaced files are kept.
    LaunchFiles(QString gameFolder, QString recordFolder);

    const QString& gameFolder() const { return m_gameFolder; }

    // Copies source into the game folder, recorded; a file of its name that the game folder
    // holds and no launch put there is kept first, and when it cannot be kept nothing is
    // copied. A copy into any other folder is a plain one. A failure goes to report.
    bool copy(const QString& source, const QString& destination,
              const CopyFailureReport& report) const;

    // Takes out what launches installed whose names match one of patterns (every recorded
    // file when patterns is empty): a file goes when it still holds what the launch put there,
    // and the file it displaced comes back under its own name. Returns what could not be
    // done, one sentence each; what failed stays recorded for the next time.
    QStringList undo(const QStringList& patterns = {}) const;
    // What undo does for the files that displaced a file of the game folder's own (whatever
    // their names) and for those matching patterns; a file installed where the game folder had
    // none, and matching no pattern, stays.
    QStringList giveBackDisplaced(const QStringList& patterns = {}) const;
    // Names of the game folder's own files that launches displaced and that wait to come back.
    QStringList displaced() const;

    // Takes the game folder's file of destination's name out for a game, kept first as copy
    // keeps a file it replaces; undo gives it back. Nothing to do when there is no such file.
    // False, with the reason, when it could not be kept or removed: it then stays in place.
    bool remove(const QString& destination, QString* error) const;

    // Writes bytes into the game folder, recorded as copy records; into any other folder, plainly.
    bool write(const QString& destination, const QByteArray& bytes, QString* error) const;

    // Keeps the game folder's own file of destination's name while a program works on it in
    // place (the map editor); takeBack gives it back. Nothing is kept when there is no such file
    // or a launch put it there. A failure goes to report.
    bool keep(const QString& destination, const CopyFailureReport& report) const;

    // Takes the recorded file of that name out of the game folder whatever it now holds, and
    // gives back the file it displaced. Returns what could not be done, as undo does.
    QStringList takeBack(const QString& name) const;

    // Names recorded as installed.
    QStringList installed() const;

  private:
    // Records name as holding the bytes of that hash, keeping the game folder's own file of that
    // name first.
    bool record(const QString& name, const QByteArray& hash, QString* error) const;
    QStringList undoWhere(const std::function<bool(const QString& name, bool kept)>& chosen) const;

    QString m_gameFolder;
    QString m_recordFolder;
};

// The record of the game folder's launches, in its originals folder inside backFolder; with
// create, that folder is made when the game folder has none yet.
LaunchFiles launchFilesFor(const QString& backFolder, const QString& gameFolder, bool create);

} // namespace launch
