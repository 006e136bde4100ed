/*
 * Finds the removable disks, or returns the list injected by the innermost live
 * ScopedRemovableDisks. On Windows a drive counts when its type is removable. Elsewhere a mounted,
 * ready, non-root volume counts when it is mounted under a removable-media folder or its block
 * device reads "1" in sysfs. Each guard saves the injected list it replaces and restores it when
 * destroyed, so guards must end in reverse order of creation.
 */
#include "platform/removable_disks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zorvel::platform {
namespace {

std::optional<QList<RemovableDisk>>& InjectedDisks() {
    static std::optional<QList<RemovableDisk>> disks;
    return disks;
}

bool ReadsOne(const QString& path) {
    QFile file(path);
    // trimmed drops the newline a sysfs file ends with, so "1\n" matches.
    return file.open(QIODevice::ReadOnly) && file.readAll().trimmed() == "1";
}

#ifdef Q_OS_WIN

// Drives A: to Z: whose type is removable.
QList<RemovableDisk> SystemRemovableDisks() {
    QList<RemovableDisk> disks;
    const DWORD drives = GetLogicalDrives();
    for (int bit = 0; bit < 26; ++bit) {
        if ((drives & (DWORD{1} << bit)) == 0) {
            continue;
        }
        const QString letter(QChar('A' + bit));
        const std::wstring root = (letter + ":\\").toStdWString();
        if (GetDriveTypeW(root.c_str()) == DRIVE_REMOVABLE) {
            disks.append({letter, letter + ":\\"});
        }
    }
    return disks;
}

#else

QList<RemovableDisk> SystemRemovableDisks() {
    QList<RemovableDisk> disks;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || volume.isRoot()) {
            continue;
        }
        const QString root = volume.rootPath();
        const QString device = QString::fromLocal8Bit(volume.device());
        if (!UnderRemovableMediaFolder(root) && !BlockDeviceRemovable("/sys", device)) {
            continue;
        }
        const QString name = QDir(root).dirName();
        // The label is the mount's last folder name, e.g. "STICK" for /media/user/STICK, or the
        // root when that name is empty. The root is given a trailing slash.
        disks.append({name.isEmpty() ? root : name, root.endsWith('/') ? root : root + '/'});
    }
    return disks;
}

#endif

}  // namespace

bool BlockDeviceRemovable(const QString& sysfsRoot, const QString& device) {
    if (!device.startsWith("/dev/")) {
        return false;
    }
    // For example, /dev/sdb1 becomes /sys/class/block/sdb1, whose canonical path is the
    // partition's own folder.
    const QString entry = sysfsRoot + "/class/block/" + QFileInfo(device).fileName();
    const QString target = QFileInfo(entry).canonicalFilePath();
    if (target.isEmpty()) {
        return false;
    }
    // A partition's own folder has no "removable"; its disk's folder, one level up, has.
    return ReadsOne(target + "/removable") || ReadsOne(QFileInfo(target).path() + "/removable");
}

bool UnderRemovableMediaFolder(const QString& mountRoot) {
    for (const char* folder : {"/media/", "/run/media/"}) {
        // The length test refuses the bare folder itself: "/media/" fails, "/media/x" passes.
        if (mountRoot.startsWith(folder) && mountRoot.size() > qsizetype(qstrlen(folder))) {
            return true;
        }
    }
    return false;
}

QList<RemovableDisk> RemovableDisks() {
    if (InjectedDisks()) {
        return *InjectedDisks();
    }
    return SystemRemovableDisks();
}

// saved_ takes the previous injected list, or its absence, before it is replaced.
ScopedRemovableDisks::ScopedRemovableDisks(QList<RemovableDisk> disks) : saved_(InjectedDisks()) {
    InjectedDisks() = std::move(disks);
}

ScopedRemovableDisks::~ScopedRemovableDisks() {
    InjectedDisks() = saved_;
}

}  // namespace zorvel::platform
