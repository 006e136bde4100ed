// The tool that removes chosen partitions from every key at once.
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "editors/key_grid.h"
#include "model/model_counts.h"
#include "pages/keys/keys_controls.h"
#include "pages/keys/keys_layout.h"
#include "pages/keys/page_keys.h"
#include "pages/page_host.h"
#include "pages/page_order.h"
#include "shell/hint_table.h"
#include "shell/qt_text.h"

namespace zorvel::pages {
namespace {

// The buttons are at least this wide even when the partitions column is narrower.
constexpr int kClearButtonMinWidth = 160;

// Runs a handler when a mouse button goes down on the watched control.
class MouseDownWatcher : public QObject {
  public:
    MouseDownWatcher(QObject* watched, std::function<void()> handler)
        : QObject(watched), handler_(std::move(handler)) {}

  protected:
    // Acts on the press and consumes it. The apply therefore runs before the list's queued
    // focus-out, whose Escape then finds the list already hidden.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            handler_();
            return true;
        }
        return false;
    }

  private:
    std::function<void()> handler_;
};

// Both buttons and the list share one hint entry, and each button is tracked for the page's focus.
QPushButton* MakeClearButton(Page& page, QWidget& sheet, const char* name, const char* text) {
    auto* button = new QPushButton(QString::fromUtf8(text), &sheet);
    button->setObjectName(name);
    shell::SetHelp(*button, 719);
    page.TrackFocus(*button);
    return button;
}

}  // namespace

// clearNow gets the same geometry as clear, and only one of the two is shown at a time: clear
// opens the list, and clearNow applies it.
void PageKeys::BuildClearTool() {
    c_->clear = MakeClearButton(*this, Sheet(), "B_KeyPartClear", "Разделы для очистки");
    c_->clearNow = MakeClearButton(*this, Sheet(), "B_KeyPartClearNow", "Очистить разделы");
    c_->clearList = new TClearPartsCLB(&Sheet());
    c_->clearList->setObjectName("CLB_KEY_PartClear");
    c_->clearList->setFont(Grid()->font());
    shell::SetHelp(*c_->clearList, 719);
    c_->clearList->hide();
    // Enter applies; Escape and focus loss do not. All three go through the same hide path.
    c_->clearList->OnEnd = [this](bool apply) { CLB_Key_ClearPart_Hide(apply); };
    QObject::connect(c_->clear, &QPushButton::clicked, [this] { B_KeyPartClearClick(); });
    c_->clearNow->installEventFilter(
        new MouseDownWatcher(c_->clearNow, [this] { CLB_Key_ClearPart_Hide(true); }));
}

void PageKeys::PlaceClearTool(int top) {
    const KeyColumns columns = KeyColumnsOfModel();
    c_->clearNow->hide();
    // A model without a partitions column gets no tool.
    if (columns.parts == 0) {
        c_->clear->hide();
        return;
    }
    // The buttons start at the partitions column but are pulled left so they never pass the grid's
    // right edge. Example: a grid at x 10 with right edge 809, column left 700 and width 160 gives
    // min(710, 650) = 650.
    const int width = std::max(kClearButtonMinWidth, Grid()->ColWidth(columns.parts));
    const int left = std::min(Grid()->x() + ColumnLeft(*Grid(), columns.parts),
                              Grid()->geometry().right() + 1 - width);
    for (QPushButton* button : {c_->clear, c_->clearNow}) {
        button->setGeometry(left, top, width, kClearButtonHeight);
    }
    c_->clear->show();
    TClearPartsCLB& list = *c_->clearList;
    // The list is refilled on each placement, so it matches the current model's partition count.
    list.clear();
    list.addItems(PartitionItems());
    list.SetItemHeight(Grid()->RowHeight(0));
    // The list is as tall as all its items plus the frame, and it ends exactly at top, above the
    // buttons. Example: 8 items 20 high with frame 1 give 162, placed at top - 162.
    const int height = list.count() * list.ItemHeight() + 2 * list.frameWidth();
    list.setGeometry(left, top - height, width, height);
}

// With the list visible, this applies as Enter does; otherwise it opens the list.
void PageKeys::B_KeyPartClearClick() {
    if (c_->clearList->isVisible()) {
        CLB_Key_ClearPart_Hide(true);
    } else {
        CLB_Key_ClearPart_Show();
    }
}

// Each opening starts with nothing checked, and the apply button takes the open button's place.
void PageKeys::CLB_Key_ClearPart_Show() {
    TClearPartsCLB& list = *c_->clearList;
    list.ClearChecks();
    list.show();
    list.raise();
    list.setFocus(Qt::OtherFocusReason);
    c_->clearNow->show();
    c_->clear->hide();
}

void PageKeys::CLB_Key_ClearPart_Hide(bool apply) {
    // Returns early when the list is already hidden, so a second end, such as the queued focus-out
    // after an apply, does nothing.
    if (!c_->clearList->isVisible()) {
        return;
    }
    c_->clearList->hide();
    c_->clearNow->hide();
    if (apply) {
        KEY_ClearParts();
    }
    c_->clear->show();
    // The focus returns to the open button, since the list that held it is now hidden.
    c_->clear->setFocus(Qt::OtherFocusReason);
}

void PageKeys::KEY_ClearParts() {
    model::PartitionSet cleared;
    for (int i = 0; i < c_->clearList->count(); ++i) {
        // Item i stands for partition i+1.
        cleared.set(i + 1, c_->clearList->Checked(i));
    }
    model::T_ComDevice_Config& config = Host().Config();
    const int column = KeyColumnsOfModel().parts;
    for (int k = 1; k <= model::KeyCount(); ++k) {
        // Each key keeps only the partitions that were not checked; for example, {1,2,3} with {2}
        // checked leaves {1,3}. The cell is then rewritten from the stored set.
        config.SetKeyPartitions(k, config.KeyPartitions(k) & ~cleared);
        Grid()->SetCell(column, k,
                        shell::ToQString(model::PartitionRangesText(config.KeyPartitions(k))));
    }
}

}  // namespace zorvel::pages
