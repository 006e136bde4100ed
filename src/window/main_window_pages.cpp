#include <QApplication>
#include <QTabWidget>
#include <algorithm>
#include <vector>

#include "model/current_model.h"
#include "rules/lan_rules.h"
#include "window/main_window.h"

namespace zorvel::window {

void TFormMain::Create_All() {
    // Rebuilding deletes the pages' controls: the focus leaves them first, while they are whole,
    // so that the focus handlers never see a control half destroyed.
    if (QWidget* focused = QApplication::focusWidget();
        focused != nullptr && PagesParam_->isAncestorOf(focused)) {
        focused->clearFocus();
    }
    // Controls made on the sheet in front would stay hidden: the tabs are hidden while the pages
    // are built, whoever asks for it.
    const bool shown = !PagesParam_->isHidden();
    PagesParam_->hide();
    for (pages::PageId id : pages::CreateOrder()) {
        // The first tab's page is built before the window is first shown, with any page that
        // places controls on it.
        const bool owed =
            deferPages_ && id != pages::PageId::Common && !Unbuilt(id).BuildsOnAnotherSheet();
        owed_[static_cast<int>(id)] = owed;
        if (owed) {
            ShowOwedTab(id);
        } else {
            Unbuilt(id).Create();
        }
    }
    PagesParam_->setVisible(shown);
}

// The tab row is right from the start: the network page names its tab after the model.
void TFormMain::ShowOwedTab(pages::PageId id) {
    QWidget& sheet = Unbuilt(id).Sheet();
    const bool shown = pages::TabShown(id);
    SetTabVisible(sheet, shown);
    if (id == pages::PageId::LAN && shown) {
        const std::string_view caption = rules::LanCaption(model::CurrentModel());
        SetTabCaption(sheet, QString::fromUtf8(caption.data(), qsizetype(caption.size())));
    }
}

void TFormMain::Redraw_All() {
    for (pages::PageId id : pages::RedrawOrder()) {
        if (!owed_[static_cast<int>(id)]) {
            Unbuilt(id).Redraw();
        }
    }
}

pages::Page& TFormMain::PageOf(pages::PageId id) {
    BuildOwedPage(id);
    return Unbuilt(id);
}

void TFormMain::BuildOwedPage(pages::PageId id) {
    if (!owed_[static_cast<int>(id)]) {
        return;
    }
    owed_[static_cast<int>(id)] = false;
    // Controls made on a shown sheet would stay hidden: a tab that is being brought to the front
    // is built hidden and shown again.
    QWidget& sheet = Unbuilt(id).Sheet();
    const bool hidden = sheet.isHidden();
    sheet.hide();
    Unbuilt(id).Create();
    const std::vector<pages::PageId> redrawn = pages::RedrawOrder();
    if (std::find(redrawn.begin(), redrawn.end(), id) != redrawn.end()) {
        Unbuilt(id).Redraw();
    }
    sheet.setVisible(!hidden);
}

void TFormMain::BuildOwedPages() {
    const std::array<bool, pages::kPageCount> owed = owed_;
    owed_.fill(false);
    for (pages::PageId id : pages::CreateOrder()) {
        if (owed[static_cast<int>(id)]) {
            Unbuilt(id).Create();
        }
    }
    for (pages::PageId id : pages::RedrawOrder()) {
        if (owed[static_cast<int>(id)]) {
            Unbuilt(id).Redraw();
        }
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
