#pragma once

#include "window/shell_kit.h"

#include <QStringList>
#include <memory>

class QSettings;

namespace zorvel::shell {
class T_RegDevice;
}  // namespace zorvel::shell

namespace zorvel::window {

class TFormMain;

// The process-wide objects of the desktop program, in the order they are made.
struct Configurator {
    Configurator();
    ~Configurator();
    std::unique_ptr<QSettings> store;
    std::unique_ptr<T_RegDevice> settings;
    std::unique_ptr<TFormMain> main;
};

// Start-up once the application object exists: the program folder and the settings first (they
// set the current model and hand the family's secrets to the core), then the look of the program
// and the windows. arguments: the command line without the program itself.
std::unique_ptr<Configurator> StartConfigurator(const QStringList& arguments);

// The look of the program: the fonts that stand in for the Windows ones, the program's font for
// every window, and the program's style.
void InstallLook();

// Hands the secrets kept in the settings to the core.
void HandSecretsToCore(const T_RegDevice& settings);

}  // namespace zorvel::window
