#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

class QLabel;
class QTreeWidget;

namespace zorvel::shell {

class BitButton;

// A question with two or three answers: a message, a second text, the rows of a table the
// question is about (what changed) and the answer buttons.
class TFormQuestion : public QDialog {
  public:
    // The answers, each a button tag of kQuestionButtonCaptions.
    static constexpr int kSave = 1;         // "Сохранить"
    static constexpr int kDontSave = 2;     // "Не сохранять"
    static constexpr int kRefuse = 3;       // "Отказаться"; also the close box and Escape
    static constexpr int kRestore = 4;      // "Восстановить"
    static constexpr int kDontRestore = 5;  // "Не восстанавливать"

    explicit TFormQuestion(QWidget* parent);

    // answers: the buttons from left to right; the first has the focus. No rows hide the table.
    void SetQuestion(const QString& message, const QString& details, const QStringList& headers,
                     const std::vector<QStringList>& rows, const std::vector<int>& answers);

    QString MessageText() const;
    const QTreeWidget& Rows() const { return *LV_Rows_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

  private:
    QLabel* ST_Message_;
    QLabel* ST_Details_;
    QTreeWidget* LV_Rows_;
    std::vector<BitButton*> buttons_;
};

}  // namespace zorvel::shell
