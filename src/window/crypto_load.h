#pragma once

#include "window/shell_kit.h"

#include <QString>

// Opening an encrypted configuration with the key dialog.
namespace zorvel::shell {
class DialogService;
}  // namespace zorvel::shell

namespace zorvel::window {

enum class CryptoLoadResult {
    Loaded,   // the buffer holds the deciphered text
    Refused,  // the file is not a valid encrypted configuration; already reported
    GivenUp,  // the user closed the key dialog
};

// CryptoLoadFromFile: deciphers the file into the configuration text buffer, trying key first
// when it is not blank and otherwise asking for one with the key dialog, until a key works or the
// user gives up. key gives back the key that worked. With exitOnCancel the dialog's cancel button
// reads "Выход" (the caller ends the program on GivenUp), else "Закрыть". Only a loaded file
// switches the current model. Throws files::FileReadError and files::NotConfigurationError.
CryptoLoadResult CryptoLoadFromFile(DialogService& dialogs, const QString& path, QString& key,
                                    bool exitOnCancel);

}  // namespace zorvel::window
