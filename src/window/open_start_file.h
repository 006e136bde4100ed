#pragma once

#include "window/shell_kit.h"

#include <QDir>
#include <QString>
#include <QStringList>

// Which configuration the program opens when it starts.
namespace zorvel::window {

enum class StartFileKind {
    None,       // no start file: the defaults of the current model
    Plain,      // a configuration text
    Encrypted,  // an encrypted configuration (".cry")
};

struct StartFile {
    StartFileKind kind = StartFileKind::None;
    QString path;  // empty for None
};

// The file named on the command line (after "-debug" in debug mode), else "config.ini" of the
// current folder when it exists, else its "config.cry"; a file that does not exist gives None.
// arguments: the command line without the program itself.
StartFile FindStartFile(const QStringList& arguments, bool debugMode, const QDir& currentFolder);

// Whether the path names an encrypted configuration by its extension.
bool IsEncryptedFileName(const QString& path);

}  // namespace zorvel::window
