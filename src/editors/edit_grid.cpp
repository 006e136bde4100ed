/*
 * Implements TEditSG on top of QTableWidget while keeping its own text and editor tables, which
 * include the fixed row and column. The Qt model has one row and one column fewer, so view cell
 * (r-1, c-1) shows grid cell (c, r). Both FixedCellHeader views and the delegate paint through the
 * same virtual DrawCell, and the corner button is painted through the event filter. Qt's own
 * editors are never used: Enter, Space or a double click calls StartEdit, which picks how the
 * bound popup is placed and filled by its editor's class.
 */
#include "editors/edit_grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>

#include "editors/check_box_editor.h"
#include "editors/check_list_editors.h"
#include "editors/check_mark.h"
#include "editors/editor_hooks.h"
#include "editors/list_editors.h"
#include "editors/mask_editors.h"
#include "editors/number_list.h"
#include "editors/popup_editor.h"

namespace zorvel::editors {
namespace {

bool editorsCommitFlag = true;

// A string grid starts with five rows and five columns, the first of each fixed.
constexpr int kStringGridDefaultCount = 5;

// Data cells are painted by the grid, so that every descendant draws them its own way.
class GridCellDelegate : public QStyledItemDelegate {
  public:
    // The delegate is parented to the grid, so it goes with it; grid_ is not owned.
    explicit GridCellDelegate(TEditSG* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        painter->setClipRect(option.rect);
        painter->setFont(grid_->font());
        // Adding 1 turns view indexes into grid coordinates that count the fixed row and column.
        grid_->DrawCell(*painter, index.column() + 1, index.row() + 1, option.rect);
        painter->restore();
    }

  private:
    TEditSG* grid_;
};

// The fixed row (horizontal) or the fixed column (vertical), painted by the grid as well.
class FixedCellHeader : public QHeaderView {
  public:
    FixedCellHeader(Qt::Orientation orientation, TEditSG* grid)
        : QHeaderView(orientation, grid), grid_(grid) {
        setSectionsClickable(false);
        setHighlightSections(false);
        // Sections may shrink to 1 pixel, and users cannot resize them; sizes come from
        // SetColWidth and SetRowHeight.
        setMinimumSectionSize(1);
        setSectionResizeMode(QHeaderView::Fixed);
    }

  protected:
    // The pages size the fixed row and column themselves; measuring the model's labels would lay
    // out a text for every row each time the grid is laid out.
    QSize sectionSizeFromContents(int) const override {
        return {minimumSectionSize(), minimumSectionSize()};
    }

    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        // The fixed cell excludes the grid line, which is then drawn at the section's right and
        // bottom edges in the Dark colour.
        const QRect cell =
            rect.adjusted(0, 0, -TEditSG::GridLineWidth(), -TEditSG::GridLineWidth());
        painter->save();
        painter->setClipRect(rect);
        painter->setFont(grid_->font());
        if (orientation() == Qt::Horizontal) {
            // Horizontal section i is cell (i + 1, 0); vertical section i is cell (0, i + 1).
            grid_->DrawCell(*painter, logicalIndex + 1, 0, cell);
        } else {
            grid_->DrawCell(*painter, 0, logicalIndex + 1, cell);
        }
        painter->setPen(grid_->palette().color(QPalette::Dark));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->restore();
    }

