#pragma once

#include "window/shell_kit.h"

#include <QFile>
#include <QString>
#include <string>

namespace zorvel::window {

// A path as the core's file routines take it: in the file system's own encoding, not CP1251.
inline std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace zorvel::window
