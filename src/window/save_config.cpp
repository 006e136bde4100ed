/*
 * Writes a byte buffer to a file through QSaveFile after checking the existing target, and turns
 * each resulting FileFault into its error dialog. WriteFileSafely is the only function here that
 * produces faults. ReportFileFault maps each fault to a message and hands CannotOpen to
 * ReportOpenFault. The remaining helpers show the confirmation and the not-a-configuration error
 * through the same DialogService.
 */
#include "window/save_config.h"

#include <QFileInfo>
#include <QSaveFile>

#include "files/open_sequence.h"
#include "platform/flush_to_disk.h"
#include "shell/dialog_service.h"
#include "shell/form_ok_message.h"

namespace zorvel::window {
namespace {

// A missing target is no fault, because QSaveFile creates it. An existing non-file, such as a
// folder of that name, gives CannotOpen. Otherwise both the file and its folder must be writable,
// since QSaveFile writes a temporary file in that folder and renames it over the target.
FileFault TargetFault(const QFileInfo& target) {
    if (!target.exists()) {
        return FileFault::None;
    }
    if (!target.isFile()) {
        return FileFault::CannotOpen;
    }
    const QFileInfo folder(target.absolutePath());
    return target.isWritable() && folder.isWritable() ? FileFault::None : FileFault::Protected;
}

}  // namespace

FileFault WriteFileSafely(const QString& path, const QByteArray& bytes, bool flush) {
    if (const FileFault fault = TargetFault(QFileInfo(path)); fault != FileFault::None) {
        return fault;
    }
    QSaveFile file(path);
    // Any of the three steps failing gives CannotCreate, and a short write counts as a failure.
    // Without commit the target is left as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return FileFault::CannotCreate;
    }
    // The flush runs only after commit, so a flush failure is reported after the new content has
    // already replaced the target.
    if (flush && !platform::FlushToDisk(path)) {
        return FileFault::CannotCreate;
    }
    return FileFault::None;
}

void ReportFileFault(DialogService& dialogs, FileFault fault) {
    switch (fault) {
        case FileFault::Protected:
            dialogs.AskError("Ошибка записи в файл - файл не может быть записан",
                             "Проверьте отсутствие запрета записи", true, false);
            break;
        case FileFault::CannotCreate:
            dialogs.AskError("Ошибка записи в файл - файл не может быть создан",
                             "Проверьте отсутствие запрета записи и наличие свободного места", true,
                             false);
            break;
        case FileFault::CannotOpen:
            ReportOpenFault(dialogs);
            break;
        case FileFault::None:
            break;
    }
}

void ConfirmSaved(DialogService& dialogs, const QString& what) {
    dialogs.AskOk("Операция выполнена", what, false, TFormOkMessage::kCaptionFinish,
                  TFormOkMessage::kAlignCentre);
}

void ReportOpenFault(DialogService& dialogs) {
    dialogs.AskError("Ошибка открытия файла", "Проверьте наличие файла", true, false);
}

QString NotConfigurationText() {
    return QString::fromUtf8(files::kNotConfigurationText);
}

void ReportNotConfiguration(DialogService& dialogs, const QString& path) {
    dialogs.AskError(NotConfigurationText() + " " + QFileInfo(path).fileName(),
                     "Проверьте источник файла", true, false);
}

}  // namespace zorvel::window
