/*
 * Asks a question with several answers. It shows a message, a second text, an optional read-only
 * table of rows, and one button for each answer. SetQuestion must run before the dialog is shown.
 * It stacks the labels and the table from the top, replaces the answer buttons and fixes the
 * dialog height to what was stacked. Each button ends the modal show with its own answer tag as
 * the result. The close box ends it with kRefuse. showEvent paints the button faces and gives the
 * first button the focus.
 */
#include "shell/form_question.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include "shell/button_captions.h"
#include "shell/button_face.h"
#include "shell/dialog_fonts.h"

namespace zorvel::shell {
namespace {

constexpr int kClientWidth = 781;
constexpr int kMargin = 10;
constexpr int kMessageHeight = 60;
constexpr int kDetailsHeight = 70;
constexpr int kRowsHeight = 240;
constexpr int kGap = 8;
constexpr QSize kButtonSize{210, 45};

}  // namespace

TFormQuestion::TFormQuestion(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ST_Message_(new QLabel(this)),
      ST_Details_(new QLabel(this)),
      LV_Rows_(new QTreeWidget(this)) {
    setObjectName("TFormQuestion");
    SetBackground(*this, kLime);
    ST_Message_->setObjectName("ST_Question_Message");
    ST_Message_->setFont(PixelFont("Arial", 24, kBold | kItalic));
    ST_Message_->setWordWrap(true);
    ST_Message_->setAlignment(Qt::AlignCenter);
    ST_Details_->setObjectName("ST_Question_Details");
    ST_Details_->setFont(PixelFont("Arial", 16, kBold | kItalic));
    SetTextColour(*ST_Details_, kMaroon);
    ST_Details_->setWordWrap(true);
    ST_Details_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LV_Rows_->setObjectName("LV_Question_Rows");
    LV_Rows_->setRootIsDecorated(false);
    LV_Rows_->setAlternatingRowColors(true);
    LV_Rows_->setUniformRowHeights(true);
    LV_Rows_->setSelectionMode(QAbstractItemView::NoSelection);
    // The table only displays rows: it takes no selection or focus, so keys keep reaching the
    // answer buttons.
    LV_Rows_->setFocusPolicy(Qt::NoFocus);
}

void TFormQuestion::SetQuestion(const QString& message, const QString& details,
                                const QStringList& headers, const std::vector<QStringList>& rows,
                                const std::vector<int>& answers) {
    ST_Message_->setText(message);
    ST_Details_->setText(details);
    LV_Rows_->clear();
    LV_Rows_->setHeaderLabels(headers);
    for (const QStringList& row : rows) {
        auto* item = new QTreeWidgetItem(LV_Rows_, row);
        // Each cell's tooltip is its own text, so a cell cut short by its column width can still
        // be read in full.
        for (int c = 0; c < item->columnCount(); ++c) {
            item->setToolTip(c, item->text(c));
        }
    }
    for (int c = 0; c < headers.size(); ++c) {
        LV_Rows_->resizeColumnToContents(c);
    }
    LV_Rows_->setVisible(!rows.empty());

    // Example with rows: the message takes 10..70, the details 78..148, the table 156..396 and the
    // buttons start at 404, giving a height of 404 + 45 + 10 = 459. Without rows the buttons start
    // at 156 and the height is 211.
    int top = kMargin;
    ST_Message_->setGeometry(kMargin, top, kClientWidth - 2 * kMargin, kMessageHeight);
    top += kMessageHeight + kGap;
    ST_Details_->setGeometry(kMargin, top, kClientWidth - 2 * kMargin, kDetailsHeight);
    top += kDetailsHeight + kGap;
    if (!rows.empty()) {
        LV_Rows_->setGeometry(kMargin, top, kClientWidth - 2 * kMargin, kRowsHeight);
        top += kRowsHeight + kGap;
    }

    // Deleting the previous question's buttons removes them from the dialog before the new set is
    // made.
    qDeleteAll(buttons_);
    buttons_.clear();
    const int count = static_cast<int>(answers.size());
    // Example: three answers give (781 - 630) / 4 = 37, so buttons sit at x 37, 284 and 531. Two
    // give 120, so x 120 and 450. No answers gives a divisor of 1 and no buttons.
    const int gap = (kClientWidth - count * kButtonSize.width()) / (count + 1);
    for (int i = 0; i < count; ++i) {
        auto* button = new BitButton(QString("B_Question%1").arg(answers[i]), answers[i],
                                     GlyphLayout::Left, this);
        button->setFont(PixelFont("Arial", 16, kBold));
        button->setGeometry(QRect(QPoint(gap + i * (kButtonSize.width() + gap), top), kButtonSize));
        // The answer value is captured rather than the index, so each lambda keeps its own result.
        connect(button, &QPushButton::clicked, this, [this, answer = answers[i]] { done(answer); });
        buttons_.push_back(button);
    }
    setFixedSize(kClientWidth, top + kButtonSize.height() + kMargin);
}

QString TFormQuestion::MessageText() const {
    return ST_Message_->text();
}

void TFormQuestion::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PaintButtonFaces(*this, QuestionButtonImages(), kQuestionButtonCaptions);
    // With no answers there is no button to focus.
    if (!buttons_.empty()) {
        buttons_.front()->setFocus(Qt::OtherFocusReason);
    }
}

void TFormQuestion::reject() {
    done(kRefuse);
}

}  // namespace zorvel::shell
