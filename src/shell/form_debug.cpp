#include "shell/form_debug.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "files/config_text_buffer.h"
#include "shell/dialog_fonts.h"
#include "shell/qt_text.h"

namespace zorvel::shell {

TFormDebug::TFormDebug(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("TFormDebug");
    setWindowTitle("Текстовое содержание файла конфигурации");
    setFont(PixelFont("Tahoma", 13));
    setFixedSize(730, 464);
    memo_Debug_ = new QPlainTextEdit(this);
    memo_Debug_->setObjectName("memo_Debug");
    memo_Debug_->setGeometry(4, 4, 722, 417);
    memo_Debug_->setFont(PixelFont("Courier New", 12));
    memo_Debug_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_Debug_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_Debug_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* close = new QPushButton("Закрыть", this);
    close->setObjectName("B_Close");
    close->setGeometry(730 / 2 - 50, 428, 100, 30);
    connect(close, &QPushButton::clicked, this, [this] { done(1); });
}

void TFormDebug::ShowBuffer() {
    memo_Debug_->setPlainText(ToQString(files::SharedConfigText().Text()));
}

}  // namespace zorvel::shell
