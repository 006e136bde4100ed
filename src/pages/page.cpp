/*
 * Holds what every tab page shares: the host, its id, its own sheet and caption, the last control
 * to take the focus, and the shape of the last build. TrackFocus records that control and passes
 * focus events to the host, and RestoreLastFocus gives the focus back to it.
 */
#include "pages/page.h"

#include <QRadioButton>
#include <QWidget>
#include <utility>

#include "shell/focus_colouring.h"
#include "shell/hint_table.h"

namespace zorvel::pages {

Page::Page(PageHost& host, PageId id, const char* sheetName, const QString& caption,
           std::span<const shell::R_HELP_Type> hints)
    : host_(host), id_(id), sheet_(new QWidget), caption_(caption) {
    sheet_->setObjectName(sheetName);
    shell::AddHelpTable(hints);
}

void Page::TrackFocus(QWidget& control) {
    shell::OnFocusChange(control, [this, &control](bool entered) {
        if (entered) {
            // lastFocused_ is a QPointer, so it becomes null when the control is deleted.
            lastFocused_ = &control;
            host_.Event_Enter(control);
        } else {
            host_.Event_Exit(control);
        }
    });
}

void Page::ShowTabByModel() {
    host_.SetTabVisible(*sheet_, TabShown(id_));
}

void Page::RestoreLastFocus() {
    QWidget* control = lastFocused_;
    const auto* radio = qobject_cast<QRadioButton*>(control);
    // A control that can no longer take the focus is forgotten, so later shows don't try it again.
    if (control == nullptr || !control->isEnabled() || control->isHidden() ||
        control->focusPolicy() == Qt::NoFocus || (radio != nullptr && !radio->isChecked())) {
        lastFocused_ = nullptr;
        return;
    }
    control->setFocus(Qt::OtherFocusReason);
}

bool Page::ShapeStays(std::vector<int> shape) {
    // The first call always returns false. Calling it twice with {1, 0} returns true the second
    // time; calling it with {1, 1} after that returns false.
    const bool stays = built_ && shape == builtShape_;
    builtShape_ = std::move(shape);
    built_ = true;
    return stays;
}

}  // namespace zorvel::pages
