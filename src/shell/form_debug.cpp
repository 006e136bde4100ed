#include "shell/form_debug.h"

#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string_view>

#include "files/config_text_buffer.h"
#include "shell/dialog_fonts.h"
#include "shell/qt_text.h"

namespace zorvel::shell {
namespace {

constexpr std::size_t kLineEnd = 2;  // CR LF

// The start of the buffer's text, at most limit bytes, ended at a line end where one is near;
// total gets the size of the whole text.
std::string TextStart(const files::ConfigTextBuffer& buffer, std::size_t limit,
                      std::size_t& total) {
    std::string shown;
    total = 0;
    bool full = false;
    for (const std::string& line : buffer.Lines()) {
        total += line.size() + kLineEnd;
        if (full) {
            continue;
        }
        if (shown.size() + line.size() + kLineEnd <= limit) {
            shown += line;
            shown += "\r\n";
            continue;
        }
        // A piece with line ends of its own (a deciphered text) is cut after its last one that
        // fits; a single line longer than the limit shows its start.
        const std::string_view part = std::string_view(line).substr(0, limit - shown.size());
        if (const std::size_t end = part.find_last_of("\r\n"); end != std::string_view::npos) {
            shown += part.substr(0, end + 1);
        } else if (shown.empty()) {
            shown += part;
        }
        full = true;
    }
    return shown;
}

QString Kilobytes(std::size_t bytes) {
    return QLocale(QLocale::Russian).toString(qulonglong((bytes + 1023) / 1024)) + " КБ";
}

}  // namespace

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
    L_Debug_Cut_ = new QLabel(this);
    L_Debug_Cut_->setObjectName("L_Debug_Cut");
    L_Debug_Cut_->setGeometry(4, 424, 730 / 2 - 60, 38);
    L_Debug_Cut_->setWordWrap(true);
    L_Debug_Cut_->setFont(PixelFont("Tahoma", 11));
    L_Debug_Cut_->hide();
    auto* close = new QPushButton("Закрыть", this);
    close->setObjectName("B_Close");
    close->setGeometry(730 / 2 - 50, 428, 100, 30);
    connect(close, &QPushButton::clicked, this, [this] { done(1); });
}

void TFormDebug::ShowBuffer() {
    std::size_t total = 0;
    const std::string shown = TextStart(files::SharedConfigText(), kShownBytes, total);
    memo_Debug_->setPlainText(ToQString(shown));
    const bool cut = shown.size() < total;
    L_Debug_Cut_->setText(cut ? "Файл слишком велик: показано начало, " + Kilobytes(shown.size()) +
                                    " из " + Kilobytes(total)
                              : QString());
    L_Debug_Cut_->setVisible(cut);
}

}  // namespace zorvel::shell
