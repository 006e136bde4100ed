#include "editors/popup_list.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "editors/edit_grid.h"
#include "editors/editor_hooks.h"
#include "editors/item_hint.h"

namespace zorvel::editors {
namespace {

class PopupListDelegate : public QStyledItemDelegate {
  public:
    explicit PopupListDelegate(PopupList* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        painter->setClipRect(option.rect);
        painter->setFont(list_->font());
        list_->PaintItem(*painter, option.rect, index.row(), index == list_->currentIndex());
        painter->restore();
    }

    // Check marks change only through the list's own handlers.
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&,
                     const QModelIndex&) override {
        return false;
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return QSize(list_->viewport()->width(), list_->ItemHeight());
    }

  private:
    PopupList* list_;
};

}  // namespace

PopupList::PopupList(TEditSG* grid, QWidget* parent)
    : QListWidget(parent), GridEditorControl(grid) {
    setItemDelegate(new PopupListDelegate(this));
    setUniformItemSizes(true);
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);  // the 4 pixels a list popup adds to its items' height
    QPalette yellow = palette();
    yellow.setColor(QPalette::Base, Qt::yellow);
    setPalette(yellow);
    connect(this, &QListWidget::currentRowChanged, this, [this] { UpdateItemHint(); });
}

void PopupList::SetItemHeight(int height) {
    itemHeight_ = height;
    doItemsLayout();
}

QStringList PopupList::Lines() const {
    QStringList lines;
    for (int i = 0; i < count(); ++i) {
        lines << item(i)->text();
    }
    return lines;
}

void PopupList::PaintItem(QPainter& painter, const QRect& rect, int index, bool focused) const {
    const ItemLook look = LookOf(index, focused);
    const QRect area = rect.adjusted(ItemAreaLeft(), 0, 0, 0);
    painter.fillRect(area, look.background);
    QFont font = painter.font();
    font.setBold(look.bold);
    painter.setFont(font);
    painter.setPen(look.text);
    const QFontMetrics metrics(font);
    painter.drawText(QPoint(area.left() + 2, area.top() + 2 + metrics.ascent()),
                     ShortText(item(index)->text()));
}

void PopupList::UpdateItemHint() {
    const int index = currentRow();
    if (HideHint() || !isVisible() || index < 0) {
        return;
    }
    const QString text = item(index)->text();
    QString hint = LongText(text);
    if (hint == ShortText(text)) {
        hint.clear();
    }
    if (hint.isEmpty()) {
        ReleaseItemHint();  // no stale explanation of another item
        return;
    }
    const QRect itemRect = visualItemRect(item(index));
    QPoint origin =
        viewport()->mapToGlobal(QPoint(itemRect.left(), itemRect.top() + itemRect.height() / 2));
    origin.rx() += width();
    ShowItemHint(QRect(origin, ItemHintSize(hint, 4 * width())), hint);
}

void PopupList::mouseMoveEvent(QMouseEvent* event) {
    TEditSG* grid = Grid();
    if (grid == nullptr) {
        QListWidget::mouseMoveEvent(event);
        return;
    }
    // A move only rightward along the same line keeps the item chosen by the keyboard.
    const QPoint pos = event->position().toPoint();
    const QPoint last = grid->LastMousePos;
    if (pos.y() == last.y() && pos.x() >= last.x()) {
        return;
    }
    grid->LastMousePos = pos;
    const int row = indexAt(pos).row();
    if (row >= 0 && row != currentRow()) {
        setCurrentRow(row);
    }
}

}  // namespace zorvel::editors
