/*
 * Owner-draws the grid's list popups. A private delegate hands every paint to PopupList::PaintItem
 * and gives each item ItemHeight and one column's share of the viewport width. Per-item enabled
 * flags and reasons feed EnabledLook and the hint text. Every currentRowChanged runs
 * UpdateItemHint, which shows the long text or the unavailability reason in a window beside the
 * list. Mouse moves select the row under the pointer, with the last position kept on the grid.
 */
#include "editors/popup_list.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "editors/cell_text.h"
#include "editors/edited_grid.h"
#include "editors/editor_hooks.h"
#include "editors/item_hint.h"

namespace zorvel::editors {
namespace {

constexpr int kTextMargins = 4;  // left and right of an item's text

class PopupListDelegate : public QStyledItemDelegate {
  public:
    explicit PopupListDelegate(PopupList* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        painter->setClipRect(option.rect);
        painter->setFont(list_->font());
        // Focus is taken from currentIndex rather than option.state, so the drawn highlight always
        // follows currentRow.
        list_->PaintItem(*painter, option.rect, index.row(), index == list_->currentIndex());
        painter->restore();
    }

    // Check marks change only through the list's own handlers.
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&,
                     const QModelIndex&) override {
        return false;
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        const int width = list_->viewport()->width();
        // For example, 4 columns in a 400-pixel viewport make each item 100 wide, while 0 columns
        // make one item as wide as the viewport.
        return QSize(list_->Columns() > 0 ? width / list_->Columns() : width, list_->ItemHeight());
    }

  private:
    PopupList* list_;
};

}  // namespace

PopupList::PopupList(EditedGrid* grid, QWidget* parent)
    : QListWidget(parent), GridEditorControl(grid) {
    setItemDelegate(new PopupListDelegate(this));
    setUniformItemSizes(true);
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // as ClearForReuse sets it again
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);  // the 4 pixels a list popup adds to its items' height
    QPalette yellow = palette();
    yellow.setColor(QPalette::Base, Qt::yellow);
    setPalette(yellow);
    // Any change of the current row, by key or by mouse, refreshes the hint.
    connect(this, &QListWidget::currentRowChanged, this, [this] { UpdateItemHint(); });
}

void PopupList::SetItemHeight(int height) {
    itemHeight_ = height;
    // doItemsLayout makes the view ask the delegate's sizeHint again, so the new height takes
    // effect at once.
    doItemsLayout();
}

QStringList PopupList::Lines() const {
    QStringList lines;
    for (int i = 0; i < count(); ++i) {
        lines << item(i)->text();
    }
    return lines;
}

bool PopupList::IsItemEnabled(int index) const {
    // Negative indices also count as enabled, so nothing is ever read outside the vector.
    return index < 0 || static_cast<std::size_t>(index) >= ItemEnabled.size() || ItemEnabled[index];
}

void PopupList::SetItemEnabled(int index, bool flag) {
    if (index < 0) {
        return;
    }
    if (static_cast<std::size_t>(index) >= ItemEnabled.size()) {
        // Entries added between the old end and index are disabled. For example, with size 2,
        // SetItemEnabled(5, true) leaves items 2..4 disabled.
        ItemEnabled.resize(index + 1, false);
    }
    ItemEnabled[index] = flag;
    viewport()->update();
}

void PopupList::SetItemEnabled(int index, bool flag, Unavailable why) {
    SetItemEnabled(index, flag);
    // The reason is stored even for an enabled item, but UpdateItemHint shows it only while the
    // item is disabled.
    reasons_[index] = why;
}

ItemLook PopupList::EnabledLook(int index, bool focused, const QColor& background) const {
    const bool enabled = IsItemEnabled(index);
    if (focused) {
        // A focused item gets the highlight background, with white text if enabled and the
        // disabled text colour if not.
        return {palette().color(QPalette::Highlight),
                enabled ? QColor(Qt::white) : palette().color(QPalette::Disabled, QPalette::Text)};
    }
    return {background,
            palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text)};
}

