/*
 * Shows an information dialog with a message, a second text and one or two painted buttons, and
 * returns kMain or kRefuse from the modal show. The constructor builds the fixed-size layout once.
 * SetMessages fills the texts, may change the main button's caption tag, shows or hides the cancel
 * button and places the buttons again. showEvent repeats the placement now that the dialog is
 * shown, focuses the main button and paints the button faces. The cancel button and the close box
 * end the dialog with kRefuse. Escape clicks the cancel button only while it is shown.
 */
#include "shell/form_ok_message.h"

#include <QKeyEvent>
#include <QLabel>

#include "shell/button_captions.h"
#include "shell/button_face.h"
#include "shell/dialog_fonts.h"

namespace zorvel::shell {
namespace {

constexpr QSize kClientSize{781, 260};
constexpr int kButtonTop = 200;
constexpr QSize kButtonSize{185, 45};

QLabel* AddText(QWidget* parent, const char* name, const QFont& font, const QColor& colour,
                const QRect& geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    SetTextColour(*label, colour);
    label->setGeometry(geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Any value other than right or centre falls to the left case, including kAlignLeft and
// out-of-range numbers; every case keeps the text at the top.
Qt::Alignment AlignmentOf(int alignment) {
    switch (alignment) {
        case TFormOkMessage::kAlignRight:
            return Qt::AlignRight | Qt::AlignTop;
        case TFormOkMessage::kAlignCentre:
            return Qt::AlignHCenter | Qt::AlignTop;
        default:
            return Qt::AlignLeft | Qt::AlignTop;
    }
}

}  // namespace

TFormOkMessage::TFormOkMessage(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("TFormOkMessage");
    setFixedSize(kClientSize);
    SetBackground(*this, kLime);
    StaticTextMessage_ = AddText(this, "StaticTextMessage", PixelFont("Arial", 24, kBold | kItalic),
                                 Qt::black, QRect(9, 12, 762, 67));
    StaticTextRecomendation_ =
        AddText(this, "StaticTextRecomendation", PixelFont("Arial", 21, kBold | kItalic), kMaroon,
                QRect(10, 88, 761, 97));
    BitBtnContinue_ = new BitButton("BitBtnContinue", kCaptionFinish, GlyphLayout::Left, this);
    BitBtnCancel_ = new BitButton("BitBtnCancel", kCaptionRefuse, GlyphLayout::Left, this);
    for (BitButton* button : {BitBtnContinue_, BitBtnCancel_}) {
        button->setFont(PixelFont("Arial", 16, kBold));
        button->resize(kButtonSize);
    }
    BitBtnCancel_->setDefault(true);
    connect(BitBtnContinue_, &QPushButton::clicked, this, [this] { done(kMain); });
    connect(BitBtnCancel_, &QPushButton::clicked, this, [this] { done(kRefuse); });
}

void TFormOkMessage::SetMessages(const QString& message, const QString& recommendation,
                                 bool twoButtons, int captionNumber, int alignment) {
    StaticTextMessage_->setText(message);
    StaticTextRecomendation_->setText(recommendation);
    StaticTextRecomendation_->setAlignment(AlignmentOf(alignment));
    if (captionNumber >= kCaptionRefuse && captionNumber <= kCaptionContinue) {
        BitBtnContinue_->SetTag(captionNumber);
    }
    BitBtnCancel_->setVisible(twoButtons);
    // Placing here as well as in showEvent makes the layout follow a changed cancel visibility
    // even while the dialog is already open.
    PlaceButtons();
}

QString TFormOkMessage::MessageText() const {
    return StaticTextMessage_->text();
}

void TFormOkMessage::PlaceButtons() {
    // Uses the frame width. Example: w = 781, b = 185 gives gap (781 - 370) / 4 = 102, so cancel
    // sits at x 102 and the main button at 781 - 102 - 185 = 494. With one button it sits at (781
    // - 185) / 2 = 298.
    const int w = frameGeometry().width();
    const int b = kButtonSize.width();
    // isHidden rather than isVisible: before the dialog is shown every child reports not visible,
    // but only setVisible(false) makes a child hidden.
    if (!BitBtnCancel_->isHidden()) {
        const int gap = (w - 2 * b) / 4;
        BitBtnCancel_->move(gap, kButtonTop);
        BitBtnContinue_->move(w - gap - b, kButtonTop);
    } else {
        BitBtnContinue_->move((w - b) / 2, kButtonTop);
    }
}

void TFormOkMessage::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceButtons();
    BitBtnContinue_->setFocus(Qt::OtherFocusReason);
    // Faces are painted on every show, after the buttons have their final places and tags.
    PaintButtonFaces(*this, OkButtonImages(), kOkButtonCaptions);
}

void TFormOkMessage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (!BitBtnCancel_->isHidden()) {
            BitBtnCancel_->click();
        }
        return;  // a hidden cancel button answers nothing
    }
    QDialog::keyPressEvent(event);
}

// Only the close box reaches this. Escape without modifiers is handled in keyPressEvent and never
// calls reject.
void TFormOkMessage::reject() {
    done(kRefuse);
}

}  // namespace zorvel::shell
