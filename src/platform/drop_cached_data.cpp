#include "platform/drop_cached_data.h"

#include <QFile>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zorvel::platform {

#ifdef Q_OS_WIN

// Windows offers no request for one file; its reads may come from the cache.
bool DropCachedData(const QString&) {
    return true;
}

#else

bool DropCachedData(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool dropped = ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
    ::close(fd);
    return dropped;
}

#endif

}  // namespace zorvel::platform
