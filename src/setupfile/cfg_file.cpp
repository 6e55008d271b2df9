#include "setupfile/cfg_file.h"

#include "platform/dosfs.h"

namespace setupfile {

bool WriteDukeCfg(const core::TextBuffer& buffer, const QString& gameFolder, QString* error)
{
    return buffer.writeFile(platform::dosfs::join(gameFolder, kDukeCfgName), error);
}

} // namespace setupfile
