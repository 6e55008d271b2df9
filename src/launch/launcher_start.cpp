/*
 * Builds the request that starts a launcher of the Pifs folder, and supplies the recorded copying
 * a launch uses to fill the game folder. LauncherReady and StartLauncher both go through
 * launchRequest, so the request that is checked is put together by the same rules as the one that
 * is started. The request is built anew on each call from the current folders, buffers and RTS
 * settings, so a change made between check and start counts. Copies go through LaunchFiles, whose
 * record lets them be undone after the game.
 */
#include "launch/launcher_start.h"

#include "core/file_helpers.h"
#include "launch/commit_dat.h"
#include "launch/pif_launcher.h"
#include "launch/rts_drive.h"
#include "platform/dos_launch.h"
#include "platform/dosfs.h"
#include "platform/program_starter.h"
#include "platform/prompts.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace launch {

namespace dosfs = platform::dosfs;

// The lambda holds a reference to the Prompts object, not to s, so it may outlive a temporary
// LaunchServices but must not outlive the message boxes themselves.
CopyFailureReport copyFailureBox(const LaunchServices& s) {
    return [&prompts = s.prompts](const CopyFailure& failure) {
        core::ReportCopyFailure(prompts, failure.source, failure.destination, failure.reason);
    };
}

// Bound to the game folder set at the time of the call; after the user picks another folder, a new
// one must be asked for.
LaunchFiles launchFiles(const LaunchServices& s) {
    return launchFilesFor(s.core.BackPath, s.core.paths.Duke3DPath, true);
}

CheckedCopy launchCopy(const LaunchServices& s) {
    // Record and report are captured by value, so the returned function does not depend on s. The
    // result of copy is dropped: a caller learns of a failure only through the box and carries on
    // with its next file.
    return [files = launchFiles(s), report = copyFailureBox(s)](const QString& source,
                                                                const QString& destination) {
        files.copy(source, destination, report);
    };
}

void launchCopyMatching(const LaunchServices& s, const QString& folder, const QString& pattern) {
    const CheckedCopy copy = launchCopy(s);
    for (const QString& entry : dosfs::list(folder, pattern, dosfs::Entries::FilesAndFolders))
        copy(dosfs::join(folder, entry), dosfs::join(s.core.paths.Duke3DPath, entry));
}

// mapCopied stays unset; a caller that shows progress sets it on the returned options.
LevelInstallOptions levelInstallOptions(const LaunchServices& s, bool useMapMusic) {
    LevelInstallOptions o;
    o.gameFolder = s.core.paths.Duke3DPath;
    o.useMapMusic = useMapMusic;
    o.missingFile = copyFailureBox(s);
    o.files = launchFiles(s);
    return o;
}

