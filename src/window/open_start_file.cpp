/*
 * Chooses the configuration opened at start, which is either the path given on the command line or
 * a default name in the current folder, resolved against that folder and classed by its extension.
 */
#include "window/open_start_file.h"

#include <QFileInfo>

namespace zorvel::window {

bool IsEncryptedFileName(const QString& path) {
    return QFileInfo(path).suffix().toLower() == "cry";
}

StartFile FindStartFile(const QStringList& arguments, bool debugMode, const QDir& currentFolder) {
    // value() returns an empty string past the end of the list, so a missing argument falls
    // through to the default names.
    const qsizetype position = debugMode ? 1 : 0;
    QString path = arguments.value(position);
    if (path.isEmpty()) {
        const QString plain = currentFolder.filePath("config.ini");
        path = QFileInfo::exists(plain) ? plain : currentFolder.filePath("config.cry");
    }
    const QFileInfo file(currentFolder, path);
    if (!file.isFile()) {
        return {};
    }
    return {IsEncryptedFileName(path) ? StartFileKind::Encrypted : StartFileKind::Plain,
            file.absoluteFilePath()};
}

}  // namespace zorvel::window
