#pragma once

#include "window/shell_kit.h"

#include <QByteArray>
#include <QString>

// Writing a configuration text to a file so that a failure never loses the file that was there:
// the text goes to a temporary file beside the target, which replaces the target only once the
// whole text is written.
namespace zorvel::shell {
class DialogService;
}  // namespace zorvel::shell

namespace zorvel::window {

enum class FileFault {
    None,
    Protected,     // the existing target may not be replaced (write-protected)
    CannotCreate,  // the file could not be created or written in full
    CannotOpen,    // the target is not a file that can be opened (a folder of that name)
};

// Writes bytes to path. With flush the data is forced out to the storage device before success
// is reported.
FileFault WriteFileSafely(const QString& path, const QByteArray& bytes, bool flush);

// Reports a fault with the error dialog ("Исправить" only); nothing for FileFault::None.
void ReportFileFault(DialogService& dialogs, FileFault fault);

// The confirmation of a file written: "Операция выполнена" over what was saved.
void ConfirmSaved(DialogService& dialogs, const QString& what);

// The text of a configuration file that cannot be read.
void ReportOpenFault(DialogService& dialogs);

// What the program says of a file that holds no configuration.
QString NotConfigurationText();

// That text in the error dialog, with the file's name.
void ReportNotConfiguration(DialogService& dialogs, const QString& path);

}  // namespace zorvel::window
