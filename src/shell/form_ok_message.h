#pragma once

#include <QDialog>

class QLabel;

namespace zorvel::shell {

class BitButton;

// The information dialog: a message, a second text and one or two answers.
class TFormOkMessage : public QDialog {
  public:
    static constexpr int kMain = 1;    // the main button
    static constexpr int kRefuse = 2;  // "Отказаться" or the close box

    // Captions of the main button.
    static constexpr int kCaptionRefuse = 1;    // "Отказаться"
    static constexpr int kCaptionFinish = 2;    // "Завершить"
    static constexpr int kCaptionContinue = 3;  // "Продолжить"

    // Alignment of the second text.
    static constexpr int kAlignLeft = 0;
    static constexpr int kAlignRight = 1;
    static constexpr int kAlignCentre = 2;

    explicit TFormOkMessage(QWidget* parent);

    // captionNumber 1..3 chooses the main button's caption and image; other values keep the last.
    void SetMessages(const QString& message, const QString& recommendation, bool twoButtons,
                     int captionNumber, int alignment);

    QString MessageText() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

  private:
    void PlaceButtons();

    QLabel* StaticTextMessage_;
    QLabel* StaticTextRecomendation_;
    BitButton* BitBtnContinue_;
    BitButton* BitBtnCancel_;
};

}  // namespace zorvel::shell
