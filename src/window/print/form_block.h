#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "window/print/print_engine.h"
#include "window/print/print_table.h"
#include "window/shell_kit.h"

namespace zorvel::window::print {

// One text of a line, starting that many character widths from the block's left edge.
struct LinePart {
    int column = 0;
    std::string text;  // CP1251
    std::uint8_t style = kNormal;
};

// A line of texts one row high; a line without parts still takes its row.
using TextLine = std::vector<LinePart>;

// A block of the form: a table (possibly none) and lines below it.
struct FormBlock {
    RTable table;
    std::vector<TextLine> lines;
};

// Lays the block out at (x, y), its table first and each line one row below the previous one;
// draws it when draw is set. Gives the table's width and the height of the table and the lines.
Extent DrawBlock(PrintEngine& engine, int x, int y, const FormBlock& block, bool draw);

}  // namespace zorvel::window::print
