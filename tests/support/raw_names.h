#pragma once

#include <QByteArray>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace testsupport {

// Files and folders named by bytes that are not UTF-8, which Qt's own file functions cannot
// make.
// Removes what it names when it goes: the temporary folders' own clean-up cannot reach such names.
struct RemovedAtEnd {
    QByteArray path;
    ~RemovedAtEnd() {
        std::error_code code;
        std::filesystem::remove_all(std::filesystem::path(path.toStdString()), code);
    }
};

inline bool makeRawFolder(const QByteArray& path) {
    return ::mkdir(path.constData(), 0755) == 0;
}
inline bool writeRaw(const QByteArray& path, const QByteArray& data) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool ok = fd >= 0 && ::write(fd, data.constData(), size_t(data.size())) == data.size();
    if (fd >= 0)
        ::close(fd);
    return ok;
}
inline QByteArray readRaw(const QByteArray& path) {
    QByteArray data;
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0)
        return "(missing)";
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        data.append(buffer, n);
    ::close(fd);
    return data;
}

} // namespace testsupport
