#pragma once

#include <QDialog>
#include <vector>

#include "window/backup/device_backups.h"
#include "window/shell_kit.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace zorvel::window {

// The copies of the devices' files, newest first: one is opened on the pages or compared with
// them.
class TFormBackups : public QDialog {
  public:
    static constexpr int kOpen = 1;
    static constexpr int kClose = 2;  // "Закрыть" or the close box
    static constexpr int kCompare = 3;

    explicit TFormBackups(QWidget* parent);

    // Fills the list with the copies in the folder and selects the newest.
    void FormShow(const QString& folder);
    // The selected copy; empty when none is selected.
    QString ChosenPath() const;

    QTreeWidget& List() { return *LV_Backups_; }

  private:
    void SelectionChanged();

    QLabel* L_BackupFolder_;
    QTreeWidget* LV_Backups_;
    QPushButton* B_OpenBackup_;
    QPushButton* B_CompareBackup_;
    std::vector<BackupEntry> entries_;
};

}  // namespace zorvel::window
