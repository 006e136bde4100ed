#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "window/print/print_table.h"
#include "window/shell_kit.h"

// The row shapes the form's tables are made of. Texts given as std::string are CP1251 already;
// those given as UTF-8 literals are converted.
namespace zorvel::window::print {

// A new table with its title in one bold cell.
RTable TitledTable(std::uint8_t width, const std::string& title);

// A row of bold header cells: pairs of width and UTF-8 caption.
void AddHeader(RTable& table,
               std::initializer_list<std::pair<std::uint8_t, std::string_view>> cells);

// A row of a label in the normal style and a bold value.
void AddLabelRow(RTable& table, std::uint8_t labelWidth, std::string_view label,
                 std::uint8_t valueWidth, const std::string& value);

// A data row: the row number in the normal style, then bold value cells.
void AddNumberedRow(RTable& table, std::uint8_t numberWidth, const std::string& number,
                    std::initializer_list<std::pair<std::uint8_t, std::string>> values);

}  // namespace zorvel::window::print
