/*
 * Pushes a file's data and then the folder entry naming it to the storage device. FlushToDisk
 * resolves both to absolute paths and succeeds only when both steps do. On Windows the file is
 * opened for writing and its buffers flushed, and the folder step always succeeds. Elsewhere each
 * path is opened read-only and fsync'd.
 */
#include "platform/flush_to_disk.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zorvel::platform {
namespace {

#ifdef Q_OS_WIN

bool FlushPath(const QString& path, bool) {
    const std::wstring name = path.toStdWString();
    HANDLE handle = CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool flushed = FlushFileBuffers(handle) != 0;
    CloseHandle(handle);
    return flushed;
}

// Windows keeps folder entries with the file system's own journal; flushing the file suffices.
bool FlushFolder(const QString&) {
    return true;
}

#else

bool FlushPath(const QString& path, bool folder) {
    const QByteArray name = QFile::encodeName(path);
    // With O_DIRECTORY, open fails when the folder path is not a folder.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0) {
        return false;
    }
    const bool flushed = ::fsync(fd) == 0;
    ::close(fd);
    return flushed;
}

bool FlushFolder(const QString& folder) {
    return FlushPath(folder, true);
}

#endif

}  // namespace

bool FlushToDisk(const QString& path) {
    const QFileInfo file(path);
    // The && stops early, so the folder is not flushed when the file's flush fails.
    return FlushPath(file.absoluteFilePath(), false) && FlushFolder(file.absolutePath());
}

}  // namespace zorvel::platform
