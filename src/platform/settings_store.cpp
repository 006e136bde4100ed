/*
 * Opens the settings store. On Windows it is a registry key below the current user's hive.
 * Elsewhere it is a user-scope INI file, and baseKey is ignored.
 */
#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QDir>

namespace zorvel::platform {

std::unique_ptr<QSettings> OpenSettingsStore(const QString& baseKey) {
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>("HKEY_CURRENT_USER\\" + baseKey, QSettings::NativeFormat);
#else
    Q_UNUSED(baseKey);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, kOrganisation,
                                       "zorvel-configurator");
#endif
}

QString ProgramFolder() {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/");
}

}  // namespace zorvel::platform
