#pragma once

#include <QRect>
#include <QTableWidget>

#include "editors/edit_grid.h"

// The grid of a page: made from a placeholder on the sheet, as high as its rows or, when they do
// not fit, as high as the room given with a vertical scroll bar.
namespace zorvel::pages {

// The row height of the page grids, set on a placeholder.
void PrepareGridPlaceholder(QTableWidget& placeholder);

// Makes a placeholder grid named name on the sheet at geometry and replaces it by a Grid.
template <class Grid>
Grid* MakePageGrid(model::T_ComDevice_Config& config, QWidget& sheet, const char* name,
                   const QRect& geometry) {
    auto* placeholder = new QTableWidget(&sheet);
    placeholder->setObjectName(name);
    placeholder->setGeometry(geometry);
    PrepareGridPlaceholder(*placeholder);
    return editors::ReplacePlaceholder<Grid>(config, placeholder);
}

// The grid an earlier build made, reset and placed at geometry, or a new one when there is none.
template <class Grid>
Grid* ReusePageGrid(Grid* built, model::T_ComDevice_Config& config, QWidget& sheet,
                    const char* name, const QRect& geometry) {
    if (built == nullptr) {
        return MakePageGrid<Grid>(config, sheet, name, geometry);
    }
    built->Reset();
    built->setGeometry(geometry);
    return built;
}

// The grid's height with every row in view.
int GridRowsHeight(const editors::TEditSG& grid);

// Gives the grid the height of its rows, or maxHeight with a vertical scroll bar when they do
// not fit (always with scrolling set); true when it scrolls.
bool FitGridHeight(editors::TEditSG& grid, int maxHeight, bool scrolling = false);

// The width of a column whose widest text is text.
int ColumnWidthFor(const editors::TEditSG& grid, const QString& text);

// The width of the grid's cells, without its frame and, when it scrolls, its scroll bar.
int GridInnerWidth(const editors::TEditSG& grid, bool scrolls);

}  // namespace zorvel::pages
