#include "shell/qt_text.h"

#include "text/cp1251.h"

namespace zorvel::shell {

QString ToQString(std::string_view cp1251) {
    return QString::fromStdString(text::Cp1251ToUtf8(cp1251));
}

std::string ToCp1251(const QString& text) {
    return text::Utf8ToCp1251(text.toStdString());
}

}  // namespace zorvel::shell
