/*
 * Routes every way text can enter a QLineEdit through one check before the edit takes it. An event
 * filter on the edit catches key presses, committed input-method text, context-menu pastes,
 * middle-button selection pastes and drops. Each path ends in Take, which splits the text into
 * code points, asks the subclass's RefusalOf about each one, names the refused ones in a single
 * hint and hands the rest to Put. With Pastes::Untouched only typed character keys are checked,
 * and every other path is left to the edit; a read-only edit is never changed through Take.
 */
#include "shell/field_input.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <memory>

namespace zorvel::shell {
namespace {

// The code points of a text, each as a string of its own.
QStringList CodePoints(const QString& text) {
    // toUcs4 joins surrogate pairs, so a character outside the Basic Multilingual Plane is checked
    // and named in the hint as one character, not two halves.
    QStringList points;
    for (const char32_t c : text.toUcs4()) {
        points << QString::fromUcs4(&c, 1);
    }
    return points;
}

// Shortcuts with Ctrl or Alt are not characters even when they carry printable text, so they fall
// through to the edit's own handling.
bool IsCharacterKey(const QKeyEvent& key) {
    const QString typed = key.text();
    return !typed.isEmpty() && typed.at(0).isPrint() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// The context menu's paste action: Qt connects it to QLineEdit::paste, in one of two ways
// depending on its version.
bool TakePasteAction(QAction& action, QLineEdit& edit) {
    // A disconnect only removes a connection made in the same form, so both forms are tried; true
    // means this action was wired to the edit's paste and is now cut from it.
    const bool byName = QObject::disconnect(&action, SIGNAL(triggered()), &edit, SLOT(paste()));
    const bool byPointer =
        QObject::disconnect(&action, &QAction::triggered, &edit, &QLineEdit::paste);
    return byName || byPointer;
}

}  // namespace

// Parenting the filter to the edit deletes it together with the edit; installing it on the edit
// lets it see each event before QLineEdit handles it.
FieldInput::FieldInput(QLineEdit& edit, Pastes pastes)
    : QObject(&edit), edit_(edit), pastes_(pastes) {
    edit.installEventFilter(this);
}

// By default nothing is dropped silently: every refused character is named in the hint.
bool FieldInput::DroppedQuietly(const QString&) const {
    return false;
}

QString FieldInput::FieldChars() const {
    return {};
}

// insert replaces the selection and still applies the edit's max length and mask, so the length
// cut only ever falls on characters that were accepted.
void FieldInput::Put(const QString& text, bool) {
    edit_.insert(text);
}

bool FieldInput::EditKey(QKeyEvent&) {
    return false;
}

void FieldInput::Take(const QString& text, bool pasted) {
    QString accepted;
    RefusedChars refused;
    // Example: if a subclass refuses letters and drops "-" quietly, pasting "12-a" skips "-",
    // hints "a" and puts "12"; typed, the same "-" goes to RefusalOf like any other character.
    for (const QString& c : CodePoints(text)) {
        if (pasted && DroppedQuietly(c)) {
            continue;
        }
        if (const std::optional<Refusal> why = RefusalOf(c)) {
            refused.Add(c, *why);
        } else {
            accepted += c;
        }
    }
    if (!refused.Empty()) {
        HintRefused(edit_, refused.HintText(FieldChars()));
    }
    // When every character is refused, Put is not called, so the selection and text stay as they
    // were.
    if (!accepted.isEmpty()) {
        Put(accepted, pasted);
    }
}

bool FieldInput::TypedKey(QKeyEvent& key) {
    // EditKey runs first, so a subclass can claim any key, the paste key included.
    if (EditKey(key)) {
        return true;
    }
    const bool editable = !edit_.isReadOnly();
    if (pastes_ == Pastes::Checked && editable && key.matches(QKeySequence::Paste)) {
        Take(QApplication::clipboard()->text(), true);
        return true;
    }
    if (!IsCharacterKey(key)) {
        return false;  // editing and navigation keys are not characters
    }
    // If any code point would be refused, the whole key text goes through Take so the refusal is
    // hinted and the rest put; a quietly dropped character alone does not trigger this.
    for (const QString& c : CodePoints(key.text())) {
        if (!DroppedQuietly(c) && RefusalOf(c)) {
            // In a read-only edit a refused key is swallowed without a hint, since nothing could
            // be put anyway.
            if (editable) {
                Take(key.text(), false);
            }
            return true;
        }
    }
    return false;  // the edit types it as usual, within its length and mask
}

void FieldInput::ShowContextMenu(const QPoint& globalPos) {
    // createStandardContextMenu returns a menu the caller owns; the unique_ptr deletes it once
    // exec has returned, after any triggered action has run.
    std::unique_ptr<QMenu> menu(edit_.createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        // Only the paste action is rewired; all other standard actions keep their connections to
        // the edit.
        if (TakePasteAction(*action, edit_)) {
            QObject::connect(action, &QAction::triggered, this,
                             [this] { Take(QApplication::clipboard()->text(), true); });
        }
    }
    menu->exec(globalPos);
}

bool FieldInput::eventFilter(QObject* watched, QEvent* event) {
    // The edit that is being destroyed is a plain widget by now; the focus it gives up on the way
    // is no longer the user's.
    if (qobject_cast<QLineEdit*>(watched) == nullptr) {
        return false;
    }
    // Every path except key presses is checked only for a Checked, editable edit; otherwise the
    // event goes to QLineEdit unchanged.
    const bool checked = pastes_ == Pastes::Checked && !edit_.isReadOnly();
    switch (event->type()) {
        case QEvent::KeyPress:
            // The burst is continued on each key press and ended only by a lasting focus loss
            // below.
            ContinueBurst(edit_);
            return TypedKey(*static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod: {
            auto* input = static_cast<QInputMethodEvent*>(event);
            // Text still being composed passes to the edit, so the composition stays visible; only
            // a finished commit is checked.
            if (checked && !input->commitString().isEmpty() && input->preeditString().isEmpty()) {
                Take(input->commitString(), false);
                return true;
            }
            break;
        }
        case QEvent::ContextMenu:
            if (checked) {
                ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (checked && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
                QApplication::clipboard()->supportsSelection()) {
                // Deselecting makes the insert land at the cursor instead of replacing whatever
                // happened to be selected.
                edit_.deselect();
                Take(QApplication::clipboard()->text(QClipboard::Selection), true);
                return true;
            }
            break;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            // Text moved inside the edit is text it took already.
            if (checked && drop->source() != &edit_ && drop->mimeData()->hasText()) {
                edit_.deselect();
                // The cursor is moved to the drop point first, so Put inserts the text where it
                // was dropped.
                edit_.setCursorPosition(edit_.cursorPositionAt(drop->position().toPoint()));
                Take(drop->mimeData()->text(), true);
                // Accepting the proposed action tells the drag source the drop was taken.
                drop->acceptProposedAction();
                edit_.setFocus(Qt::MouseFocusReason);
                return true;
            }
            break;
        }
        case QEvent::FocusOut: {
            // A menu or another window takes the focus only for a while: the user comes back.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // A popup or a window switch is only a pause in the user's work, so the burst is kept
            // and Left is not called.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
                EndBurst(edit_);
                Left();
            }
            break;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zorvel::shell
