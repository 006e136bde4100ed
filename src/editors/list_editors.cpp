/*
 * Implements the single-pick list popups. TEditLB closes through the grid on an end key, refuses
 * Enter on a disabled item, and turns a double click into an Enter on the next release. Subclasses
 * change only the background of unfocused items: TOptionLB takes it from an option table, and
 * TGsmLB from a supplied function.
 */
#include "editors/list_editors.h"

#include <QKeyEvent>
#include <utility>

#include "editors/edited_grid.h"
#include "editors/qt_colour.h"

namespace zorvel::editors {

TEditLB::TEditLB(EditedGrid* grid, QWidget* parent) : PopupList(grid, parent) {}

ItemLook TEditLB::LookOf(int index, bool focused) const {
    return EnabledLook(index, focused, ItemBackground(index));
}

void TEditLB::ClearForReuse() {
    PopupList::ClearForReuse();
    pickOnRelease_ = false;
}

QColor TEditLB::ItemBackground(int) const {
    return QColor(Qt::yellow);
}

void TEditLB::keyPressEvent(QKeyEvent* event) {
    EditedGrid* grid = Grid();
    const EndKey end = EndKeyOf(*event);
    if (grid == nullptr || end == EndKey::None) {
        PopupList::keyPressEvent(event);
        return;
    }
    event->accept();
    if (end == EndKey::Enter && !IsItemEnabled(currentRow())) {
        return;  // a disabled item cannot be confirmed; the popup stays open
    }
    // Only Enter marks the edit accepted; any other end key closes the popup with EditAccepted
    // false.
    grid->EditAccepted = end == EndKey::Enter;
    PopupEditor::ReturnFocusToGrid(*this, *grid);
}

void TEditLB::mouseDoubleClickEvent(QMouseEvent* event) {
    PopupList::mouseDoubleClickEvent(event);
    pickOnRelease_ = true;
}

void TEditLB::mouseReleaseEvent(QMouseEvent* event) {
    PopupList::mouseReleaseEvent(event);
    // The flag is cleared before the synthetic Enter is sent, so a later plain release does not
    // pick again.
    if (std::exchange(pickOnRelease_, false)) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        keyPressEvent(&enter);
    }
}

TOptionLB::TOptionLB(EditedGrid* grid, QWidget* parent, model::OptionTable table)
    : TEditLB(grid, parent), table_(table) {}

QColor TOptionLB::ItemBackground(int index) const {
    // Items count from 0 while option records are taken at index + 1, so item 0 uses record 1.
    const model::OptionRecord record = model::OptionRecordAt(table_, index + 1);
    return ToQColor(model::OptionBackground(table_, record));
}

void TGsmLB::ClearForReuse() {
    TEditLB::ClearForReuse();
    // A reused list falls back to yellow until the page supplies a function again.
    PhoneTypeBackground = nullptr;
}

QColor TGsmLB::ItemBackground(int index) const {
    return PhoneTypeBackground ? ToQColor(PhoneTypeBackground(index))
                               : TEditLB::ItemBackground(index);
}

}  // namespace zorvel::editors
