#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "window/save_config.h"
#include "window/shell_kit.h"

// The file work of writing to the device and of keeping its copies, in one small layer that
// tests replace with a stand-in (a device that changes a byte, a full disk).
namespace zorvel::window {

class FileLayer {
  public:
    virtual ~FileLayer() = default;

    // Whether a file (not a folder) is at path.
    virtual bool IsFile(const QString& path) const;
    // The whole file; nothing when it cannot be read.
    virtual std::optional<QByteArray> Read(const QString& path) const;
    // The file as the storage device holds it: what the system caches of it is dropped first,
    // where the system allows.
    std::optional<QByteArray> ReadBack(const QString& path) const;
    // As WriteFileSafely: a failure leaves the file that was there.
    virtual FileFault Write(const QString& path, const QByteArray& bytes, bool flush);
    // Makes the folder and those above it; whether it is there afterwards.
    virtual bool MakeFolder(const QString& path);
    // The names of the files, or of the folders, in a folder.
    virtual QStringList FileNames(const QString& folder) const;
    virtual QStringList FolderNames(const QString& folder) const;
    virtual bool Remove(const QString& path);
};

// The layer in use: the real file system unless a test put a stand-in in its place.
FileLayer& Files();

// Puts a stand-in in place for the guard's lifetime.
class ScopedFileLayer {
  public:
    explicit ScopedFileLayer(FileLayer& standIn);
    ~ScopedFileLayer();
    ScopedFileLayer(const ScopedFileLayer&) = delete;
    ScopedFileLayer& operator=(const ScopedFileLayer&) = delete;

  private:
    FileLayer* saved_;
};

}  // namespace zorvel::window
