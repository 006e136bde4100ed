#include "pages/keys/keys_controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMetaObject>
#include <QPushButton>

#include "editors/popup_editor.h"

namespace zorvel::pages {

void TClearPartsCLB::keyPressEvent(QKeyEvent* event) {
    const editors::EndKey end = editors::EndKeyOf(*event);
    if (end == editors::EndKey::None) {
        TEditCLB::keyPressEvent(event);
        return;
    }
    event->accept();
    if (OnEnd) {
        OnEnd(end == editors::EndKey::Enter);
    }
}

void TClearPartsCLB::focusOutEvent(QFocusEvent* event) {
    TEditCLB::focusOutEvent(event);
    // Queued, as a posted Escape: a press on the apply button that took the focus runs first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible() && OnEnd) {
                OnEnd(false);
            }
        },
        Qt::QueuedConnection);
}

}  // namespace zorvel::pages