  private:
    TEditSG* grid_;
};

QAbstractButton* CornerOf(QTableWidget* grid) {
    // The first direct child button is taken to be the table's corner button.
    return grid->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

bool EditorsCommitFlag() {
    return editorsCommitFlag;
}

TEditSG::TEditSG(model::T_ComDevice_Config& config, QTableWidget* templateGrid)
    : QTableWidget(templateGrid->parentWidget()), Config(config) {
    setObjectName(templateGrid->objectName());
    setGeometry(templateGrid->geometry());
    setFont(templateGrid->font());
    setFrameShape(QFrame::Box);  // the 3-D look off: a flat single line
    setLineWidth(1);
    setHorizontalHeader(new FixedCellHeader(Qt::Horizontal, this));
    setVerticalHeader(new FixedCellHeader(Qt::Vertical, this));
    setItemDelegate(new GridCellDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    // Tooltips over the fixed row and column arrive through these filters, so they can show column
    // hints too.
    horizontalHeader()->viewport()->installEventFilter(this);
    verticalHeader()->viewport()->installEventFilter(this);
    if (QAbstractButton* corner = CornerOf(this)) {
        corner->installEventFilter(this);
    }
    // The rows are sized first with no columns, so the row vectors start empty. SetColCount then
    // widens them, and it also makes (1, 1) current.
    SetRowCount(kStringGridDefaultCount);
    SetColCount(kStringGridDefaultCount);
    // The line width is subtracted here because SetRowHeight adds it back to every section.
    SetDefaultRowHeight(templateGrid->verticalHeader()->defaultSectionSize() - GridLineWidth());
    // isVisibleTo copies the placeholder's own visibility setting, which stays true even while the
    // page is hidden.
    setVisible(templateGrid->isVisibleTo(templateGrid->parentWidget()));
    // The grid goes directly after the placeholder in the tab order, so it keeps that place when
    // the placeholder is deleted.
    QWidget::setTabOrder(templateGrid, this);
}

TEditSG::~TEditSG() {
    // The popups go with the grid; their close handlers must not see a grid half destroyed.
    for (PopupEditor* popup : findChildren<PopupEditor*>()) {
        popup->OnHide = nullptr;
    }
}

void TEditSG::Reset() {
    // Spares left over from an earlier Reset are still direct children, so the loop below finds
    // and keeps them again.
    sparePopups_.clear();
    for (PopupEditor* popup : findChildren<PopupEditor*>(Qt::FindDirectChildrenOnly)) {
        popup->OnHide = nullptr;
        // A popup counts as reusable when its editor is a PopupList. Every other popup is deleted,
        // and every popup's close handler is unhooked first.
        if (auto* list = dynamic_cast<PopupList*>(popup->Editor())) {
            popup->ClearForReuse();
            list->ClearForReuse();
            sparePopups_.push_back(popup);
        } else {
            delete popup;
        }
    }
    columns_.clear();
    texts_.clear();
    // The column sets and cell bindings hold only pointers; the popups they named were kept or
    // deleted above.
    cellEditors_.clear();
    // Emptying the view drops every row and column, so the rebuilt rows take the default height.
    // Leaving no current index lets SetColCount make (1, 1) current again.
    setRowCount(0);
    setColumnCount(0);
    EditAccepted = false;
    LastMousePos = {};
    SetRowCount(kStringGridDefaultCount);
    SetColCount(kStringGridDefaultCount);
}

PopupEditor* TEditSG::TakeSparePopup(const std::type_info& editorClass) {
    for (auto it = sparePopups_.begin(); it != sparePopups_.end(); ++it) {
        const QWidget* editor = (*it)->Editor();
        // The match is exact, so an editor of a derived class does not match a request for its
        // base. Each spare's editor was a PopupList when it was kept, so it is not null here.
        if (typeid(*editor) == editorClass) {
            PopupEditor* popup = *it;
            sparePopups_.erase(it);
            return popup;
        }
    }
    return nullptr;
}

int TEditSG::RowCount() const {
    return static_cast<int>(texts_.size());
}

void TEditSG::SetRowCount(int rows) {
    // Row 0 always exists, and the view holds the rows after it. Added rows get ColCount() empty
    // texts and no editors, while shrinking drops the trailing rows.
    rows = std::max(rows, 1);
    texts_.resize(rows, std::vector<QString>(ColCount()));
    cellEditors_.resize(rows, std::vector<PopupEditor*>(ColCount(), nullptr));
    setRowCount(rows - 1);  // new rows take the default row height
    if (!currentIndex().isValid() && rows > 1 && ColCount() > 1) {
        SetCurrentCell(1, 1);
    }
}

int TEditSG::ColCount() const {
    return static_cast<int>(columns_.size());
}

void TEditSG::SetColCount(int cols) {
    cols = std::max(cols, 1);
    for (auto& row : texts_) {
        row.resize(cols);
    }
    for (auto& row : cellEditors_) {
        row.resize(cols, nullptr);
    }
    while (ColCount() < cols) {
        // New columns get an empty editor set; the resize below destroys the sets of removed
        // columns.
        columns_.push_back(std::make_unique<ColumnEditorSet>());
    }
    columns_.resize(cols);
    setColumnCount(cols - 1);
    if (!currentIndex().isValid() && RowCount() > 1 && cols > 1) {
        SetCurrentCell(1, 1);
    }
}

QString TEditSG::Cell(int col, int row) const {
    // Out-of-range reads return an empty text, so callers may read past either end.
    if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount()) {
        return {};
    }
    return texts_[row][col];
}

void TEditSG::SetCell(int col, int row, const QString& text) {
    if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount()) {
        return;
    }
    texts_[row][col] = text;
    // Row 0 and column 0 live in the header viewports, which are repainted whole. A data cell
    // repaints only its own rectangle, moved from grid coordinates into viewport coordinates.
    if (row == 0) {
        horizontalHeader()->viewport()->update();
    } else if (col == 0) {
        verticalHeader()->viewport()->update();
    } else {
        viewport()->update(CellRect(col, row).translated(-viewport()->pos()));
    }
}

PopupEditor* TEditSG::CellEditor(int col, int row) const {
    // Row 0 is never editable, but column 0 of a data row may be bound.
    if (row < 1 || row >= RowCount() || col < 0 || col >= ColCount()) {
        return nullptr;
    }
    return cellEditors_[row][col];
}

void TEditSG::SetCellEditor(int col, int row, PopupEditor* popup) {
    if (row >= 1 && row < RowCount() && col >= 0 && col < ColCount()) {
        cellEditors_[row][col] = popup;
    }
}

const ColumnEditorSet& TEditSG::ColumnEditors(int col) const {
    static const ColumnEditorSet kNone;
    // An out-of-range column reads as a shared empty set, while the mutable accessor throws
    // std::out_of_range.
    return col >= 0 && col < ColCount() ? *columns_[col] : kNone;
}

ColumnEditorSet& TEditSG::MutableColumnEditors(int col) {
    return *columns_.at(col);
}

QString TEditSG::ColumnHint(int col) const {
    const ColumnEditorSet& set = ColumnEditors(col);
    return set.popups.empty() ? QString() : set.popups.front()->toolTip();
}

int TEditSG::Row() const {
    // Adding 1 converts the view's current index to grid coordinates; 0 is returned only when
    // there is no current index.
    return currentIndex().isValid() ? currentIndex().row() + 1 : 0;
}

int TEditSG::Col() const {
    return currentIndex().isValid() ? currentIndex().column() + 1 : 0;
}

void TEditSG::SetCurrentCell(int col, int row) {
    // Only data cells can be made current; fixed or out-of-range cells are ignored.
    if (row >= 1 && row < RowCount() && col >= 1 && col < ColCount()) {
        setCurrentCell(row - 1, col - 1);
    }
}

bool TEditSG::TakePressAt(const QPoint& global) {
    const QPoint inGrid = viewport()->mapFromGlobal(global);
    const QModelIndex pressed = indexAt(inGrid);
    // A press on a data cell makes it current and is taken. A press elsewhere is taken only when
    // the widget under it is the viewport itself, such as the empty area below the last row.
    if (viewport()->rect().contains(inGrid) && pressed.isValid()) {
        SetCurrentCell(pressed.column() + 1, pressed.row() + 1);
        return true;
    }
    return QApplication::widgetAt(global) == viewport();
}

QRect TEditSG::CellRect(int col, int row) const {
    // Data cells follow the scroll position, so a scrolled-off cell gets a position outside the
    // viewport; fixed cells take their header's position.
    const int x =
        col == 0 ? verticalHeader()->x() : viewport()->x() + columnViewportPosition(col - 1);
    const int y =
        row == 0 ? horizontalHeader()->y() : viewport()->y() + rowViewportPosition(row - 1);
    return QRect(x, y, ColWidth(col), RowHeight(row));
}

int TEditSG::ColWidth(int col) const {
    // Sections include the grid line: SetColWidth(3, 50) makes the section 51 wide, and
    // ColWidth(3) then returns 50.
    const int section = col == 0 ? verticalHeader()->width() : columnWidth(col - 1);
    return section - GridLineWidth();
}

void TEditSG::SetColWidth(int col, int width) {
    if (col == 0) {
        // The fixed column's width is the vertical header's width.
        verticalHeader()->setFixedWidth(width + GridLineWidth());
    } else if (col < ColCount()) {
        setColumnWidth(col - 1, width + GridLineWidth());
    }
}

int TEditSG::RowHeight(int row) const {
    const int section = row == 0 ? horizontalHeader()->height() : rowHeight(row - 1);
    return section - GridLineWidth();
}

void TEditSG::SetRowHeight(int row, int height) {
    if (row == 0) {
        // The title row's height is the horizontal header's height.
        horizontalHeader()->setFixedHeight(height + GridLineWidth());
    } else if (row < RowCount()) {
        setRowHeight(row - 1, height + GridLineWidth());
    }
}

void TEditSG::SetDefaultRowHeight(int height) {
    defaultRowHeight_ = height;
    verticalHeader()->setDefaultSectionSize(height + GridLineWidth());
    // Every row, including title row 0, is set to the new height.
    for (int row = 0; row < RowCount(); ++row) {
        SetRowHeight(row, height);
    }
}

void TEditSG::SetScrollBars(bool horizontal, bool vertical) {
    // A bar is shown as needed or never, but never forced on.
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TEditSG::LayOutNow() {
    updateGeometries();
    // Qt shows or hides a scroll bar in a queued call after its range changes.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // The second pass places the headers and viewport around the bars just shown or hidden.
    updateGeometries();
}

void TEditSG::SetChecksFromCell(int col, int row, TEditCLB* checkList) {
    SetChecksFromList(Cell(col, row), QStringLiteral(","), *checkList, QStringLiteral("-"));
}

// By default the editor is left as it is, and the empty result makes the cell's own text the
// initial text.
QString TEditSG::PrepareEditor(int, PopupEditor*, int, int) {
    return {};
}

void TEditSG::StartEdit() {
    const int row = Row();
    PopupEditor* popup = CellEditor(Col(), row);
    // Nothing opens on the title row or on an unbound cell.
    if (row == 0 || popup == nullptr) {
        return;
    }
    // PrepareEditor runs before the editor's class is examined, so it may still reconfigure the
    // editor. Its arguments come as row then col.
    const QString text = PrepareEditor(Tag, popup, row, Col());
    QWidget* editor = popup->Editor();
    // TEventCLB derives from TEditCLB and takes the check-list branch. Editors of other classes
    // open nothing, and every branch except the masked edit hides the hints.
    if (dynamic_cast<TEditLB*>(editor) != nullptr) {
        SetHintsShown(false);
        ShowListEditor(popup);
    } else if (dynamic_cast<TEditCLB*>(editor) != nullptr) {
        SetHintsShown(false);
        ShowCheckListEditor(popup);
    } else if (dynamic_cast<TMaskEdit*>(editor) != nullptr) {
        ShowTextEditor(popup, text);
    } else if (dynamic_cast<TEditCheckBox*>(editor) != nullptr) {
        SetHintsShown(false);
        ToggleCheckCell(popup);
    }
}

void TEditSG::PlaceListPopup(PopupEditor* popup, PopupList& list) {
    const QRect cell = CellRect(Col(), Row());
    // Items are one pixel taller than the cell, which is its height plus the grid line.
    list.SetItemHeight(cell.height() + 1);
    const QScreen* display = screen();
    const int height =
        std::min(list.count() * list.ItemHeight() + 4, display->geometry().height() / 2);
    QPoint topLeft = mapToGlobal(cell.topLeft());
    const QRect workArea = display->availableGeometry();
    if (topLeft.y() + height > workArea.y() + workArea.height()) {
        // The popup is shifted up by its height less the cell's, so its bottom lines up with the
        // cell's bottom.
        topLeft.ry() += cell.height() - height;  // open upward, bottom on the cell's bottom
    }
    popup->setGeometry(QRect(topLeft, QSize(cell.width(), height)));
    list.setGeometry(0, 0, cell.width(), height);
}

namespace {

// A list popup is at least as wide as its longest item in each of its columns, so that no item
// is cut; it stays on the screen, moved to the left where it would leave it.
void WidenToLongestItem(QWidget& popup, PopupList& list) {
    const int frame = 2 * list.frameWidth();
    // Only a single-column list can need a vertical scroll bar, and only when its items are taller
    // than the popup.
    const bool scrolls =
        list.Columns() == 0 && list.count() * list.ItemHeight() + frame > popup.height();
    // For example, longest item 80, three columns and a frame of 1 give 80 × 3 + 2 = 242.
    const int needed = list.LongestItemWidth() * std::max(list.Columns(), 1) + frame +
                       (scrolls ? list.style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
    // The popup only grows, never narrows.
    if (needed <= popup.width()) {
        return;
    }
    QRect geometry = popup.geometry();
    geometry.setWidth(needed);
    if (const QScreen* display = popup.screen()) {
        const QRect workArea = display->availableGeometry();
        if (geometry.right() > workArea.right()) {
            geometry.moveRight(workArea.right());
        }
    }
    popup.setGeometry(geometry);
    list.setGeometry(0, 0, needed, geometry.height());
}

}  // namespace

void TEditSG::ShowListEditor(PopupEditor* popup) {
    // The edit is not accepted until the list itself accepts it.
    EditAccepted = false;
    auto* list = static_cast<TEditLB*>(popup->Editor());
    PlaceListPopup(popup, *list);
    WidenToLongestItem(*popup, *list);
    const int index = IndexOfLine(Cell(Col(), Row()), list->Lines());
    // An index past the list's end selects the first item, and a negative one is reset to 0 just
    // below.
    list->setCurrentRow(index < list->count() ? index : 0);
    if (list->currentRow() < 0) {
        list->setCurrentRow(0);
    }
    popup->show();
    list->setFocus(Qt::PopupFocusReason);
    list->UpdateItemHint();
}

void TEditSG::ShowCheckListEditor(PopupEditor* popup) {
    // A check list commits by default; only Escape withdraws it.
    EditAccepted = true;
    editorsCommitFlag = true;
    auto* checkList = static_cast<TEditCLB*>(popup->Editor());
    PlaceListPopup(popup, *checkList);
    WidenToLongestItem(*popup, *checkList);
    // The checks are set after the popup is sized and before it shows.
    SetChecksFromCell(Col(), Row(), checkList);
    popup->show();
    checkList->setFocus(Qt::PopupFocusReason);
    checkList->UpdateItemHint();
}

void TEditSG::ShowTextEditor(PopupEditor* popup, const QString& text) {
    EditAccepted = true;
    editorsCommitFlag = true;
    auto* edit = static_cast<TMaskEdit*>(popup->Editor());
    const QRect cell = CellRect(Col(), Row());
    const QSize size(cell.width() + 1, cell.height() + 1);
    // The popup is one pixel larger than the cell and shifted up and left by one, so the edit also
    // covers the grid lines above and left of the cell.
    popup->setGeometry(QRect(mapToGlobal(cell.topLeft() - QPoint(1, 1)), size));
    edit->setGeometry(QRect(QPoint(0, 0), size));
    // The fallback is the cell's whole text, including any "|long" part.
    edit->setText(text.isEmpty() ? Cell(Col(), Row()) : text);
    popup->show();
    edit->setVisible(true);
    edit->setFocus(Qt::PopupFocusReason);
    // All text is selected, so typing replaces it.
    edit->selectAll();
}

void TEditSG::ToggleCheckCell(PopupEditor* popup) {
    if (popup->Editor() == nullptr || Row() <= 0 || CellEditor(Col(), Row()) == nullptr) {
        return;
    }
    const QString& emptyBox = EmptyBoxText();
    // An empty box becomes ticked. Any other text, a blank cell included, becomes an empty box.
    SetCell(Col(), Row(), Cell(Col(), Row()) != emptyBox ? emptyBox : TickedBoxText());
    if (popup->OnHide) {
        // Calling the close handler directly lets the page store the new value as if a popup had
        // closed.
        popup->OnHide(popup);  // the popup itself is never shown
    }
}

void TEditSG::DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
    DefaultDrawCell(painter, col, row, rect);
}

// The style's face colour, not the grid's own palette, which turns yellow while it has the focus.
QColor TEditSG::FixedColour() const {
    return QApplication::palette(this).color(QPalette::Button);
}

bool TEditSG::IsFocusedCell(int col, int row) const {
    return hasFocus() && col == Col() && row == Row();
}

void TEditSG::DefaultDrawCell(QPainter& painter, int col, int row, const QRect& rect) {
    QColor background = palette().color(QPalette::Base);
    QColor text = palette().color(QPalette::Text);
    // Fixed cells take button colours, the focused current cell the highlight colours, and all
    // other cells the base colours.
    if (row == 0 || col == 0) {
        background = FixedColour();
        text = palette().color(QPalette::ButtonText);
    } else if (IsFocusedCell(col, row)) {
        background = palette().color(QPalette::Highlight);
        text = palette().color(QPalette::HighlightedText);
    }
    painter.fillRect(rect, background);
    painter.setFont(font());
    painter.setPen(text);
    // Only one line is drawn, inset 2 pixels from the top-left, and anything past the cell is
    // clipped by the caller.
    painter.drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     ShortText(Cell(col, row)));
}

void TEditSG::DrawTextCell(QPainter& painter, int col, int row, const QRect& rect,
                           const QColor& background, const QColor& textColour, bool indented) {
    painter.fillRect(rect, background);
    painter.setPen(textColour);
    // The painter's font was set by the delegate, header or corner painter that called DrawCell.
    DrawCellText(painter, rect, ShortText(Cell(col, row)), indented);
}

void TEditSG::DrawRowCell(QPainter& painter, int col, int row, const QRect& rect,
                          const QColor& rowBackground, const QColor& rowText, bool indented) {
    if (row == 0 || col == 0) {
        // Fixed cells are always centred, even in an indented grid.
        DrawTextCell(painter, col, row, rect, FixedColour(), palette().color(QPalette::ButtonText),
                     false);
    } else if (IsFocusedCell(col, row)) {
        DrawTextCell(painter, col, row, rect, PaleYellow(), palette().color(QPalette::Text),
                     indented);
    } else {
        DrawTextCell(painter, col, row, rect, rowBackground, rowText, indented);
    }
}

void TEditSG::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        // The key still reaches QTableWidget afterwards.
        StartEdit();
    }
    QTableWidget::keyPressEvent(event);
}

