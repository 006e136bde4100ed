/*
 * Implements the yellow frameless popup that holds one cell editor over a grid. It is a Qt::Popup
 * child of the grid widget, takes the grid font's size and style, and calls OnHide whenever it is
 * hidden. A press outside it closes it, then hands the press to the grid cell through TakePressAt.
 * Failing that, it replays the press on the next event-loop pass on the widget under the pointer.
 * ClearForReuse resets it between uses, and ReturnFocusToGrid ends an edit by hiding it and
 * focusing the grid.
 */
#include "editors/popup_editor.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include "editors/edited_grid.h"
#include "editors/font_size.h"

namespace zorvel::editors {

EndKey EndKeyOf(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return EndKey::Enter;
        case Qt::Key_Escape:
            return EndKey::Escape;
        default:
            return EndKey::None;
    }
}

PopupEditor::PopupEditor(EditedGrid* grid)
    : QWidget(&grid->GridWidget(), Qt::Popup | Qt::FramelessWindowHint), grid_(grid) {
    // Besides the size applied by WithSizeOf, the grid font's bold and italic are copied, so the
    // popup text matches the cell's style.
    TakeGridFont();
    setAutoFillBackground(true);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    setPalette(yellow);
}

void PopupEditor::TakeGridFont() {
    const QFont& gridFont = grid_->GridWidget().font();
    QFont popupFont = WithSizeOf(font(), gridFont);
    popupFont.setBold(gridFont.bold());
    popupFont.setItalic(gridFont.italic());
    setFont(popupFont);
}

void PopupEditor::ClearForReuse() {
    // OnHide is cleared before hide(), because hideEvent would otherwise run the previous page's
    // close handler for this reset.
    OnHide = nullptr;
    hide();
    setToolTip(QString());
    // Setting an invalid QVariant is how Qt removes a dynamic property, so no property survives
    // into the next use.
    for (const QByteArray& name : dynamicPropertyNames()) {
        setProperty(name.constData(), QVariant());
    }
    TakeGridFont();
}

void PopupEditor::ReturnFocusToGrid() {
    hide();
    // The popup was its own window, so the grid's window is activated before the grid takes the
    // focus.
    grid_->GridWidget().activateWindow();
    grid_->GridWidget().setFocus(Qt::OtherFocusReason);
}

void PopupEditor::ReturnFocusToGrid(QWidget& editor, EditedGrid& grid) {
    // An editor whose parent is not a PopupEditor has nothing to hide, so only the focus moves to
    // the grid.
    if (auto* popup = qobject_cast<PopupEditor*>(editor.parentWidget())) {
        popup->ReturnFocusToGrid();
    } else {
        grid.GridWidget().setFocus(Qt::OtherFocusReason);
    }
}

void PopupEditor::mousePressEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint())) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press outside closes the popup (its close handler sees the edited row); a press on a
    // cell of the grid then makes that cell current, as it would have without the popup.
    close();
    const QPoint global = event->globalPosition().toPoint();
    // A true result means the grid took the press, and nothing is replayed elsewhere.
    if (grid_->TakePressAt(global)) {
        return;
    }
    // Elsewhere the click also does what it was aimed at ("Сохранить", another tab, ...), once
    // the popup has gone.
    const QPointer<QWidget> target = QApplication::widgetAt(global);
    if (target == nullptr) {
        return;
    }
    const Qt::MouseButton button = event->button();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Button and modifiers are copied now, because the event object does not outlive this handler.
    QTimer::singleShot(0, target, [target, global, button, modifiers] {
        const QPointF local = target->mapFromGlobal(QPointF(global));
        QMouseEvent press(QEvent::MouseButtonPress, local, QPointF(global), button, button,
                          modifiers);
        QApplication::sendEvent(target, &press);
        // The press itself may delete the target, hence the second check before the release is
        // sent.
        if (target != nullptr) {
            QMouseEvent release(QEvent::MouseButtonRelease, local, QPointF(global), button,
                                Qt::NoButton, modifiers);
            QApplication::sendEvent(target, &release);
        }
    });
}

void PopupEditor::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (OnHide) {
        OnHide(this);
    }
}

}  // namespace zorvel::editors
