#pragma once

#include "launch/copy_report.h"

#include <QString>
#include <QStringList>

// The files a launch puts into the game folder for that game only (music and tile files),
// and the game folder's own files of the same names that they displaced. The record and the
// displaced files live in the game folder's originals folder, so a clean-up after a crash
// still puts everything back.
namespace launch {

// Files put into the game folder for one game only: music and the game's tile files.
inline const QString kMusicFiles = QStringLiteral("*.MID");
inline const QString kTileFiles = QStringLiteral("TILES???.ART");
bool isForOneGame(const QString& name);

class LaunchFiles {
  public:
    LaunchFiles() = default;
    // recordFolder: where the record and the displaced files are kept.
    LaunchFiles(QString gameFolder, QString recordFolder);

    const QString& gameFolder() const { return m_gameFolder; }

    // Copies source into the game folder. A file for one game only is recorded, and a file of
    // its name that the game folder holds and no launch put there is kept first; when it
    // cannot be kept nothing is copied. Other files are copied plainly. A failure goes to
    // report.
    bool copy(const QString& source, const QString& destination,
              const CopyFailureReport& report) const;

    // Takes out what launches installed whose names match one of patterns (every recorded
    // file when patterns is empty): a file goes when it still holds what the launch put there,
    // and the file it displaced comes back under its own name. Returns what could not be
    // done, one sentence each; what failed stays recorded for the next time.
    QStringList undo(const QStringList& patterns = {}) const;

    // Names recorded as installed.
    QStringList installed() const;

  private:
    QString m_gameFolder;
    QString m_recordFolder;
};

// The record of the game folder's launches, in its originals folder inside backFolder; with
// create, that folder is made when the game folder has none yet.
LaunchFiles launchFilesFor(const QString& backFolder, const QString& gameFolder, bool create);

} // namespace launch
