#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "files/device_backup.h"
#include "window/backup/device_backups.h"
#include "window/save_config.h"
#include "window/shell_kit.h"

// Writing to the device so that nothing is lost: a copy of the file that was there first, and the
// written file read back and compared afterwards.
namespace zorvel::shell {
class DialogService;
}  // namespace zorvel::shell

namespace zorvel::window {

struct DeviceWriteReport {
    enum class Outcome {
        Written,
        DeviceUnreadable,  // no copy could be made; nothing written
        BackupFailed,      // likewise
        WriteFailed,       // fault says why; the device keeps its file
        ReadBackFailed,
        ReadBackDiffers,  // difference says where
    };
    Outcome outcome = Outcome::Written;
    FileFault fault = FileFault::None;
    QString backup;  // the copy of the file that was there; empty when there was none
    std::optional<files::ReadBackDifference> difference;
};

// Copies the device's "config.ini" into place, writes the text and the clock marker into root,
// and reads the text back.
DeviceWriteReport WriteToDevice(const QString& root, const QByteArray& text,
                                const BackupPlace& place);

// The error of a failed write in the error dialog, or the success of a write.
void ReportDeviceWrite(DialogService& dialogs, const DeviceWriteReport& report,
                       const BackupPlace& place);

}  // namespace zorvel::window