void PopupList::SetColumns(int columns) {
    columns_ = columns;
    // Top-to-bottom flow with wrapping fills a column before moving right. Adjust re-lays the
    // items out on resize, so sizeHint's column width tracks the viewport.
    setFlow(columns > 0 ? QListView::TopToBottom : QListView::LeftToRight);
    setWrapping(columns > 0);
    setResizeMode(columns > 0 ? QListView::Adjust : QListView::Fixed);
    setHorizontalScrollBarPolicy(columns > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    doItemsLayout();
}

void PopupList::ClearForReuse() {
    clear();
    ItemEnabled.clear();
    reasons_.clear();
    // A new list's layout: the view's defaults and no horizontal scroll bar.
    columns_ = 0;
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setResizeMode(QListView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void PopupList::PaintItem(QPainter& painter, const QRect& rect, int index, bool focused) const {
    const ItemLook look = LookOf(index, focused);
    // The strip left of ItemAreaLeft is not filled here; a subclass draws its check box there.
    const QRect area = rect.adjusted(ItemAreaLeft(), 0, 0, 0);
    painter.fillRect(area, look.background);
    QFont font = painter.font();
    font.setBold(look.bold);
    painter.setFont(font);
    painter.setPen(look.text);
    const QFontMetrics metrics(font);
    // The baseline sits kTextTop plus the ascent below the item's top. The text starts half of
    // kTextMargins in, matching the full margin counted in LongestItemWidth.
    painter.drawText(
        QPoint(area.left() + kTextMargins / 2, area.top() + kTextTop + metrics.ascent()),
        ShortText(item(index)->text()));
}

int PopupList::LongestItemWidth() const {
    // Widths are measured in bold, so an item that LookOf draws bold still fits.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int longest = 0;
    for (int i = 0; i < count(); ++i) {
        longest = std::max(longest, metrics.horizontalAdvance(ShortText(item(i)->text())));
    }
    // For example, ItemAreaLeft 0 and a longest short text of 80 pixels give 84.
    return ItemAreaLeft() + longest + kTextMargins;
}

void PopupList::UpdateItemHint() {
    const int index = currentRow();
    // When hidden, with no current row, or with HideHint set, the hint window is left exactly as
    // it is.
    if (HideHint() || !isVisible() || index < 0) {
        return;
    }
    const QString text = item(index)->text();
    QString hint = LongText(text);
    // An item whose long text equals its short text has nothing extra to show.
    if (hint == ShortText(text)) {
        hint.clear();
    }
    // A disabled item says first why it cannot be chosen.
    if (const auto reason = reasons_.find(index);
        !IsItemEnabled(index) && reason != reasons_.end()) {
        // The reason and the long text are joined by "\r", with the reason first.
        hint = hint.isEmpty() ? UnavailableText(reason->second)
                              : UnavailableText(reason->second) + "\r" + hint;
    }
    if (hint.isEmpty()) {
        ReleaseItemHint();  // no stale explanation of another item
        return;
    }
    const QRect itemRect = visualItemRect(item(index));
    QPoint origin =
        viewport()->mapToGlobal(QPoint(itemRect.left(), itemRect.top() + itemRect.height() / 2));
    // The hint is placed at the item's vertical middle, moved right by the list's width so it sits
    // beside the list. ItemHintSize receives four times the list's width.
    origin.rx() += width();
    ShowItemHint(QRect(origin, ItemHintSize(hint, 4 * width())), hint);
}

void PopupList::mouseMoveEvent(QMouseEvent* event) {
    EditedGrid* grid = Grid();
    // A list that serves no grid keeps QListWidget's own mouse handling.
    if (grid == nullptr) {
        QListWidget::mouseMoveEvent(event);
        return;
    }
    // A move only rightward along the same line keeps the item chosen by the keyboard.
    const QPoint pos = event->position().toPoint();
    const QPoint last = grid->LastMousePos;
    // For example, after a last position of (10,20), a move to (15,20) is ignored. A move to
    // (5,20) or (15,21) selects the row under the pointer.
    if (pos.y() == last.y() && pos.x() >= last.x()) {
        return;
    }
    // The position is stored on the grid, not on the list.
    grid->LastMousePos = pos;
    const int row = indexAt(pos).row();
    // An empty spot gives row -1, which leaves the current row unchanged.
    if (row >= 0 && row != currentRow()) {
        setCurrentRow(row);
    }
}

}  // namespace zorvel::editors
