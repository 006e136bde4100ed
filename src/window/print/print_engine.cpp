/*
 * Implements the table engine on top of a PrintCanvas. The page metrics are read from the canvas
 * once, at construction. Each drawing call takes a draw flag, so the same call can measure a block
 * without painting it. DrawTable lays out a table from the row height and the widths of runs of
 * "X". It shades alternate rows, writes the cells, rules the rows and columns, and frames the
 * table under an optional title row.
 */
#include "window/print/print_engine.h"

#include <cstddef>

namespace zorvel::window::print {
namespace {

// Used for row rules, column rules and the frame.
constexpr int kRulePen = 2;  // device pixels

}  // namespace

PrintEngine::PrintEngine(PrintCanvas& canvas) : canvas_(canvas), metrics_(canvas.Metrics()) {}

int PrintEngine::TextWidth(const std::string& text, std::uint8_t style) const {
    return canvas_.TextWidth(text, style);
}

int PrintEngine::ColumnsWidth(int characters) const {
    return TextWidth(std::string(characters, 'X'), kNormal);
}

Extent PrintEngine::DrawTable(int x, int y, const RTable& table, bool draw) {
    const int rows = static_cast<int>(table.size());
    const int row = metrics_.rowHeight;
    const int width = ColumnsWidth(ColumnCharacters(table));
    const Extent extent{width, rows * row};
    if (!draw || rows == 0) {
        return extent;
    }
    // Rows 2, 4, 6 and so on get a silver band. With a title in row 0 and the first body row in
    // row 1, this shades every second body row.
    for (int r = 2; r < rows; r += 2) {
        FillBox(true, x, y + r * row, x + width, y + (r + 1) * row, BoxFill::Silver, 0);
    }
    // The text indent is a quarter of a character width, rounded. For example, a characterWidth of
    // 30 gives (30 + 2) / 4 = 8 units.
    const int indent = (metrics_.characterWidth + 2) / 4;
    for (int r = 0; r < rows; ++r) {
        int left = 0;
        for (const RCell& cell : table[r]) {
            // Each cell starts at the width of the characters of the cells before it, and its
            // text's bottom edge sits on the bottom of row r.
            DrawText(true, x + ColumnsWidth(left) + indent, y + (r + 1) * row, cell.Text,
                     cell.Style);
            left += cell.Width;
        }
        if (r + 1 < rows) {
            // A rule goes under every row but the last, where the frame closes the table; it stops
            // 2 units short of the right edge.
            DrawLine(true, x, y + (r + 1) * row, x + width - 2, y + (r + 1) * row, kRulePen);
        }
    }
    // A one-cell first row is the title above the frame, so the frame and column rules start one
    // row lower. For example, with y 100 and a row of 40, the top is 140.
    const int top = table[0].size() == 1 ? y + row : y;
    const int bottom = y + rows * row;
    if (rows >= 2) {
        int left = 0;
        const RRow& columns = table[1];
        // Column rules stand at the right edge of each second-row cell except the last, which the
        // frame closes. Second-row cells 10 and 20 wide give one rule, at the width of 10 "X".
        for (std::size_t c = 0; c + 1 < columns.size(); ++c) {
            left += columns[c].Width;
            const int at = ColumnsWidth(left);
            DrawLine(true, x + at, top, x + at, bottom - 1, kRulePen);
        }
    }
    FillBox(true, x, top, x + width, bottom, BoxFill::None, kRulePen);
    return extent;
}

void PrintEngine::DrawText(bool draw, int x, int y, const std::string& text, std::uint8_t style) {
    if (draw && !text.empty()) {
        canvas_.Text(x, y, text, style);
    }
}

void PrintEngine::DrawLine(bool draw, int x1, int y1, int x2, int y2, int penWidth) {
    if (draw) {
        canvas_.Line(x1, y1, x2, y2, penWidth);
    }
}

void PrintEngine::FillBox(bool draw, int x1, int y1, int x2, int y2, BoxFill fill, int penWidth) {
    if (draw) {
        canvas_.Box(x1, y1, x2, y2, fill, penWidth);
    }
}

int PrintEngine::NextPosition(int y, int height) {
    // A block that does not fit starts a new page even when y is already 0, so a block taller than
    // a page still gets a new page.
    if (Fits(y, height)) {
        return y;
    }
    return NewPage();
}

int PrintEngine::NewPage() {
    canvas_.NewPage();
    return 0;
}

}  // namespace zorvel::window::print
