#pragma once

#include <QList>
#include <QString>

// The top-level folders a folder choice starts from. On Windows these are the drive roots A: to Z:
// with their drive types; elsewhere the file-system root, the home folder and the removable
// disks' mounts.
namespace zorvel::platform {

enum class DriveKind { Removable, Fixed, Remote, CdRom, Other };

struct DriveRoot {
    QString text;  // what the tree shows
    QString path;  // the folder, ending with "/"
    DriveKind kind;
};

// Read afresh on every call, so that a disk plugged in later appears.
QList<DriveRoot> DriveRoots();

}  // namespace zorvel::platform
