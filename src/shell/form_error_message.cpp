/*
 * Builds the error dialog in code: a red heading over the error text, a green heading over the
 * recommendation, and three picture buttons on one row. SetMessages or SetErrorContinue fills the
 * texts and chooses the visible buttons before the dialog is shown. showEvent then paints the
 * background, focuses the first visible button and paints the button faces. Every way out ends in
 * done: Default and Continue give kAccept, B_Cancel gives kFix, and closing the window gives
 * kClosed.
 */
#include "shell/form_error_message.h"

#include <QKeyEvent>
#include <QLabel>

#include "shell/button_captions.h"
#include "shell/button_face.h"
#include "shell/dialog_fonts.h"

namespace zorvel::shell {
namespace {

const QColor kErrorBackground{255, 255, 150};
constexpr QSize kClientSize{692, 468};
constexpr int kButtonHeight = 49;
constexpr int kButtonTop = 412;
constexpr int kMargin = 6;

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                 const QColor& colour, const QRect& geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    SetTextColour(*label, colour);
    label->setGeometry(geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

BitButton* AddButton(QWidget* parent, const char* name, int tag, int left, int width) {
    auto* button = new BitButton(name, tag, GlyphLayout::Left, parent);
    button->setGeometry(left, kButtonTop, width, kButtonHeight);
    button->setFont(PixelFont("Arial", 16, kBold));
    return button;
}

}  // namespace

TFormErrorMessage::TFormErrorMessage(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("TFormErrorMessage");
    setFixedSize(kClientSize);
    const QFont heading = PixelFont("Arial", 22, kBold | kUnderline);
    const QFont body = PixelFont("Arial", 18, kBold | kItalic);
    AddLabel(this, "L_Error", "Ошибка:", heading, Qt::red, QRect(kMargin, 8, 300, 28));
    ST_Message_ = AddLabel(this, "ST_Message", {}, body, palette().color(QPalette::WindowText),
                           QRect(kMargin, 40, 681, 73));
    AddLabel(this, "L_Recom", "Рекомендация:", heading, kWindowsGreen,
             QRect(kMargin, 118, 300, 28));
    ST_Recomendation_ =
        AddLabel(this, "ST_Recomendation", {}, body, kMaroon, QRect(kMargin + 4, 150, 673, 257));
    // B_Default and B_Continue share the left position x 10; SetMessages always hides Default and
    // SetErrorContinue always hides Continue, so they never show together.
    B_Default_ = AddButton(this, "B_Default", 1, kMargin + 4, 369);
    B_Continue_ = AddButton(this, "B_Continue", 2, kMargin + 4, 250);
    // Cancel is right-aligned: 692 - 6 - 4 - 194 = 488, ending at 682.
    B_Cancel_ = AddButton(this, "B_Cancel", 3, kClientSize.width() - kMargin - 4 - 194, 194);
    B_Cancel_->setDefault(true);
    connect(B_Default_, &QPushButton::clicked, this, [this] { done(kAccept); });
    connect(B_Continue_, &QPushButton::clicked, this, [this] { done(kAccept); });
    connect(B_Cancel_, &QPushButton::clicked, this, [this] { done(kFix); });
}

void TFormErrorMessage::SetMessages(const QString& error, const QString& recommendation,
                                    bool showFix, bool showContinue) {
    ST_Message_->setText(error);
    ST_Recomendation_->setText(recommendation);
    B_Cancel_->setVisible(showFix);
    B_Continue_->setVisible(showContinue);
    // Default is hidden here, so this form gives at most Cancel and Continue.
    B_Default_->setVisible(false);
}

void TFormErrorMessage::SetErrorContinue(const QString& error, const QString& recommendation,
                                         bool showDefault) {
    ST_Message_->setText(error);
    ST_Recomendation_->setText(recommendation);
    B_Cancel_->setVisible(true);
    B_Continue_->setVisible(false);
    B_Default_->setVisible(showDefault);
}

QString TFormErrorMessage::ErrorText() const {
    return ST_Message_->text();
}

void TFormErrorMessage::showEvent(QShowEvent* event) {
    SetBackground(*this, kErrorBackground);
    QDialog::showEvent(event);
    // Focus goes to the first visible button in the order Cancel, Continue, Default.
    for (BitButton* button : {B_Cancel_, B_Continue_, B_Default_}) {
        if (!button->isHidden()) {
            button->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    PaintButtonFaces(*this, ErrorButtonImages(), kErrorButtonCaptions);
}

void TFormErrorMessage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (!B_Cancel_->isHidden()) {
            B_Cancel_->click();
        }
        // Returning without calling the base keeps QDialog from turning Escape into reject.
        return;  // without "Исправить" Escape answers nothing
    }
    QDialog::keyPressEvent(event);
}

// Closing through the title bar comes here and reports kClosed rather than QDialog's Rejected.
void TFormErrorMessage::reject() {
    done(kClosed);
}

}  // namespace zorvel::shell
