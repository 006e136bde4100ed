/*
 * Lays out a form block through the print engine: first the table, then the text lines.
 */
#include "window/print/form_block.h"

namespace zorvel::window::print {

Extent DrawBlock(PrintEngine& engine, int x, int y, const FormBlock& block, bool draw) {
    Extent extent = engine.DrawTable(x, y, block.table, draw);
    for (const TextLine& line : block.lines) {
        // Height grows before drawing, so line k is drawn at y plus the table height plus k rows.
        extent.height += engine.RowHeight();
        for (const LinePart& part : line) {
            engine.DrawText(draw, x + engine.ColumnsWidth(part.column), y + extent.height,
                            part.text, part.style);
        }
    }
    return extent;
}

}  // namespace zorvel::window::print
