/*
 * Row builders on top of AddCell. Each helper passes true only for the first cell it adds, the way
 * every row in these tables begins, so its remaining cells stay in that row.
 */
#include "window/print/form_rows.h"

#include "window/print/form_text.h"

namespace zorvel::window::print {

RTable TitledTable(std::uint8_t width, const std::string& title) {
    RTable table;
    AddCell(table, width, title, true, kBold);
    return table;
}

void AddHeader(RTable& table,
               std::initializer_list<std::pair<std::uint8_t, std::string_view>> cells) {
    // Only the first header cell is marked as the start of the row.
    bool first = true;
    for (const auto& [width, caption] : cells) {
        AddCell(table, width, Cp(caption), first, kBold);
        first = false;
    }
}

void AddLabelRow(RTable& table, std::uint8_t labelWidth, std::string_view label,
                 std::uint8_t valueWidth, const std::string& value) {
    // The label is converted from UTF-8; the value is taken as CP1251 already.
    AddCell(table, labelWidth, Cp(label), true);
    AddCell(table, valueWidth, value, false, kBold);
}

void AddNumberedRow(RTable& table, std::uint8_t numberWidth, const std::string& number,
                    std::initializer_list<std::pair<std::uint8_t, std::string>> values) {
    AddCell(table, numberWidth, number, true);
    for (const auto& [width, value] : values) {
        AddCell(table, width, value, false, kBold);
    }
}

}  // namespace zorvel::window::print