void TEditSG::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base handler runs first, so the double-clicked cell is current before StartEdit.
    QTableWidget::mouseDoubleClickEvent(event);
    StartEdit();
}

void TEditSG::ShowColumnHint(QHelpEvent* event, const QPoint& viewportPos) {
    // A negative x lies over the fixed column. columnAt returns -1 past the last column, which
    // also gives column 0.
    const int col = viewportPos.x() < 0 ? 0 : columnAt(viewportPos.x()) + 1;
    const QString hint = ColumnHint(col);
    if (hint.isEmpty()) {
        QToolTip::hideText();
        // An empty hint hides any tip already shown.
        event->ignore();
        return;
    }
    QToolTip::showText(event->globalPos(), hint, this);
}

bool TEditSG::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        ShowColumnHint(help, help->pos());
        // Every tooltip over the viewport is consumed here, whether or not a hint was shown.
        return true;
    }
    return QTableWidget::viewportEvent(event);
}

bool TEditSG::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && watched != nullptr && watched->isWidgetType()) {
        auto* help = static_cast<QHelpEvent*>(event);
        // The pointer is mapped from the watched widget into viewport coordinates. The vertical
        // header gives a negative x, which means column 0, and the horizontal header gives the x
        // of the column above it.
        const QPoint pos =
            viewport()->mapFrom(this, static_cast<QWidget*>(watched)->mapTo(this, help->pos()));
        ShowColumnHint(help, pos);
        return true;
    }
    if (event->type() == QEvent::Paint && watched == CornerOf(this)) {
        auto* corner = static_cast<QWidget*>(watched);
        QPainter painter(corner);
        painter.setFont(font());
        // The corner button's own painting is replaced by cell (0, 0), with lines matching the
        // fixed headers.
        const QRect cell(0, 0, ColWidth(0), RowHeight(0));
        DrawCell(painter, 0, 0, cell);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(corner->rect().topRight(), corner->rect().bottomRight());
        painter.drawLine(corner->rect().bottomLeft(), corner->rect().bottomRight());
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

}  // namespace zorvel::editors
