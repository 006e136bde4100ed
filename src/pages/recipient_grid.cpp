/*
 * Shared sizing and reading helpers for the recipient grids. SizeRecipientGrid fixes the column
 * widths and the height from the font, then writes the row numbers. CheckedNumbers turns a check
 * list into a partition set.
 */
#include "pages/recipient_grid.h"

#include <QFontMetrics>

namespace zorvel::pages {
namespace {

constexpr int kTypeColumn = 2;

// The pixel width of count letters 'Ж' in the grid's font.
int LettersWidth(const QFontMetrics& metrics, int count) {
    return metrics.horizontalAdvance(QString(count, QChar(u'Ж')));
}

}  // namespace

void SizeRecipientGrid(editors::TEditSG& grid, int wideColumn) {
    const int line = editors::TEditSG::GridLineWidth();
    const QFontMetrics metrics = grid.fontMetrics();
    grid.SetColWidth(0, LettersWidth(metrics, 2) + 2 * line);
    grid.SetColWidth(1, LettersWidth(metrics, 17));
    if (wideColumn >= 0) {
        grid.SetColWidth(wideColumn, LettersWidth(metrics, 22));
    }
    // Column 2 takes what the other columns leave. With a client width of 600, other columns
    // summing to 400 and four columns with 1-pixel lines, it gets 600 - 400 - 3 = 197.
    int others = 0;
    for (int col = 0; col < grid.ColCount(); ++col) {
        if (col != kTypeColumn) {
            others += grid.ColWidth(col);
        }
    }
    const int client = grid.width() - 2 * grid.frameWidth();
    grid.SetColWidth(kTypeColumn, client - others - line * (grid.ColCount() - 1));
    // One grid line per row plus one more, added to the row heights.
    int height = line * (grid.RowCount() + 1);
    for (int row = 0; row < grid.RowCount(); ++row) {
        height += grid.RowHeight(row);
    }
    grid.resize(grid.width(), height);
    for (int row = 1; row < grid.RowCount(); ++row) {
        grid.SetCell(0, row, QString::number(row));
    }
}

model::PartitionSet CheckedNumbers(const editors::TEditCLB& list) {
    model::PartitionSet numbers;
    // Items past the set's size are ignored.
    for (int n = 1; n <= list.count() && n < static_cast<int>(numbers.size()); ++n) {
        if (list.Checked(n - 1)) {
            numbers.set(n);
        }
    }
    return numbers;
}

}  // namespace zorvel::pages
