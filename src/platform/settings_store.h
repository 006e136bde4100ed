#pragma once

#include <QSettings>
#include <QString>
#include <memory>

// Where the program's settings are kept: the current user's registry on Windows (the general key
// and one subkey per model below it), the user's configuration folder elsewhere.
namespace zorvel::platform {

inline constexpr const char* kOrganisation = "Quorla";

// The settings store whose top level is the general key; baseKey is that key's path below the
// current user's hive ("Software\Quorla\").
std::unique_ptr<QSettings> OpenSettingsStore(const QString& baseKey);

// The folder of the running program, ending with a separator.
QString ProgramFolder();

}  // namespace zorvel::platform
