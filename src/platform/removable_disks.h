#pragma once

#include <QList>
#include <QString>
#include <optional>

// The removable disks a device's configuration can be written to. On Windows these are the drives
// whose type is removable; elsewhere the mounted file systems whose block device reports itself
// removable, and those mounted under the usual removable-media folders.
namespace zorvel::platform {

struct RemovableDisk {
    QString label;  // the drive letter, or a short name of the mount
    QString root;   // the folder the device's files are written to
};

// The removable disks now, in a stable order; the injected list while one is set.
QList<RemovableDisk> RemovableDisks();

// Whether the block device (a /dev path) reports itself removable in sysfs below sysfsRoot
// ("/sys" on a live system): the device itself or, for a partition, its disk.
bool BlockDeviceRemovable(const QString& sysfsRoot, const QString& device);

// Whether a mount folder lies under one of the usual removable-media folders.
bool UnderRemovableMediaFolder(const QString& mountRoot);

// Replaces the list of removable disks for the guard's lifetime (tests).
class ScopedRemovableDisks {
  public:
    explicit ScopedRemovableDisks(QList<RemovableDisk> disks);
    ~ScopedRemovableDisks();
    ScopedRemovableDisks(const ScopedRemovableDisks&) = delete;
    ScopedRemovableDisks& operator=(const ScopedRemovableDisks&) = delete;

  private:
    std::optional<QList<RemovableDisk>> saved_;
};

}  // namespace zorvel::platform
