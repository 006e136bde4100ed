/*
 * Sizes the page grids. The placeholder's default row height includes one grid line,
 * GridRowsHeight adds up the rows inside the frame, and FitGridHeight uses that sum to choose
 * between showing every row and a capped height with a vertical scroll bar. The width helpers then
 * split what is left among the columns.
 */
#include "pages/page_grid.h"

#include <QHeaderView>
#include <QStyle>

namespace zorvel::pages {
namespace {

// A row of the page grids: the text and a margin above and below it.
constexpr int kGridRowHeight = 19;
// Room beside a column's text.
constexpr int kColumnMargin = 8;

}  // namespace

void PrepareGridPlaceholder(QTableWidget& placeholder) {
    placeholder.verticalHeader()->setDefaultSectionSize(kGridRowHeight +
                                                        editors::TEditSG::GridLineWidth());
}

int GridRowsHeight(const editors::TEditSG& grid) {
    // The frame counts on both the top and the bottom edge.
    int height = 2 * grid.frameWidth();
    for (int row = 0; row < grid.RowCount(); ++row) {
        // Each row brings its own line, e.g. frame 1 and three rows of 19 with a line of 1: 2 + 3
        // * 20 = 62.
        height += grid.RowHeight(row) + editors::TEditSG::GridLineWidth();
    }
    return height;
}

bool FitGridHeight(editors::TEditSG& grid, int maxHeight, bool scrolling) {
    const int rowsHeight = GridRowsHeight(grid);
    // A forced scroll keeps maxHeight even when the rows would fit.
    const bool scrolls = scrolling || rowsHeight > maxHeight;
    // The horizontal bar is always off; only the vertical one depends on the fit.
    grid.SetScrollBars(false, scrolls);
    grid.resize(grid.width(), scrolls ? maxHeight : rowsHeight);
    return scrolls;
}

int ColumnWidthFor(const editors::TEditSG& grid, const QString& text) {
    // The text's advance in the grid's font plus a fixed 8 pixels of room.
    return grid.fontMetrics().horizontalAdvance(text) + kColumnMargin;
}

int GridInnerWidth(const editors::TEditSG& grid, bool scrolls) {
    // The style's scroll bar width is taken off only when the grid scrolls, so the columns can
    // fill the cells exactly.
    const int scrollBar = scrolls ? grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    return grid.width() - 2 * grid.frameWidth() - scrollBar;
}

}  // namespace zorvel::pages
