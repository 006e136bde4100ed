/*
 * Builds the list of top-level folders for a folder choice, reading the system's state on each
 * call. On Windows it walks the logical-drive mask and classifies each present drive. Elsewhere it
 * starts with the file-system root, adds the home folder, then adds each disk that RemovableDisks
 * reports.
 */
#include "platform/drive_roots.h"

#include <QDir>

#include "platform/removable_disks.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zorvel::platform {

#ifdef Q_OS_WIN

QList<DriveRoot> DriveRoots() {
    QList<DriveRoot> roots;
    const DWORD drives = GetLogicalDrives();
    for (int bit = 0; bit < 26; ++bit) {
        // Bit 0 is drive A:, bit 2 is C:, and so on; a clear bit means the letter has no drive.
        if ((drives & (DWORD{1} << bit)) == 0) {
            continue;
        }
        const QString letter = QString(QChar('A' + bit)) + ':';
        const std::wstring root = (letter + "\\").toStdWString();
        DriveKind kind = DriveKind::Other;
        switch (GetDriveTypeW(root.c_str())) {
            case DRIVE_NO_ROOT_DIR:
                // This continue goes to the next bit of the for loop, so a letter without a root
                // folder is left out.
                continue;
            case DRIVE_REMOVABLE:
                kind = DriveKind::Removable;
                break;
            case DRIVE_FIXED:
                kind = DriveKind::Fixed;
                break;
            case DRIVE_REMOTE:
                kind = DriveKind::Remote;
                break;
            case DRIVE_CDROM:
                kind = DriveKind::CdRom;
                break;
            default:
                break;
        }
        roots.append({letter, letter + "/", kind});
    }
    return roots;
}

#else

QList<DriveRoot> DriveRoots() {
    QList<DriveRoot> roots{{"/", "/", DriveKind::Fixed}};
    const QString home = QDir::homePath();
    // A home of "/" would repeat the root entry.
    if (home != "/") {
        roots.append({home, home + '/', DriveKind::Fixed});
    }
    for (const RemovableDisk& disk : RemovableDisks()) {
        roots.append({disk.root, disk.root, DriveKind::Removable});
    }
    return roots;
}

#endif

}  // namespace zorvel::platform
