#include "editors/list_editors.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "editors/edit_grid.h"
#include "editors/qt_colour.h"

namespace zorvel::editors {
namespace {

const QColor kDisabledItemText(166, 202, 240);  // sky blue

}  // namespace

TEditLB::TEditLB(TEditSG* grid, QWidget* parent) : PopupList(grid, parent) {}

bool TEditLB::IsItemEnabled(int index) const {
    return index < 0 || static_cast<std::size_t>(index) >= ItemEnabled.size() || ItemEnabled[index];
}

void TEditLB::SetItemEnabled(int index, bool flag) {
    if (index < 0) {
        return;
    }
    if (static_cast<std::size_t>(index) >= ItemEnabled.size()) {
        ItemEnabled.resize(index + 1, false);
    }
    ItemEnabled[index] = flag;
    viewport()->update();
}

ItemLook TEditLB::LookOf(int index, bool focused) const {
    const bool enabled = IsItemEnabled(index);
    if (focused) {
        return {palette().color(QPalette::Highlight),
                enabled ? QColor(Qt::white) : palette().color(QPalette::Disabled, QPalette::Text)};
    }
    return {ItemBackground(index), enabled ? palette().color(QPalette::Text) : kDisabledItemText};
}

QColor TEditLB::ItemBackground(int) const {
    return QColor(Qt::yellow);
}

void TEditLB::keyPressEvent(QKeyEvent* event) {
    TEditSG* grid = Grid();
    const EndKey end = EndKeyOf(*event);
    if (grid == nullptr || end == EndKey::None) {
        PopupList::keyPressEvent(event);
        return;
    }
    event->accept();
    if (end == EndKey::Enter && !IsItemEnabled(currentRow())) {
        return;  // a disabled item cannot be confirmed; the popup stays open
    }
    grid->EditAccepted = end == EndKey::Enter;
    PopupEditor::ReturnFocusToGrid(*this, *grid);
}

void TEditLB::mouseDoubleClickEvent(QMouseEvent* event) {
    PopupList::mouseDoubleClickEvent(event);
    QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return,
                                                    Qt::NoModifier, QStringLiteral("\r")));
}

TOptionLB::TOptionLB(TEditSG* grid, QWidget* parent, model::OptionTable table)
    : TEditLB(grid, parent), table_(table) {}

QColor TOptionLB::ItemBackground(int index) const {
    const model::OptionRecord record = model::OptionRecordAt(table_, index + 1);
    return ToQColor(model::OptionBackground(table_, record));
}

QColor TGsmLB::ItemBackground(int index) const {
    return PhoneTypeBackground ? ToQColor(PhoneTypeBackground(index))
                               : TEditLB::ItemBackground(index);
}

}  // namespace zorvel::editors
