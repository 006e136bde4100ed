#pragma once

#include <QDialog>

class QLabel;

namespace zorvel::shell {

class BitButton;

// The error dialog: an error text, a recommendation and up to three answers.
class TFormErrorMessage : public QDialog {
  public:
    // Results of the modal show.
    static constexpr int kAccept = 1;  // "Продолжить" or "Установить "по-умолчанию""
    static constexpr int kClosed = 2;  // the close box
    static constexpr int kFix = 4;     // "Исправить"

    explicit TFormErrorMessage(QWidget* parent);

    // Both texts; "Исправить" when showFix, "Продолжить" when showContinue, no default button.
    void SetMessages(const QString& error, const QString& recommendation, bool showFix,
                     bool showContinue);
    // Both texts; "Исправить", no "Продолжить", "Установить "по-умолчанию"" when showDefault.
    void SetErrorContinue(const QString& error, const QString& recommendation, bool showDefault);

    QString ErrorText() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

  private:
    QLabel* ST_Message_;
    QLabel* ST_Recomendation_;
    BitButton* B_Default_;
    BitButton* B_Continue_;
    BitButton* B_Cancel_;
};

}  // namespace zorvel::shell
