/*
 * Builds the key dialog in code: a heading, a caption or a red error line above one password
 * field, and two buttons. SetNewKeyLayout switches between the tall and the short layout; the
 * constructor starts with the tall one, and a caller changes it before showing. Each time the
 * dialog is shown, showEvent sets the OK caption and both icons and puts the focus in the key
 * field. OK accepts the dialog and Cancel rejects it.
 */
#include "shell/form_dialog_set_key_config.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "shell/dialog_fonts.h"
#include "shell/focus_colouring.h"
#include "shell/hint_table.h"
#include "shell/input_filters.h"

namespace zorvel::shell {
namespace {

constexpr int kClientWidth = 440;
constexpr int kMargin = 16;
// The field takes at most 32 characters.
constexpr int kMaxKeyLength = 32;
constexpr QSize kButtonSize{130, 40};
constexpr int kKeyDialogHint = 1;

struct KeyLayout {
    int height;
    int buttonTop;
    int fieldTop;
};
// In both layouts the caption and the error line sit 22 pixels above the field: at 58 in the tall
// layout and 34 in the short one.
constexpr KeyLayout kNewKeyLayout{235, 152, 80};
constexpr KeyLayout kWrongKeyLayout{179, 96, 56};

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(align);
    return label;
}

}  // namespace

TFormDialogSetKeyConfig::TFormDialogSetKeyConfig(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("TFormDialogSetKeyConfig");
    auto* heading = AddLabel(this, "StaticTextRecomendation",
                             "Задайте ключ шифрования файла конфигурации", Qt::AlignCenter);
    heading->setFont(PixelFont("Arial", 16, kBold));
    heading->setGeometry(kMargin, 6, kClientWidth - 2 * kMargin, 24);
    StaticTextErrorKey_ =
        AddLabel(this, "StaticTextErrorKey", "(текущий ключ не верный)", Qt::AlignCenter);
    StaticTextErrorKey_->setFont(PixelFont("Arial", 14, kBold));
    SetTextColour(*StaticTextErrorKey_, Qt::red);
    StaticTextNew_ = AddLabel(this, "StaticTextNew", "Новый/текущий ключ:", Qt::AlignLeft);
    StaticTextNew_->setFont(PixelFont("Arial", 14));

    EditKEYConfig_ = new QLineEdit(this);
    EditKEYConfig_->setObjectName("EditKEYConfig");
    EditKEYConfig_->setMaxLength(kMaxKeyLength);
    EditKEYConfig_->setEchoMode(QLineEdit::Password);
    EditKEYConfig_->setFont(PixelFont("Courier New", 18, kBold));
    BindKeyPressFilter(*EditKEYConfig_, InputFilter::TextSpace);
    // The lambda captures this; its watcher is a child of the edit, which the dialog owns, so it
    // never outlives the dialog.
    OnFocusChange(*EditKEYConfig_, [this](bool entered) {
        HighlightControl(*EditKEYConfig_, entered ? HighlightMode::Focused : HighlightMode::Normal);
    });

    // OK is created without text; its caption is set in showEvent.
    BtnOK_ = new QPushButton(this);
    BtnOK_->setObjectName("BtnOK");
    BtnOK_->setToolTip("Применить сделанные настройки");
    BtnOK_->setDefault(true);
    BtnCancel_ = new QPushButton("Отказаться", this);
    BtnCancel_->setObjectName("BtnCancel");
    BtnCancel_->setToolTip("Отменить изменения настроек");
    for (QPushButton* button : {BtnOK_, BtnCancel_}) {
        button->resize(kButtonSize);
        button->setFont(PixelFont("Arial", 15, kBold));
    }
    connect(BtnOK_, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel_, &QPushButton::clicked, this, &QDialog::reject);
    SetHelp(*this, kKeyDialogHint);
    SetNewKeyLayout(true);
}

void TFormDialogSetKeyConfig::SetNewKeyLayout(bool newKey) {
    StaticTextNew_->setVisible(newKey);
    StaticTextErrorKey_->setVisible(!newKey);
    const KeyLayout& layout = newKey ? kNewKeyLayout : kWrongKeyLayout;
    setFixedSize(kClientWidth, layout.height);
    const int fieldWidth = kClientWidth - 2 * kMargin;
    EditKEYConfig_->setGeometry(kMargin, layout.fieldTop, fieldWidth, 30);
    StaticTextNew_->setGeometry(kMargin, layout.fieldTop - 22, fieldWidth, 20);
    StaticTextErrorKey_->setGeometry(kMargin, layout.fieldTop - 22, fieldWidth, 20);
    // With both buttons 130 wide, gap = (440 - 130 - 130) / 4 = 45: OK at 45, Cancel at 265,
    // leaving 90 between them and 45 on the right.
    const int okWidth = BtnOK_->width();
    const int gap = (kClientWidth - okWidth - BtnCancel_->width()) / 4;
    BtnOK_->move(gap, layout.buttonTop);
    BtnCancel_->move(okWidth + 3 * gap, layout.buttonTop);
}

void TFormDialogSetKeyConfig::showEvent(QShowEvent* event) {
    // The base handler runs first; the focus is set last, so each showing starts in the key field.
    QDialog::showEvent(event);
    BtnOK_->setText("Применить");
    BtnOK_->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    BtnCancel_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    EditKEYConfig_->setFocus(Qt::OtherFocusReason);
}

}  // namespace zorvel::shell
