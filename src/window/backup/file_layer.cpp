/*
 * Gives the backup code one place for file access. Files() returns the layer in use: the
 * process-wide real layer, or another layer installed by a ScopedFileLayer for as long as that
 * object lives. Each ScopedFileLayer saves the previous pointer and puts it back when it ends, so
 * scopes nest and must end in reverse order.
 */
#include "window/backup/file_layer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/drop_cached_data.h"

namespace zorvel::window {
namespace {

FileLayer& RealFiles() {
    static FileLayer real;
    return real;
}

FileLayer* inUse = nullptr;

QStringList Entries(const QString& folder, QDir::Filters kind) {
    // Hidden entries are included, the . and .. entries are left out, and the names come sorted.
    return QDir(folder).entryList(kind | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

}  // namespace

bool FileLayer::IsFile(const QString& path) const {
    return QFileInfo(path).isFile();
}

std::optional<QByteArray> FileLayer::Read(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // An empty file gives an empty array, not nullopt; only a failed open or a read error gives
    // nullopt.
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<QByteArray> FileLayer::ReadBack(const QString& path) const {
    // A failed request leaves the cache; the read below still tells a file that is gone.
    platform::DropCachedData(path);
    return Read(path);
}

FileFault FileLayer::Write(const QString& path, const QByteArray& bytes, bool flush) {
    return WriteFileSafely(path, bytes, flush);
}

bool FileLayer::MakeFolder(const QString& path) {
    // mkpath also succeeds when the folder already exists, and the isDir check confirms that a
    // folder is there.
    return QDir().mkpath(path) && QFileInfo(path).isDir();
}

QStringList FileLayer::FileNames(const QString& folder) const {
    return Entries(folder, QDir::Files);
}

QStringList FileLayer::FolderNames(const QString& folder) const {
    return Entries(folder, QDir::Dirs);
}

bool FileLayer::Remove(const QString& path) {
    return QFile::remove(path);
}

FileLayer& Files() {
    return inUse != nullptr ? *inUse : RealFiles();
}

ScopedFileLayer::ScopedFileLayer(FileLayer& standIn) : saved_(inUse) {
    inUse = &standIn;
}

ScopedFileLayer::~ScopedFileLayer() {
    inUse = saved_;
}

}  // namespace zorvel::window
