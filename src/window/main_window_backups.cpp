/*
 * Shows the backup list, built on first use, on the backup folder, then opens the chosen file once
 * edits may be dropped, or compares it with the shown configuration, as the returned button says.
 */
#include "shell/reg_device.h"
#include "window/backup/backup_list_dialog.h"
#include "window/main_window.h"

namespace zorvel::window {

TFormBackups& TFormMain::Backups() {
    if (Backups_ == nullptr) {
        Backups_ = new TFormBackups(this);
    }
    return *Backups_;
}

void TFormMain::mnu_BackupsClick() {
    Backups().FormShow(settings_.BackupFolder);
    const int answer = dialogs_->Run(Backups(), Backups().windowTitle());
    const QString path = Backups().ChosenPath();
    if (path.isEmpty()) {
        return;
    }
    if (answer == TFormBackups::kOpen) {
        if (MayDropEdits()) {
            OpenFile(path);
        }
    } else if (answer == TFormBackups::kCompare) {
        CompareWithFile(path);
    }
}

}  // namespace zorvel::window
