/*
 * Decides from the configuration text whether a folder must be mounted for the RTS file, and
 * returns either that folder, a message for the user, or neither.
 */
#include "launch/rts_drive.h"

#include "platform/dos_launch.h"
#include "platform/dosfs.h"
#include "setupfile/cfg_text.h"

namespace launch {

namespace dosfs = platform::dosfs;

RtsDrive rtsDriveFor(const QString& cfgText, const QString& rememberedFolder) {
    const QChar letter(platform::doslaunch::kRtsDrive);
    const auto name = setupfile::cfgTextValue(cfgText, u"RTSName =");
    const QString drive = letter + QStringLiteral(":\\");
    // A missing name or one on another drive needs no mount and is no problem, so both fields stay
    // empty.
    if (!name || !name->startsWith(drive, Qt::CaseInsensitive))
        return {};
    // Drops the three characters of the drive prefix: R:\SOUND.RTS becomes SOUND.RTS.
    const QString file = name->mid(drive.size());
    if (!rememberedFolder.isEmpty() && dosfs::exists(dosfs::join(rememberedFolder, file)))
        return {dosfs::resolve(rememberedFolder), {}};
    const QString why =
        rememberedFolder.isEmpty()
            ? QStringLiteral("the folder that drive %1: stands for is not known.").arg(letter)
            : QStringLiteral("%1 is not in %2.").arg(file, rememberedFolder);
    // Passing both texts to one arg() call keeps a "%1" inside a file name from being replaced.
    return {{},
            QStringLiteral("DUKE3D.CFG names the RTS file %1, but %2\rThe game starts without it. "
                           "Tick \"Load RTS\" and choose the RTS file to use it again.")
                .arg(*name, why)};
}

} // namespace launch
