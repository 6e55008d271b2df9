/*
 * Fills the demo lists, restores their stored selections and puts the chosen demos into the game's
 * slots, and also names and fingerprints new recordings. Slot changes go through LaunchFiles,
 * which records them so that they can be undone. The fingerprint of slot 0 and the note kept in a
 * folder are both plain hash text, which lets a caller compare them.
 */
#include "launch/demos.h"

#include "core/settings_values.h"
#include "platform/dosfs.h"

namespace launch {

namespace dosfs = platform::dosfs;

QString demoSlotFileName(int slot) {
    return QStringLiteral("demo%1.dmo").arg(slot + 1);
}

QString demoLibraryFolder(const QString& gameFolder) {
    return dosfs::join(gameFolder, QStringLiteral("demos"));
}

QStringList demoListItems(const QString& gameFolder) {
    QStringList items{QStringLiteral("None")};
    items << dosfs::list(demoLibraryFolder(gameFolder), QStringLiteral("*.dmo"),
                         dosfs::Entries::FilesAndFolders);
    return items;
}

QList<int> demoListSelections(const QStringList& storedValues, int itemCount) {
    QList<int> selected;
    for (int k = 0; k < kDemoSlots && k < storedValues.size(); ++k) {
        const std::optional<int> index = core::settings::parseInt(storedValues.at(k));
        // Stops instead of skipping, because a selection's position in the result is its list's
        // number. With five items, "2", "9", "1" gives only 2; skipping the 9 would hand the third
        // list's 1 to the second list.
        if (!index || *index < -1 || *index >= itemCount)
            break;
        selected << *index;
    }
    return selected;
}

std::array<DemoInstall, kDemoSlots> installDemos(const QString& gameFolder,
                                                 const LaunchFiles& files,
                                                 const std::array<DemoChoice, kDemoSlots>& choices,
                                                 const CopyFailureReport& missingFile,
                                                 QStringList& deleteFailures) {
    std::array<DemoInstall, kDemoSlots> result;
    result.fill(DemoInstall::Unchanged);
    for (int k = 0; k < kDemoSlots; ++k) {
        const QString slotFile = dosfs::join(gameFolder, demoSlotFileName(k));
        // An index of -1 also takes this branch, so a list without a selection never removes a
        // slot file; only 0, "None", does.
        if (choices[k].index != 0) {
            const QString name = choices[k].text.trimmed();
            const QString chosen = dosfs::join(demoLibraryFolder(gameFolder), name);
            // Leaves the slot Unchanged, and a demo already there stays. The library listing
            // includes folders, so a listed name may not be a file.
            if (name.isEmpty() || !dosfs::isFile(chosen))
                continue;
            result[k] = files.copy(chosen, slotFile, missingFile) ? DemoInstall::Installed
                                                                  : DemoInstall::NotInstalled;
        } else if (dosfs::exists(slotFile)) {
            QString error;
            if (files.remove(slotFile, &error)) {
                result[k] = DemoInstall::Removed;
            } else {
                result[k] = DemoInstall::NotRemoved;
                deleteFailures << error;
            }
        }
    }
    return result;
}

QString demoStoreName(const QString& answer) {
    if (answer.isEmpty())
        return {};
    // Looks for the extension anywhere in the answer, not just at its end: "run.DMO" and
    // "run.dmo.old" both stay as typed, while "run" becomes "run.dmo".
    if (answer.toUpper().contains(QLatin1String(".DMO")))
        return answer;
    return answer + QLatin1String(".dmo");
}

namespace {

QString unsavedDemoNotePath(const QString& noteFolder) {
    return dosfs::join(noteFolder, QStringLiteral("UnsavedDemo.txt"));
}

} // namespace

QByteArray recordedDemoFingerprint(const QString& gameFolder) {
    // A file that cannot be hashed gives the same empty result as a missing one.
    return dosfs::fileSha1(dosfs::join(gameFolder, demoSlotFileName(0))).value_or(QByteArray());
}

bool writeUnsavedDemoNote(const QString& noteFolder, const QByteArray& fingerprint) {
    // The folder has to exist before the note can be written. The line end added here is trimmed
    // off again by unsavedDemoNote, so the fingerprint reads back unchanged.
    return dosfs::makeFolder(noteFolder) &&
           dosfs::writeFile(unsavedDemoNotePath(noteFolder), fingerprint + "\r\n");
}

QByteArray unsavedDemoNote(const QString& noteFolder) {
    const auto note = dosfs::readFile(unsavedDemoNotePath(noteFolder));
    return note ? note->trimmed() : QByteArray();
}

void dropUnsavedDemoNote(const QString& noteFolder) {
    dosfs::removeFile(unsavedDemoNotePath(noteFolder));
}

bool isUsableDemoName(const QString& name) {
    if (name.trimmed().isEmpty())
        return false;
    // A separator or a colon could lead the joined path out of the library. The two dot names hold
    // neither, so they are checked separately below.
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.unicode() < 32)
            return false;
    return name != QLatin1String(".") && name != QLatin1String("..");
}

} // namespace launch
