#include "shell/qt_text.h"

#include "text/cp1251.h"

namespace zorvel::shell {

// Straight into UTF-16: the pages convert every text they show at each build and redraw.
QString ToQString(std::string_view cp1251) {
    QString result(static_cast<qsizetype>(cp1251.size()), Qt::Uninitialized);
    QChar* out = result.data();
    for (char c : cp1251) {
        *out++ = QChar(text::Cp1251ToUnicode(c));
    }
    return result;
}

std::string ToCp1251(const QString& text) {
    return text::Utf8ToCp1251(text.toStdString());
}

}  // namespace zorvel::shell
