/*
 * Implements the siren partitions picker: a one-cell grid that shows a number list such as
 * "1,3-5", and a frameless popup check list that it opens over itself. OpenList sizes the popup
 * from the grid's own width and height, loads the checks from the cell text through
 * Set_CheckListBox, and gives the popup the focus. The popup closes on Enter, Escape or a press
 * outside it, and hands the focus back to the grid. Its hideEvent then runs OnExit, where the
 * owner reads the checked items back. The grid mirrors its focus only in the cell colour, and it
 * acts only on Enter, a click or a double click.
 */
#include "pages/indic/siren_parts.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "editors/number_list.h"

namespace zorvel::pages {
namespace {

// Items flow top to bottom and wrap into this many columns, each taking half of the grid's inner
// width.
constexpr int kListColumns = 2;
// The popup is as tall as the item count, up to this many rows. So eight or fewer items stay in
// the first column, and more wrap into the second. Both scroll bars are off, so at most 16 items
// show.
constexpr int kMaxListRows = 8;

}  // namespace

// The list is parented to the grid but flagged as a popup, so it floats as its own top-level
// window and takes the mouse while shown. The yellow Base and Window colours paint both the item
// area and the frame.
SirenPartsList::SirenPartsList(SirenPartsGrid& grid) : QListWidget(&grid), grid_(grid) {
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setObjectName("PARTS_CLB");
    setFont(grid.font());
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Base, Qt::yellow);
    yellow.setColor(QPalette::Window, Qt::yellow);
    setPalette(yellow);
}

// Every item is made user-checkable and starts unchecked, so its check comes only from a later
// SetChecked.
void SirenPartsList::SetItems(const QStringList& texts) {
    clear();
    for (const QString& text : texts) {
        auto* item = new QListWidgetItem(text, this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

// An index outside the list has no item and reads as unchecked, so a currentRow() of -1 is
// harmless here.
bool SirenPartsList::Checked(int index) const {
    const QListWidgetItem* it = item(index);
    return it != nullptr && it->checkState() == Qt::Checked;
}

// An out-of-range index, such as -1 when there is no current row, is ignored.
void SirenPartsList::SetChecked(int index, bool checked) {
    if (QListWidgetItem* it = item(index)) {
        it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
}

// As a popup, the list receives presses anywhere on screen. A press outside its own rect closes
// it, and returning true keeps QListWidget from handling that press.
bool SirenPartsList::event(QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        !rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        Close();
        return true;
    }
    return QListWidget::event(event);
}

// Enter and Escape act alike and there is no cancel: the hide runs OnExit for either key.
void SirenPartsList::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            event->accept();
            Close();
            return;
        default:
            QListWidget::keyPressEvent(event);
    }
}

// hide() runs hideEvent, and so OnExit, before the grid regains focus; the grid's focusInEvent
// then paints the cell yellow again.
void SirenPartsList::Close() {
    hide();
    grid_.setFocus(Qt::OtherFocusReason);
}

// Flips the current row's check. With no current row nothing happens, because -1 reads as
// unchecked and SetChecked ignores it.
void SirenPartsList::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    SetChecked(currentRow(), !Checked(currentRow()));
}

// OnExit runs after the base handling on every hide, including hides not made by Close.
void SirenPartsList::hideEvent(QHideEvent* event) {
    QListWidget::hideEvent(event);
    if (OnExit) {
        OnExit();
    }
}

// One row and one column, with headers and scroll bars hidden and the last section stretched, make
// the single cell fill the width; resizeEvent fills the height. With editing and selection off,
// the cell cannot be typed into.
SirenPartsGrid::SirenPartsGrid(QWidget* parent) : QTableWidget(1, 1, parent) {
    setObjectName("SG_Indic_Sirena_Parts");
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setShowGrid(false);
    // Text, SetText and Paint use item(0, 0) directly, so this item must stay in place for the
    // grid's lifetime.
    auto* cell = new QTableWidgetItem;
    cell->setTextAlignment(Qt::AlignCenter);
    setItem(0, 0, cell);
    setCurrentCell(0, 0);
    list_ = new SirenPartsList(*this);
    Paint(false);
}

QString SirenPartsGrid::Text() const {
    return item(0, 0)->text();
}

void SirenPartsGrid::SetText(const QString& text) {
    item(0, 0)->setText(text);
}

void SirenPartsGrid::OpenList() {
    // Example: a grid 200 wide and 20 high, with 12 items and a list frame width of 1, gives rows
    // 8 and items 22 high. The grid size is then 99 by 22, and the popup is 200 by 8*22+3 = 179,
    // placed at the grid's top-left on screen.
    const int rows = std::min(list_->count(), kMaxListRows);
    const int itemHeight = height() + 2;
    // The list view wraps an item that reaches its last pixel row: one pixel more.
    const int frame = 2 * list_->frameWidth() + 1;
    list_->setGridSize(QSize((width() - 2 * list_->frameWidth()) / kListColumns, itemHeight));
    list_->setGeometry(
        QRect(mapToGlobal(QPoint(0, 0)), QSize(width(), std::max(rows, 1) * itemHeight + frame)));
    // The checks are reset and reloaded from the cell text on every opening, so the popup starts
    // from what the cell shows.
    Set_CheckListBox(Text(), ",", *list_, "-");
    if (list_->currentRow() < 0) {
        list_->setCurrentRow(0);
    }
    list_->show();
    list_->setFocus(Qt::PopupFocusReason);
}

void SirenPartsGrid::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OpenList();
    }
}

// The grid takes the focus before opening, so the cell is painted yellow beneath the popup.
void SirenPartsGrid::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    setFocus(Qt::MouseFocusReason);
    OpenList();
}

// This check keeps a double click from reopening a list that is already shown, which would reload
// its checks from the cell.
void SirenPartsGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (!list_->isVisible()) {
        OpenList();
    }
}

void SirenPartsGrid::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    Paint(true);
}

void SirenPartsGrid::focusOutEvent(QFocusEvent* event) {
    QTableWidget::focusOutEvent(event);
    Paint(false);
}

void SirenPartsGrid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    // The single row follows the viewport height, so the centred text sits in the middle of the
    // whole control.
    setRowHeight(0, viewport()->height());
}

// SG_Indic_Sirena_Parts_DrawCell: yellow while focused, the window colour otherwise.
void SirenPartsGrid::Paint(bool focused) {
    // When unfocused, the cell uses the palette's Base colour, so it matches the table's normal
    // background.
    item(0, 0)->setBackground(focused ? QColor(Qt::yellow) : palette().color(QPalette::Base));
}

// Clears every check, then checks each index that editors::ListedItems yields for the text, with
// the list's count passed as the bound.
void Set_CheckListBox(const QString& text, const QString& separator, SirenPartsList& list,
                      const QString& rangeMark) {
    for (int i = 0; i < list.count(); ++i) {
        list.SetChecked(i, false);
    }
    for (const int index : editors::ListedItems(text, separator, list.count(), rangeMark)) {
        list.SetChecked(index, true);
    }
}

}  // namespace zorvel::pages
