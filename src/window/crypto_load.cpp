/*
 * Opens an encrypted configuration file by trying keys until one deciphers it. CryptoLoadFromFile
 * tries the key it is given when that is not blank, and otherwise, or after a key fails, runs the
 * key dialog through AskKey. AskKey keeps the dialog up until a non-blank key is applied or the
 * dialog is closed, and the result says whether the file loaded, was refused as malformed, or the
 * user gave up.
 */
#include "window/crypto_load.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "files/crypto_file.h"
#include "shell/dialog_service.h"
#include "shell/form_dialog_set_key_config.h"
#include "shell/qt_text.h"
#include "text/cp1251.h"
#include "window/file_path.h"

namespace zorvel::window {
namespace {

// The key is judged as the CP1251 text handed to the decipher step, so a key of spaces only counts
// as none.
bool Blank(const QString& key) {
    return text::Trim(ToCp1251(key)).empty();
}

// Shows the key dialog until a key that is not blank is applied; false when the user gives up.
bool AskKey(DialogService& dialogs, TFormDialogSetKeyConfig& dialog, QString& key,
            bool exitOnCancel) {
    for (;;) {
        // The wrong-key notice stays up while the field still holds the key that failed, and is
        // hidden once the field is empty.
        if (dialog.EditKEYConfig().text().isEmpty()) {
            dialog.StaticTextErrorKey().hide();
        }
        // The cancel caption is changed only for this showing and set back to "Отказаться" once
        // the dialog returns.
        dialog.BtnCancel().setText(exitOnCancel ? "Выход" : "Закрыть");
        const int answer = dialogs.Run(dialog, "Задайте ключ шифрования файла конфигурации");
        dialog.BtnCancel().setText("Отказаться");
        if (answer != QDialog::Accepted) {
            return false;
        }
        key = dialog.EditKEYConfig().text();
        if (!Blank(key)) {
            return true;
        }
    }
}

}  // namespace

CryptoLoadResult CryptoLoadFromFile(DialogService& dialogs, const QString& path, QString& key,
                                    bool exitOnCancel) {
    TFormDialogSetKeyConfig& dialog = dialogs.KeyConfig();
    dialog.SetNewKeyLayout(false);
    dialog.StaticTextErrorKey().hide();
    // A key handed in that is not blank is tried before any dialog appears; a blank one means
    // asking first.
    bool ask = Blank(key);
    for (;;) {
        if (ask && !AskKey(dialogs, dialog, key, exitOnCancel)) {
            return CryptoLoadResult::GivenUp;
        }
        const files::CryptoStatus status =
            files::LoadCryptoFileIntoBuffer(LocalPath(path), ToCp1251(key));
        switch (status) {
            case files::CryptoStatus::kOk:
                return CryptoLoadResult::Loaded;
            case files::CryptoStatus::kBadSize:
                dialogs.AskError("Ошибка размера файла конфигурации - файл не верный ",
                                 "Проверьте источник файла", true, false);
                return CryptoLoadResult::Refused;
            // A wrong key shows the notice and loops to ask again; an empty key loops without it.
            // Only a wrong size ends the loop with Refused.
            case files::CryptoStatus::kBadCheck:
                dialog.StaticTextErrorKey().show();
                break;
            case files::CryptoStatus::kEmptyKey:
                break;
        }
        // Every failed attempt asks next time, so the passed-in key is tried only once.
        ask = true;
    }
}

}  // namespace zorvel::window
