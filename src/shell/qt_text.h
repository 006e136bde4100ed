#pragma once

#include <QString>
#include <string>
#include <string_view>

// The edge between the core's CP1251 byte strings and the widgets' QString.
namespace zorvel::shell {

QString ToQString(std::string_view cp1251);
std::string ToCp1251(const QString& text);

}  // namespace zorvel::shell
