/*
 * Builds the print dialog: a checkbox for printing secrets in clear and four buttons, each closing
 * the dialog with its PrintTarget as the result code. Prepare clears the checkbox before each
 * show, and WithSecrets reads it once exec returns.
 */
#include "window/print/form_print.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/dialog_fonts.h"

namespace zorvel::window::print {

TFormPrint::TFormPrint(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("TFormPrint");
    setWindowTitle("Печать формуляра");
    setFont(shell::PixelFont("Tahoma", 13));
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel("Формуляр конфигурации прибора", this);
    caption->setObjectName("L_PrintCaption");
    layout->addWidget(caption);
    CB_PrintSecrets_ = new QCheckBox("Печатать ключи и пароли", this);
    CB_PrintSecrets_->setObjectName("CB_PrintSecrets");
    CB_PrintSecrets_->setToolTip(
        "Ключ шифрования файла, пароли, ключи шифрации и коды ключей печатаются открыто.\n"
        "Без отметки они печатаются скрытыми (\"********\").");
    layout->addWidget(CB_PrintSecrets_);
    // The object names let findChild below find the printer button.
    const struct {
        const char* name;
        const char* text;
        PrintTarget target;
    } buttons[] = {{"B_PrintPrinter", "Печать...", PrintTarget::Printer},
                   {"B_PrintPreview", "Предварительный просмотр...", PrintTarget::Preview},
                   {"B_PrintPdf", "Сохранить в PDF...", PrintTarget::Pdf},
                   {"B_PrintCancel", "Отмена", PrintTarget::Cancel}};
    for (const auto& button : buttons) {
        auto* push = new QPushButton(button.text, this);
        push->setObjectName(button.name);
        // With auto-default off, a focused button cannot take Enter from the printer button, which
        // is set as default below.
        push->setAutoDefault(false);
        layout->addWidget(push);
        // Cancel is 0, the same value as QDialog::Rejected, so closing the window or pressing
        // Escape also reads as Cancel.
        connect(push, &QPushButton::clicked, this,
                [this, target = button.target] { done(static_cast<int>(target)); });
    }
    findChild<QPushButton*>("B_PrintPrinter")->setDefault(true);
}

void TFormPrint::Prepare() {
    CB_PrintSecrets_->setChecked(false);
}

bool TFormPrint::WithSecrets() const {
    return CB_PrintSecrets_->isChecked();
}

}  // namespace zorvel::window::print
