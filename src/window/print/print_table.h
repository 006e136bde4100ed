#pragma once

#include "window/shell_kit.h"

#include <cstdint>
#include <string>
#include <vector>

// The tables of the printed configuration form: a table is a list of rows, a row a list of
// cells. The first row of most tables holds a single cell, the title printed above the frame;
// the second row gives the table's width and its column rules. Texts are CP1251.
namespace zorvel::window::print {

// Font style bits of a cell or a text.
inline constexpr std::uint8_t kNormal = 0;
inline constexpr std::uint8_t kBold = 1;
inline constexpr std::uint8_t kUnderline = 4;

struct RCell {
    std::uint8_t Width = 0;  // in characters of the print font
    std::string Text;
    std::uint8_t Style = kNormal;

    friend bool operator==(const RCell&, const RCell&) = default;
};

using RRow = std::vector<RCell>;
using RTable = std::vector<RRow>;

// Starts a new row when newRow is set (or the table has none), then appends the cell to the
// last row.
void AddCell(RTable& table, std::uint8_t width, std::string text, bool newRow,
             std::uint8_t style = kNormal);

// The sum of the widths of the second row's cells (0 for a table of fewer rows).
int ColumnCharacters(const RTable& table);

}  // namespace zorvel::window::print
