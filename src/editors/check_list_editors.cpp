/*
 * Implements the check-list popups. Each item's check state lives in its Qt::CheckStateRole.
 * Space, a left press in the box strip and a double click all go through ToggleCheck, which flips
 * the mark and then calls the ClickCheck hook. The event-group list overrides that hook to keep
 * group items and preset items consistent with each other. An end key sets the grid's EditAccepted
 * before focus goes back to the grid.
 */
#include "editors/check_list_editors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionViewItem>

#include "editors/edited_grid.h"
#include "editors/qt_colour.h"
#include "model/options/option_tables.h"

namespace zorvel::editors {
namespace {

constexpr int kFirstPresetCode = 101;

}  // namespace

TEditCLB::TEditCLB(EditedGrid* grid, QWidget* parent) : PopupList(grid, parent) {}

bool TEditCLB::Checked(int index) const {
    const QListWidgetItem* it = item(index);
    return it != nullptr && it->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void TEditCLB::SetChecked(int index, bool checked) {
    if (QListWidgetItem* it = item(index)) {
        it->setData(Qt::CheckStateRole, checked ? Qt::Checked : Qt::Unchecked);
    }
}

// Sets the marks directly without ClickCheck, so event-group presets are not recomputed here.
void TEditCLB::ClearChecks() {
    for (int i = 0; i < count(); ++i) {
        SetChecked(i, false);
    }
}

void TEditCLB::ToggleCheck(int index) {
    // currentRow() is -1 when no row is current, which this range check turns away.
    if (index < 0 || index >= count() || !IsItemEnabled(index)) {
        return;
    }
    SetChecked(index, !Checked(index));
    ClickCheck(index);
}

void TEditCLB::ClickCheck(int) {}

ItemLook TEditCLB::LookOf(int index, bool focused) const {
    return EnabledLook(index, focused, QColor(Qt::yellow));
}

void TEditCLB::PaintItem(QPainter& painter, const QRect& rect, int index, bool focused) const {
    const QRect boxArea(rect.left(), rect.top(), ItemHeight(), rect.height());
    painter.fillRect(boxArea, QColor(Qt::yellow));
    QStyleOptionViewItem box;
    box.initFrom(this);
    const int side = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    // Level with the item's text, which stands at the top of the row as in the grid's cells.
    const int textMiddle = rect.top() + kTextTop + QFontMetrics(painter.font()).height() / 2;
    box.rect =
        QRect(boxArea.left() + (boxArea.width() - side) / 2, textMiddle - side / 2, side, side);
    box.state = QStyle::State_Enabled | (Checked(index) ? QStyle::State_On : QStyle::State_Off);
    style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, &painter, this);
    // The base painting draws the item itself after the box strip has been filled and ticked.
    PopupList::PaintItem(painter, rect, index, focused);
}

void TEditCLB::keyPressEvent(QKeyEvent* event) {
    // Space is handled before any end-key test, so it only toggles and never closes the popup.
    if (event->key() == Qt::Key_Space) {
        event->accept();
        ToggleCheck(currentRow());
        return;
    }
    EditedGrid* grid = Grid();
    const EndKey end = EndKeyOf(*event);
    if (grid == nullptr || end == EndKey::None) {
        PopupList::keyPressEvent(event);
        return;
    }
    event->accept();
    // Only Enter accepts; any other end key leaves EditAccepted false.
    grid->EditAccepted = end == EndKey::Enter;
    PopupEditor::ReturnFocusToGrid(*this, *grid);
}

void TEditCLB::mousePressEvent(QMouseEvent* event) {
    PopupList::mousePressEvent(event);
    const QPoint pos = event->position().toPoint();
    const QModelIndex pressed = indexAt(pos);
    // The base press runs first, then a press within the box strip, ItemHeight wide from the
    // item's left edge, toggles that item.
    if (event->button() == Qt::LeftButton && pressed.isValid() &&
        pos.x() - visualRect(pressed).left() < ItemHeight()) {
        ToggleCheck(pressed.row());
    }
}

void TEditCLB::mouseDoubleClickEvent(QMouseEvent* event) {
    PopupList::mouseDoubleClickEvent(event);
    ToggleCheck(currentRow());
}

int TEventCLB::ItemCode(int index) {
    // Item i maps to table row i + 1.
    return model::EventGroupCodeAt(index + 1);
}

bool TEventCLB::IsPreset(int index) {
    return ItemCode(index) >= kFirstPresetCode;
}

// For example, with groups 3 and 5 checked, a preset whose set is {3, 5} becomes checked and one
// whose set is {3} is cleared. Items with an empty set are treated as plain groups and are left
// alone.
void TEventCLB::RecomputePresets() {
    model::EventGroupSet checkedGroups;
    for (int i = 0; i < count(); ++i) {
        if (Checked(i) && ItemCode(i) < kFirstPresetCode) {
            checkedGroups.set(ItemCode(i));
        }
    }
    for (int i = 0; i < count(); ++i) {
        const model::EventGroupSet presetSet = model::EventGroupSetAt(i + 1);
        if (presetSet.any()) {
            SetChecked(i, presetSet == checkedGroups);
        }
    }
}

void TEventCLB::ClickCheck(int index) {
    const model::EventGroupSet presetSet = model::EventGroupSetAt(index + 1);
    // A plain group was toggled, so re-derive which presets now match the checked groups.
    if (presetSet.none()) {
        RecomputePresets();
        viewport()->update();
        return;
    }
    const bool state = Checked(index);
    for (int i = 0; i < count(); ++i) {
        if (i != index) {
            const int code = ItemCode(i);
            // Every other item ends up checked only when the preset was checked and the item's
            // code is in the preset's set. Checking a preset therefore clears all items outside
            // it, and clearing a preset clears every other item. The bounds test keeps test()
            // within the set's size.
            SetChecked(i, code >= 0 && code < static_cast<int>(presetSet.size()) &&
                              presetSet.test(code) && state);
        }
    }
    viewport()->update();
}

ItemLook TEventCLB::LookOf(int index, bool focused) const {
    const bool preset = IsPreset(index);
    ItemLook look = EnabledLook(
        index, focused,
        preset ? QColor(Qt::yellow) : ToQColor(model::EventGroupBackground(ItemCode(index))));
    // Presets are shown bold on yellow; groups use the background their code has in the model.
    look.bold = preset;
    return look;
}

}  // namespace zorvel::editors
