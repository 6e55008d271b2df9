/*
 * Takes installed files out of the game folder and copies kept originals back from the Back
 * folder. cleanGameFolder runs the whole course: undo by pattern, delete the working scripts, then
 * restore. The patterns come from the ticked choices, and the names from the fixed lists here.
 * Failures to undo or delete are returned as sentences, while copy failures go to the caller's
 * callback.
 */
#include "launch/cleanup.h"

#include "platform/dosfs.h"

#include <QFileInfo>

namespace launch {

namespace dosfs = platform::dosfs;

// With no box ticked the list is empty; the sounds box alone adds two patterns.
QStringList cleanupPatterns(const CleanupChoices& choices) {
    QStringList patterns;
    if (choices.maps)
        patterns << QStringLiteral("*.MAP");
    if (choices.cons)
        patterns << QStringLiteral("*.CON");
    if (choices.rts)
        patterns << QStringLiteral("*.RTS");
    if (choices.music)
        patterns << kMusicFiles;
    if (choices.sounds)
        patterns << QStringLiteral("*.VOC") << QStringLiteral("*.WAV");
    return patterns;
}

QStringList cleanupRestoreNames() {
    return {QStringLiteral("user.con"), QStringLiteral("defs.con"), QStringLiteral("game.con"),
            QStringLiteral("Duke.rts")};
}

QStringList originalConfigurationNames() {
    return {QStringLiteral("user.con"),   QStringLiteral("defs.con"), QStringLiteral("game.con"),
            QStringLiteral("Duke3d.cfg"), QStringLiteral("Duke.rts"), QStringLiteral("commit.dat")};
}

namespace {

QStringList missingFromBack(const QString& backFolder, const QStringList& names) {
    QStringList missing;
    for (const QString& name : names)
        if (!dosfs::isFile(dosfs::join(backFolder, name)))
            missing << name;
    return missing;
}

} // namespace

QStringList restoreFromBack(const QString& backFolder, const QString& gameFolder,
                            const QStringList& names, const CopyFailureReport& missingFile) {
    // Worked out before anything is copied, so one list serves both to skip names below and as the
    // result.
    const QStringList missing = missingFromBack(backFolder, names);
    for (const QString& name : names) {
        const QString source = dosfs::join(backFolder, name);
        if (missing.contains(name)) {
            // The callback may be empty, in which case the name is skipped silently but still
            // returned.
            if (missingFile)
                missingFile({source, dosfs::join(gameFolder, name),
                             QStringLiteral("%1 does not exist").arg(source)});
            continue;
        }
        // A file the game folder no longer holds comes back under the name it had there,
        // which its kept copy carries.
        const QString kept = dosfs::resolve(source);
        // If Back holds USER.CON and the list asks for user.con, the target is named USER.CON.
        copyReported(kept, dosfs::join(gameFolder, QFileInfo(kept).fileName()), missingFile);
    }
    return missing;
}

QStringList workingConFileNames() {
    return {QStringLiteral("DN3DGAME.CON"), QStringLiteral("DN3DDEFS.CON"),
            QStringLiteral("DN3DUSER.CON")};
}

QStringList cleanGameFolder(const QString& gameFolder, const QString& backFolder,
                            const LaunchFiles& launchFiles, const CleanupChoices& choices,
                            const CopyFailureReport& missingFile) {
    // The tile pattern is always included, even with no box ticked. With only rts ticked, the
    // patterns are kTileFiles and "*.RTS".
    QStringList problems = launchFiles.undo(QStringList{kTileFiles} + cleanupPatterns(choices));
    if (choices.cons)
        for (const QString& name : workingConFileNames()) {
            const QString path = dosfs::join(gameFolder, name);
            QString error;
            // A script that is not there is no problem. One that cannot be deleted is noted, with
            // a full stop to make it a sentence, and the loop goes on.
            if (dosfs::exists(path) && !dosfs::removeFile(path, &error))
                problems << error + QLatin1Char('.');
        }
    // This comes last so that the copies from Back replace whatever the undo left under those
    // names. Names missing from Back reach only the callback and not the returned problems.
    restoreFromBack(backFolder, gameFolder, cleanupRestoreNames(), missingFile);
    return problems;
}

} // namespace launch
