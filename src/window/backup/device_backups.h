#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

#include "files/device_backup.h"
#include "window/shell_kit.h"

// Copies of a device's "config.ini", kept in one folder per device before the file is replaced.
namespace zorvel::window {

// Where copies go and how many of each device stay.
struct BackupPlace {
    QString folder;
    int keep = 20;
};

// The folder the copies go to unless the settings name another: in the user's data folder.
QString DefaultBackupFolder();

struct DeviceBackup {
    enum class Result {
        NothingThere,  // no file to keep
        Made,          // path names the copy
        DeviceUnreadable,
        CannotWrite,  // the folder or the copy could not be written
    };
    Result result = Result::NothingThere;
    QString path;
};

// Copies the file at deviceFile, when there is one, into the device's folder of place, named by
// now, and removes the device's oldest copies beyond the keep count.
DeviceBackup BackUpDeviceFile(const QString& deviceFile, const BackupPlace& place,
                              const QDateTime& now);

// One copy as the list of copies shows it.
struct BackupEntry {
    QString path;
    files::BackupName name;  // when it was made
    QString device;          // the folder: identifier, or the text for none
    model::ModelNumber model = model::kCurrentOrNoModel;
    QString alias;
};

// Every copy of every device in the folder, newest first.
std::vector<BackupEntry> ListBackups(const QString& folder);

}  // namespace zorvel::window
