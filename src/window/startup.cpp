/*
 * Builds the desktop program's process-wide objects in a fixed order. The settings store is opened
 * under the registry key of DeviceModel(0), and the settings are loaded from it after their
 * program and backup folders are filled in. The secrets from those settings are handed to the
 * core, each converted by ToCp1251. Qt's translations and the look are installed next, and the
 * main window comes last, so every window is built under the font and style already set.
 */
#include "window/startup.h"

#include <QApplication>
#include <QSettings>

#include "model/builtin_secrets.h"
#include "model/device_models.h"
#include "platform/settings_store.h"
#include "shell/dialog_fonts.h"
#include "shell/hint_controller.h"
#include "shell/qt_text.h"
#include "shell/qt_translations.h"
#include "shell/reg_device.h"
#include "window/backup/device_backups.h"
#include "window/edits/recovery_file.h"
#include "window/main_window.h"

namespace zorvel::window {

Configurator::Configurator() = default;
Configurator::~Configurator() = default;

void HandSecretsToCore(const T_RegDevice& settings) {
    std::vector<std::string> ds1961;
    for (const QString& secret : settings.Ds1961FactorySecrets) {
        ds1961.push_back(ToCp1251(secret));
    }
    // The core gets one aggregate of the channel key, the factory password and the DS1961 list, in
    // that order; the list is moved in, not copied.
    model::SetSecrets({ToCp1251(settings.DefaultChannelKey), ToCp1251(settings.FactoryPassword),
                       std::move(ds1961)});
}

void InstallLook() {
    InstallFontSubstitutes();
    // Widgets lay out their text in the application's font before they take their own: the
    // program's font spares the loading of another.
    QApplication::setFont(FormFont());
    // QApplication takes ownership of the style passed to setStyle.
    QApplication::setStyle(new ShellStyle);
}

std::unique_ptr<Configurator> StartConfigurator(const QStringList& arguments) {
    auto c = std::make_unique<Configurator>();
    c->store = platform::OpenSettingsStore(ToQString(model::DeviceModel(0).RegistryKey));
    c->settings = std::make_unique<T_RegDevice>(*c->store);
    c->settings->ProgramDir = platform::ProgramFolder();
    c->settings->BackupFolder = DefaultBackupFolder();
    // Load runs after both folders are set, so it finds them in place.
    c->settings->Load();
    // This runs after Load, so the core gets the secrets just read from the store, not the
    // settings' initial ones.
    HandSecretsToCore(*c->settings);

    InstallQtTranslations(*qApp);
    InstallLook();
    c->main = std::make_unique<TFormMain>(*c->settings, arguments);
    c->main->SetRecoveryFolder(DefaultRecoveryFolder());
    return c;
}

}  // namespace zorvel::window
