/*
 * Makes and lists backup copies of a device file, doing all file access through Files() so that
 * another FileLayer can take its place. BackUpDeviceFile reads the file, names a per-device folder
 * after the identifier found in the text, writes a copy named by the time, then prunes that
 * folder. ListBackups walks the same layout, one folder per device, parses each file name and
 * reads each copy for its model and alias. Naming, parsing and the choice of what to prune are
 * left to the files:: functions.
 */
#include "window/backup/device_backups.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>

#include "platform/settings_store.h"
#include "shell/qt_text.h"
#include "window/backup/backup_texts.h"
#include "window/backup/file_layer.h"

namespace zorvel::window {
namespace {

// Takes the date and time as they stand in the given QDateTime, to the second.
files::BackupStamp StampOf(const QDateTime& time) {
    const QDate d = time.date();
    const QTime t = time.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

std::vector<std::string> Utf8Names(const QStringList& names) {
    std::vector<std::string> result;
    for (const QString& name : names) {
        result.push_back(name.toStdString());
    }
    return result;
}

// Oldest copies beyond the keep count; a copy that cannot be removed stays until the next write.
void Prune(const QString& folder, int keep) {
    const QDir dir(folder);
    for (const std::string& name : files::BackupsToRemove(
             Utf8Names(Files().FileNames(folder)), static_cast<std::size_t>(std::max(keep, 1)))) {
        Files().Remove(dir.filePath(QString::fromStdString(name)));
    }
}

}  // namespace

QString DefaultBackupFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QString(platform::kOrganisation) + '/' + backup_texts::kDefaultFolderName);
}

DeviceBackup BackUpDeviceFile(const QString& deviceFile, const BackupPlace& place,
                              const QDateTime& now) {
    // When there is no file, the default result, NothingThere with no path, is returned.
    if (!Files().IsFile(deviceFile)) {
        return {};
    }
    const std::optional<QByteArray> bytes = Files().Read(deviceFile);
    if (!bytes) {
        return {DeviceBackup::Result::DeviceUnreadable, {}};
    }
    const files::BackupSummary summary = files::SummarizeConfigText(bytes->toStdString());
    const QString device = QString::fromStdString(
        files::BackupFolderName(summary.identifier, backup_texts::kNoIdentifierFolder));
    const QString folder = QDir(place.folder).filePath(device);
    // An empty folder setting is refused, because QDir would otherwise resolve the path against
    // the current directory.
    if (place.folder.isEmpty() || !Files().MakeFolder(folder)) {
        return {DeviceBackup::Result::CannotWrite, {}};
    }
    const QString name = QString::fromStdString(
        files::NewBackupFileName(StampOf(now), Utf8Names(Files().FileNames(folder))));
    const QString path = QDir(folder).filePath(name);
    if (Files().Write(path, *bytes, true) != FileFault::None) {
        return {DeviceBackup::Result::CannotWrite, {}};
    }
    // Pruning runs only after the copy was written, so a failed write never removes an older copy.
    Prune(folder, place.keep);
    return {DeviceBackup::Result::Made, path};
}

std::vector<BackupEntry> ListBackups(const QString& folder) {
    std::vector<BackupEntry> entries;
    const QDir root(folder);
    for (const QString& device : Files().FolderNames(folder)) {
        const QDir dir(root.filePath(device));
        for (const QString& name : Files().FileNames(dir.path())) {
            const std::optional<files::BackupName> parsed =
                files::ParseBackupFileName(name.toStdString());
            if (!parsed) {
                continue;
            }
            // A copy that cannot be read is still listed, with kCurrentOrNoModel and an empty
            // alias.
            BackupEntry entry{dir.filePath(name), *parsed, device, model::kCurrentOrNoModel, {}};
            if (const std::optional<QByteArray> bytes = Files().Read(entry.path)) {
                const files::BackupSummary summary =
                    files::SummarizeConfigText(bytes->toStdString());
                entry.model = summary.model;
                entry.alias = ToQString(summary.alias);
            }
            entries.push_back(std::move(entry));
        }
    }
    // Sorts newest first by name. Copies with equal names sort by device folder, so folder A comes
    // before folder B.
    std::sort(entries.begin(), entries.end(), [](const BackupEntry& a, const BackupEntry& b) {
        return b.name != a.name ? b.name < a.name : a.device < b.device;
    });
    return entries;
}

}  // namespace zorvel::window
