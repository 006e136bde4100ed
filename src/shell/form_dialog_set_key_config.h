#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zorvel::shell {

// The key dialog of encrypted configurations: asks for the key of a file. Its key field keeps the
// last key typed between loads.
class TFormDialogSetKeyConfig : public QDialog {
  public:
    explicit TFormDialogSetKeyConfig(QWidget* parent);

    // true: "Новый/текущий ключ:" shown, the error text hidden, the tall layout; false: the
    // label hidden, the error text shown, the short layout.
    void SetNewKeyLayout(bool newKey);

    QLineEdit& EditKEYConfig() { return *EditKEYConfig_; }
    QLabel& StaticTextErrorKey() { return *StaticTextErrorKey_; }
    QPushButton& BtnCancel() { return *BtnCancel_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* StaticTextNew_;
    QLabel* StaticTextErrorKey_;
    QLineEdit* EditKEYConfig_;
    QPushButton* BtnOK_;
    QPushButton* BtnCancel_;
};

}  // namespace zorvel::shell
