/*
 * Builds and measures cell tables. AddCell grows a table row by row. ColumnCharacters takes the
 * table's width from its second row; the engine uses that width for the frame and the column
 * rules.
 */
#include "window/print/print_table.h"

#include <utility>

namespace zorvel::window::print {

void AddCell(RTable& table, std::uint8_t width, std::string text, bool newRow, std::uint8_t style) {
    if (newRow || table.empty()) {
        table.emplace_back();
    }
    table.back().push_back({width, std::move(text), style});
}

int ColumnCharacters(const RTable& table) {
    int characters = 0;
    if (table.size() >= 2) {
        for (const RCell& cell : table[1]) {
            characters += cell.Width;
        }
    }
    return characters;
}

}  // namespace zorvel::window::print
