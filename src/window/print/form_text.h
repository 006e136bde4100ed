#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/com_device_config.h"
#include "window/shell_kit.h"

// Small helpers of the form's texts. The form is built in CP1251, as the configuration holds its
// values; literals are written in UTF-8 and converted once per use.
namespace zorvel::window::print {

// A UTF-8 literal in CP1251.
std::string Cp(std::string_view utf8);

// The text with a double quote before and after it.
std::string Quoted(const std::string& text);

// The identifier `gi`.1 in groups of four hexadecimal digits joined by "-", twelve "0" when
// empty. A copy: the configuration keeps its value.
std::string FormIdentifier(const model::T_ComDevice_Config& config);

// The choice among texts by a number: texts[v], or fallback for any other v.
std::string Choice(int v, std::initializer_list<std::string_view> texts,
                   std::string_view fallback = {});

}  // namespace zorvel::window::print
