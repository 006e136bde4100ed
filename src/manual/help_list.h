#pragma once

#include <span>
#include <string>
#include <string_view>

#include "manual/man_page.h"

namespace zorvel::manual {

// The number of characters of a UTF-8 text, the width it takes in a terminal's column.
std::size_t Width(std::string_view utf8);

// The entries as --help lists them: each term indented by two blanks and its text from column on
// (below the term when the term leaves fewer than two blanks before it), each further line of the
// text indented to column as well. Widths count characters of UTF-8 texts.
std::string HelpList(std::span<const Entry> entries, std::size_t column);

}  // namespace zorvel::manual
