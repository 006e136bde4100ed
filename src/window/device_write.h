#pragma once

#include <QByteArray>
#include <QDialog>
#include <QList>

#include "platform/removable_disks.h"
#include "window/save_config.h"
#include "window/shell_kit.h"

class QListWidget;

// Writing the configuration to the device: choosing its disk and putting "config.ini" and the
// clock marker into the disk's root folder.
namespace zorvel::shell {
class BitButton;
}  // namespace zorvel::shell

namespace zorvel::window {

// The disk choice: one line per removable disk.
class TFormLogicalDisks : public QDialog {
  public:
    static constexpr int kChoose = 1;  // "Выбрать"
    static constexpr int kRefuse = 2;  // "Отказаться" or the close box

    explicit TFormLogicalDisks(QWidget* parent);

    // Fills the list with the removable disks and selects the first; "Выбрать" works only when
    // there is one. Run before each showing.
    void FormShow();
    // The root folder of the selected disk; empty when none is selected.
    QString ChosenRoot() const;

    QListWidget& ListBoxDisks() { return *ListBoxDisks_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

  private:
    void BtnCancelClick();

    QListWidget* ListBoxDisks_;
    BitButton* BtnOK_;
    BitButton* BtnCancel_;
    QList<platform::RemovableDisk> disks_;
};

// The device's configuration in the root of its disk.
inline constexpr char kDeviceConfigName[] = "config.ini";

// The marker file a device expects beside its configuration: exactly these 21 bytes.
inline constexpr char kClockFileText[] = "DEVOR KVRT clock file";

// Writes "config.ini" with the text and then "clock.txt" into root, and flushes both to the
// device. A failure of the clock file is not a fault.
FileFault WriteDeviceFiles(const QString& root, const QByteArray& configText);

}  // namespace zorvel::window