namespace {

// What the starter is asked for: launcher on line in the game folder, with the RTS drive and,
// for a network DukeMatch, DOSBox's IPX. Empty, with the reason, when the RTS file's name does
// not fit DOS; warnRts shows the box for an RTS file the game will not find.
std::optional<platform::LaunchRequest> launchRequest(const LaunchServices& s,
                                                     const QString& launcher, const QString& line,
                                                     bool warnRts, QString* error) {
    const core::CoreState& c = s.core;
    platform::LaunchRequest request{
        dosfs::join(c.PifsPath, launcher), line, c.paths.Duke3DPath, {}};
    // Each kind has two launcher names, one for either value of PifLauncher's flag. Both count,
    // whatever their case, so the launch mode does not change what the request holds.
    const auto is = [&launcher](LaunchKind kind) {
        return launcher.compare(PifLauncher(kind, true), Qt::CaseInsensitive) == 0 ||
               launcher.compare(PifLauncher(kind, false), Qt::CaseInsensitive) == 0;
    };
    // The map editor reads no RTS file.
    const bool game = !is(LaunchKind::Build);
    // An RTS file chosen now must have a name DOS can open.
    const QString rts = s.state.rtsFile;
    // Only the file name is tested, not its folder; with no RTS file chosen there is no problem to
    // report.
    const QString rtsProblem =
        rts.isEmpty() ? QString() : platform::doslaunch::dosNameProblem(QFileInfo(rts).fileName());
    if (game && !rtsProblem.isEmpty()) {
        if (error)
            *error = QStringLiteral("The RTS file %1 cannot be opened by the game: its name %2. "
                                    "Rename the file and choose it again.")
                         .arg(rts, rtsProblem);
        return std::nullopt;
    }
    // An RTS file outside the game folder is named in DUKE3D.CFG on a drive of its own,
    // whichever launch wrote the name.
    if (game) {
        // The drive comes from the DUKE3D.CFG text, not from rtsFile, so a line kept from an
        // earlier launch still gets its folder mounted.
        const RtsDrive drive = rtsDriveFor(c.buffers.DukeCFGBuffer.text(), s.state.rtsDriveFolder);
        // An RTS file that will not be found does not stop the launch: the request goes on without
        // the extra drive, and the user is told at most once, when warnRts is set.
        if (!drive.folder.isEmpty())
            request.fixedDrives.append({QChar(platform::doslaunch::kRtsDrive), drive.folder});
        else if (warnRts && !drive.problem.isEmpty())
            s.prompts.warn(QStringLiteral("RTS File Not Found"), drive.problem);
    }
    // Both conditions are needed: commit data left over from a network game must not bring IPX
    // into another kind of launch.
    request.network =
        is(LaunchKind::DukeMatch) && isNetworkConnection(c.buffers.commitdatbuffer.text());
    return request;
}

} // namespace

bool LauncherReady(const LaunchServices& s, const QString& launcher, const QString& line,
                   QString* error) {
    // warnRts is false here, so a check followed by a start shows the RTS box once, not twice.
    // When no request comes back, error already holds the reason and the starter is not asked.
    const auto request = launchRequest(s, launcher, line, false, error);
    return request && s.starter.check(*request, error);
}

QString NetworkRole(const LaunchServices& s, const QString& launcher) {
    const core::CoreState& c = s.core;
    const bool dukeMatch =
        launcher.compare(PifLauncher(LaunchKind::DukeMatch, true), Qt::CaseInsensitive) == 0 ||
        launcher.compare(PifLauncher(LaunchKind::DukeMatch, false), Qt::CaseInsensitive) == 0;
    if (!dukeMatch || !isNetworkConnection(c.buffers.commitdatbuffer.text()))
        return {};
    const QString path = dosfs::resolve(dosfs::join(c.PifsPath, launcher));
    const std::optional<QByteArray> text = dosfs::readFile(path);
    // The parser's reason is not collected: an unreadable launcher file just gives an empty role
    // here.
    const auto settings =
        text ? platform::doslaunch::parseLauncher(*text, path, nullptr) : std::nullopt;
    if (!settings)
        return {};
    // The order of the tests matters: an empty host means no network role, the word Host in any
    // case means hosting, and any other text is taken as the machine to join. With "host" and port
    // 5000 the sentence says that this computer hosts on UDP port 5000.
    if (settings->ipxHost.isEmpty())
        return QStringLiteral("This computer neither hosts nor joins a network game: the IPX "
                              "line of the launcher file %1 is empty.")
            .arg(QFileInfo(path).fileName());
    if (settings->ipxHost.compare(QLatin1String("Host"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("This computer hosts the network game on UDP port %1; the other "
                              "players join it.")
            .arg(settings->ipxPort);
    return QStringLiteral("This computer joins the network game hosted by %1 on UDP port %2; "
                          "the host must have started first.")
        .arg(settings->ipxHost)
        .arg(settings->ipxPort);
}

bool StartLauncher(const LaunchServices& s, const QString& launcher, const QString& line,
                   QString* error) {
    const auto request = launchRequest(s, launcher, line, true, error);
    if (!request)
        return false;
    // The current folder belongs to the whole process and is not set back here, so relative paths
    // used later resolve against the game folder. It changes only once the request has been built;
    // a refused RTS name leaves it alone.
    QDir::setCurrent(dosfs::resolve(s.core.paths.Duke3DPath));
    return s.starter.start(*request, error);
}

} // namespace launch
