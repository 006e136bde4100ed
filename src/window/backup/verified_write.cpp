/*
 * Writes the configuration to the device's disk with a guard on each side. WriteToDevice first has
 * BackUpDeviceFile copy the device's current config.ini into the backup place, and writes only
 * when that copy was made or there was nothing to copy. It then reads the file back from the
 * device and compares it with the text. The result goes into a DeviceWriteReport whose outcome
 * names the first step that failed, and ReportDeviceWrite turns that report into one dialog, built
 * from the helpers for the backup line and the first differing line.
 */
#include "window/backup/verified_write.h"

#include <QDateTime>
#include <QDir>

#include "shell/dialog_service.h"
#include "shell/form_ok_message.h"
#include "shell/qt_text.h"
#include "window/backup/backup_texts.h"
#include "window/backup/file_layer.h"
#include "window/device_write.h"

namespace zorvel::window {
namespace {

using Outcome = DeviceWriteReport::Outcome;

// A line of the file as the dialog can show it: shortened, with the bytes that are no text shown
// by their codes.
QString ShownLine(const std::string& cp1251) {
    // Example: a tab in the line shows as "<9>". The cut to 60 characters comes after this
    // widening, so a code near the end may be cut through.
    constexpr int kShownLength = 60;
    QString shown;
    for (const QChar c : ToQString(cp1251)) {
        shown += c.isPrint() ? QString(c) : QString("<%1>").arg(c.unicode());
    }
    return shown.size() > kShownLength ? shown.left(kShownLength) + "..." : shown;
}

// An empty path stands for no copy, which the report carries when there was no file to copy.
QString BackupLine(const QString& backup) {
    return backup.isEmpty()
               ? QString(backup_texts::kNoBackup)
               : QString(backup_texts::kBackupKept).arg(QDir::toNativeSeparators(backup));
}

// offset counts from 0 within the line, so it is shown plus one: a difference at the first byte
// reads as column 1. The size line is added only when the written and read texts differ in length.
QString DifferenceText(const files::ReadBackDifference& d) {
    QString text = QString(backup_texts::kDifferenceAt)
                       .arg(d.line)
                       .arg(d.offset + 1)
                       .arg(ShownLine(d.written), ShownLine(d.read));
    if (d.writtenSize != d.readSize) {
        text += '\n' + QString(backup_texts::kSizes).arg(d.writtenSize).arg(d.readSize);
    }
    return text;
}

}  // namespace

DeviceWriteReport WriteToDevice(const QString& root, const QByteArray& text,
                                const BackupPlace& place) {
    // The same path is backed up, written through WriteDeviceFiles and read back, so all three
    // steps concern the config.ini in root.
    const QString configPath = QDir(root).filePath(kDeviceConfigName);
    const DeviceBackup backup = BackUpDeviceFile(configPath, place, QDateTime::currentDateTime());
    DeviceWriteReport report{Outcome::Written, FileFault::None, backup.path, std::nullopt};
    // Nothing is written unless the copy step made a copy or found no file; on either failure the
    // device keeps its file untouched.
    switch (backup.result) {
        case DeviceBackup::Result::DeviceUnreadable:
            report.outcome = Outcome::DeviceUnreadable;
            return report;
        case DeviceBackup::Result::CannotWrite:
            report.outcome = Outcome::BackupFailed;
            return report;
        case DeviceBackup::Result::NothingThere:
        case DeviceBackup::Result::Made:
            break;
    }
    report.fault = WriteDeviceFiles(root, text);
    if (report.fault != FileFault::None) {
        report.outcome = Outcome::WriteFailed;
        return report;
    }
    // ReadBack drops the system's cached copy where it can, so the comparison sees the bytes the
    // device holds rather than those just written into memory.
    const std::optional<QByteArray> readBack = Files().ReadBack(configPath);
    if (!readBack) {
        report.outcome = Outcome::ReadBackFailed;
        return report;
    }
    // With no difference the outcome stays the Written set at the start; otherwise difference
    // keeps where the texts part, which the ReadBackDiffers dialog shows.
    report.difference = files::FirstDifference(text.toStdString(), readBack->toStdString());
    if (report.difference) {
        report.outcome = Outcome::ReadBackDiffers;
    }
    return report;
}

void ReportDeviceWrite(DialogService& dialogs, const DeviceWriteReport& report,
                       const BackupPlace& place) {
    using namespace backup_texts;
    // Each outcome gives one dialog. The two read-back cases name the backup copy, so the user can
    // find the earlier file, and ask for the write to be repeated.
    switch (report.outcome) {
        case Outcome::Written:
            dialogs.AskOk("Операция выполнена успешно\nФайлы записаны в устройство",
                          "Для применения настроек необходимо:\n"
                          "- на компьютере выполнить «безопасное извлечение устройства»\n"
                          "- отключить кабель USB\n"
                          "- выключить и снова включить питание прибора",
                          false, TFormOkMessage::kCaptionFinish, TFormOkMessage::kAlignLeft);
            break;
        case Outcome::DeviceUnreadable:
            dialogs.AskError(kDeviceUnreadable, kDeviceUnreadableHelp, true, false);
            break;
        case Outcome::BackupFailed:
            dialogs.AskError(kBackupFailed,
                             QString(kBackupFailedHelp).arg(QDir::toNativeSeparators(place.folder)),
                             true, false);
            break;
        case Outcome::WriteFailed:
            ReportFileFault(dialogs, report.fault);
            break;
        case Outcome::ReadBackFailed:
            dialogs.AskError(kReadBackFailed, BackupLine(report.backup) + '\n' + kWriteAgain, true,
                             false);
            break;
        case Outcome::ReadBackDiffers:
            dialogs.AskError(kReadBackDiffers,
                             DifferenceText(*report.difference) + '\n' + BackupLine(report.backup) +
                                 '\n' + kWriteAgain,
                             true, false);
            break;
    }
}

}  // namespace zorvel::window
