#pragma once

#include <QPoint>
#include <QTableWidget>
#include <memory>
#include <typeinfo>
#include <vector>

#include "editors/cell_text.h"
#include "editors/edited_grid.h"

namespace zorvel::model {
class T_ComDevice_Config;
}

namespace zorvel::editors {

class PopupEditor;
class PopupList;
class TEditCLB;

// The editor set of a column (the object of its header cell): no popup, one popup, or an owning
// list of popups when cells of the column are edited by different editors.
struct ColumnEditorSet {
    std::vector<PopupEditor*> popups;
    bool isList = false;
};

// A string grid whose cells are edited through popup editors. Row 0 and column 0 are fixed
// (titles and row numbers) and stay in view while the grid scrolls. Cells are addressed as
// (col, row) with the fixed ones counted, and each cell may be bound to the popup that edits it.
// A cell is never edited in place: editing opens the popup over the cell, and when the popup
// closes the page's close handler decides, by EditAccepted, whether the value is stored.
class TEditSG : public QTableWidget, public EditedGrid {
    Q_OBJECT

  public:
    // Takes parent, geometry, font, tab order and name from the page's placeholder grid, which
    // the page frees afterwards; the default row height is the placeholder's default row section
    // less the grid line.
    TEditSG(model::T_ComDevice_Config& config, QTableWidget* templateGrid);
    ~TEditSG() override;

    // Back to what a new grid shows, for a page that builds it again for another model: no
    // popups, empty cells, five rows and columns with the first cell current, scrolled to the top.
    // Place, font, row height and the descendant's own settings stay. The list popups are kept,
    // cleared and unbound, for the build to take again: making a list is the dear part of a build.
    void Reset();
    // A list popup the last Reset kept whose editor is exactly of class editorClass, now the
    // caller's to bind; nullptr when there is none.
    PopupEditor* TakeSparePopup(const std::type_info& editorClass);

    // The configuration the grid shows; not owned.
    model::T_ComDevice_Config& Config;
    // The page's marker for PrepareEditor: 2 loops, 1 keys, 0 the others.
    int Tag = 0;

    int RowCount() const;
    void SetRowCount(int rows);
    int ColCount() const;
    void SetColCount(int cols);

    // The display text of a cell; a text with "|" shows only the part before it.
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    // The popup bound to a cell of a row >= 1, nullptr when the cell is not editable.
    PopupEditor* CellEditor(int col, int row) const;
    void SetCellEditor(int col, int row, PopupEditor* popup);

    // The editor set of a column (header cell object).
    const ColumnEditorSet& ColumnEditors(int col) const;
    ColumnEditorSet& MutableColumnEditors(int col);
    // The hint of the column: that of its first popup.
    QString ColumnHint(int col) const;

    // The current cell; Row() is 0 when the grid has no cell to be current.
    int Row() const override;
    int Col() const;
    void SetCurrentCell(int col, int row);

    QWidget& GridWidget() override { return *this; }
    bool TakePressAt(const QPoint& global) override;

    // The rectangle of a cell in grid coordinates, without the grid line.
    QRect CellRect(int col, int row) const;

    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int height);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int height);
    static constexpr int GridLineWidth() { return 1; }
    void SetScrollBars(bool horizontal, bool vertical);
    // Shows or hides the scroll bars and places the title row and column now, as the rows and
    // widths stand, rather than when the grid is next shown.
    void LayOutNow();

    // Sets the check marks of a check-list editor for a cell before its popup opens.
    virtual void SetChecksFromCell(int col, int row, TEditCLB* checkList);
    // Called each time an edit starts, before the editor is shown; may adjust the editor and
    // return the initial text of a masked edit (empty: the cell's text).
    virtual QString PrepareEditor(int tag, PopupEditor* cellObject, int row, int col);

    // Opens the editor of the current cell (double click, Enter, Space).
    void StartEdit();
    void ShowListEditor(PopupEditor* popup);
    void ShowCheckListEditor(PopupEditor* popup);
    void ShowTextEditor(PopupEditor* popup, const QString& text);
    void ToggleCheckCell(PopupEditor* popup);

    // Paints one cell, fixed ones included; descendants draw their own way.
    virtual void DrawCell(QPainter& painter, int col, int row, const QRect& rect);

  protected:
    // The string grid's own drawing: fixed cells in the button face colour, the focused current
    // cell in the highlight colour, the short text at (2, 2).
    void DefaultDrawCell(QPainter& painter, int col, int row, const QRect& rect);
    // The drawing of every descendant: the background, the short text at vertical offset 2,
    // centred or (indented) half an "8" from the left edge.
    void DrawTextCell(QPainter& painter, int col, int row, const QRect& rect,
                      const QColor& background, const QColor& textColour, bool indented);
    // The common drawing of the descendants: fixed cells centred on the fixed colour, the
    // focused current cell on pale yellow with window text, other cells in the row's colours.
    void DrawRowCell(QPainter& painter, int col, int row, const QRect& rect,
                     const QColor& rowBackground, const QColor& rowText, bool indented);
    // The current cell of a focused grid, drawn on pale yellow by the descendants.
    bool IsFocusedCell(int col, int row) const;
    static QColor PaleYellow() { return QColor(255, 255, 150); }
    QColor FixedColour() const;

    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Sizes a list popup's items to the current cell and places it over the cell.
    void PlaceListPopup(PopupEditor* popup, PopupList& list);
    void ShowColumnHint(QHelpEvent* event, const QPoint& viewportPos);

    std::vector<std::vector<QString>> texts_;                // [row][col]
    std::vector<std::vector<PopupEditor*>> cellEditors_;     // [row][col]
    std::vector<std::unique_ptr<ColumnEditorSet>> columns_;  // [col]
    std::vector<PopupEditor*> sparePopups_;                  // children, bound to no cell
    int defaultRowHeight_ = 24;
};

// Makes a grid of class Grid from a page's placeholder grid (or from the grid a previous build
// made) and frees the placeholder; the page stores the result in the placeholder's field.
template <class Grid>
Grid* ReplacePlaceholder(model::T_ComDevice_Config& config, QTableWidget* placeholder) {
    auto* grid = new Grid(config, placeholder);
    delete placeholder;
    return grid;
}

// True from program start; opening a check-list or masked-edit popup sets it again. Some close
// handlers test it instead of the grid's EditAccepted.
bool EditorsCommitFlag();

}  // namespace zorvel::editors
