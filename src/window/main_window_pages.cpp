#include <QApplication>
#include <QTabWidget>

#include "window/main_window.h"

namespace zorvel::window {

void TFormMain::Create_All() {
    // Rebuilding deletes the pages' controls: the focus leaves them first, while they are whole,
    // so that the focus handlers never see a control half destroyed.
    if (QWidget* focused = QApplication::focusWidget();
        focused != nullptr && PagesParam_->isAncestorOf(focused)) {
        focused->clearFocus();
    }
    for (pages::PageId id : pages::CreateOrder()) {
        PageOf(id).Create();
    }
}

void TFormMain::Redraw_All() {
    for (pages::PageId id : pages::RedrawOrder()) {
        PageOf(id).Redraw();
    }
}

void TFormMain::UnLoad_All() {
    for (pages::PageId id : pages::UnLoadOrder()) {
        PageOf(id).UnLoad();
    }
}

bool TFormMain::Check_All(bool mode) {
    for (pages::PageId id : pages::CheckOrder()) {
        if (!PageOf(id).Check(mode)) {
            return false;
        }
    }
    return true;
}

// Steps through the visible pages, wrapping around, so that every page passed runs its show
// handler, as selecting the tabs one by one would.
void TFormMain::GotoItem(QWidget& sheet, QWidget* control) {
    const int target = PagesParam_->indexOf(&sheet);
    if (target < 0 || !PagesParam_->isTabVisible(target)) {
        return;
    }
    const int count = PagesParam_->count();
    while (PagesParam_->currentIndex() != target) {
        int next = PagesParam_->currentIndex();
        do {
            next = (next + 1) % count;
        } while (!PagesParam_->isTabVisible(next));
        PagesParam_->setCurrentIndex(next);
    }
    if (control != nullptr) {
        // A check may send the user to a control that a switch of the page left disabled, such
        // as a server of the local network while it is off: it is opened up to be corrected.
        for (QWidget* w = control; w != nullptr && w != &sheet; w = w->parentWidget()) {
            w->setEnabled(true);
        }
        control->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace zorvel::window
