/*
 * Watches the application's events and focus changes to tell the window when an edit may be
 * complete, and to route undo and redo keys. The event filter is installed on the application, so
 * it sees input for every object, and the destructor removes it. A zero-interval single-shot timer
 * delays inputDone until the input has been handled. FocusChanged tracks the editable field of the
 * window that has the focus, with the text it held when last settled, so TypingInField can tell
 * whether it holds typing not yet recorded.
 */
#include "window/edits/edit_watcher.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace zorvel::window {
namespace {

bool IsUndoOrRedo(const QKeyEvent& key) {
    // Ctrl+Y is checked on its own besides the platform's undo and redo sequences.
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
           key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

}  // namespace

EditWatcher::EditWatcher(QWidget& window, std::function<void()> focusLeft,
                         std::function<void()> inputDone)
    : QObject(&window),
      window_(window),
      focusLeft_(std::move(focusLeft)),
      inputDone_(new QTimer(this)) {
    inputDone_->setSingleShot(true);
    inputDone_->setInterval(0);
    connect(inputDone_, &QTimer::timeout, this, std::move(inputDone));
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* old, QWidget* now) { FocusChanged(old, now); });
    qApp->installEventFilter(this);
}

EditWatcher::~EditWatcher() {
    qApp->removeEventFilter(this);
}

bool EditWatcher::TypingInField() const {
    // field_ is a guarded pointer, so a field deleted meanwhile reads as null and no typing is
    // reported.
    return field_ != nullptr && field_ == QApplication::focusWidget() &&
           field_->text() != fieldText_;
}

void EditWatcher::FieldSettled() {
    if (field_ != nullptr) {
        fieldText_ = field_->text();
    }
}

// Popups and dialogs of the window count as in it: their parents lead to it.
bool EditWatcher::InWindow(const QObject* object) const {
    for (const QWidget* w = qobject_cast<const QWidget*>(object); w != nullptr;
         w = w->parentWidget()) {
        if (w == &window_) {
            return true;
        }
    }
    return false;
}

void EditWatcher::FocusChanged(QWidget* old, QWidget* now) {
    if (old != nullptr && InWindow(old)) {
        focusLeft_();
    }
    auto* field = qobject_cast<QLineEdit*>(now);
    // focusLeft_ has already run with the old field still tracked; read-only fields and fields
    // outside the window are not tracked.
    field_ = field != nullptr && !field->isReadOnly() && InWindow(field) ? field : nullptr;
    FieldSettled();
}

bool EditWatcher::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            if (InWindow(watched)) {
                // Restarting the timer folds several inputs handled in one pass of the event loop
                // into a single inputDone call.
                inputDone_->start();
            }
            break;
        case QEvent::ShortcutOverride: {
            // Eaten here, the key is not claimed by the field and reaches the window's shortcut.
            const auto* widget = qobject_cast<const QWidget*>(watched);
            // Only widgets whose top-level window is the main window count here, unlike InWindow,
            // which also accepts popups parented to it.
            if (widget != nullptr && widget->window() == &window_ &&
                IsUndoOrRedo(static_cast<const QKeyEvent&>(*event)) && !TypingInField()) {
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zorvel::window
