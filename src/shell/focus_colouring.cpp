/*
 * Colours controls to show focus. Paint writes a colour into a widget's own palette, picking the
 * palette roles by widget kind; HighlightControl chooses yellow, the class colour from
 * NormalColour, or a given colour; Event_Enter and Event_Exit apply these to a control and to the
 * labels that name it as buddy. Small event filters, each a child of the widget it watches,
 * connect focus changes and label presses to these functions and are deleted with that widget.
 */
#include "shell/focus_colouring.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace zorvel::shell {
namespace {

// Both colours come from the application palette, not the control's own, so a colour painted
// earlier into the control never becomes its normal colour.
QColor ButtonFace() {
    return QApplication::palette().color(QPalette::Button);
}
QColor WindowColour() {
    return QApplication::palette().color(QPalette::Base);
}

// These kinds draw their field with the Base role; all other widgets are painted through Window
// and their background role.
bool PaintsBase(const QWidget& control) {
    return qobject_cast<const QLineEdit*>(&control) != nullptr ||
           qobject_cast<const QAbstractItemView*>(&control) != nullptr ||
           qobject_cast<const QComboBox*>(&control) != nullptr;
}

void Paint(QWidget& control, const QColor& colour) {
    QPalette palette = control.palette();
    if (PaintsBase(control)) {
        palette.setColor(QPalette::Base, colour);
        palette.setColor(QPalette::Button, colour);
    } else {
        // Without autoFillBackground a plain widget such as a label would not draw its Window
        // colour at all.
        control.setAutoFillBackground(true);
        palette.setColor(QPalette::Window, colour);
        // Check boxes and radio buttons fill their background with the button role.
        palette.setColor(control.backgroundRole(), colour);
    }
    // The pages colour their rows again at every build: a palette that stays is not set again,
    // which would make Qt work out the natural palette only to find nothing to change.
    const QPalette& current = control.palette();
    // Equal colours alone are not enough: a different resolve mask means a different set of roles
    // is marked as set, so the palette is applied then.
    if (control.testAttribute(Qt::WA_SetPalette) && current == palette &&
        current.resolveMask() == palette.resolveMask()) {
        return;
    }
    control.setPalette(palette);
}

class FocusWatcher : public QObject {
  public:
    FocusWatcher(QObject* parent, std::function<void(bool)> handler)
        : QObject(parent), handler_(std::move(handler)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            handler_(event->type() == QEvent::FocusIn);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void(bool)> handler_;
};

class LabelClickWatcher : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            Event_LabelClick(*static_cast<QLabel*>(watched));
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QColor NormalColour(const QWidget& control) {
    // Example: a read-only line edit gets the button face, an editable one the window colour; a
    // combo box or item view gets the window colour, any other widget the button face.
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        return edit->isReadOnly() ? ButtonFace() : WindowColour();
    }
    return PaintsBase(control) ? WindowColour() : ButtonFace();
}

void HighlightControl(QWidget& control, HighlightMode mode, const QColor& colour) {
    switch (mode) {
        case HighlightMode::Focused:
            Paint(control, kFocusYellow);
            break;
        case HighlightMode::Normal:
            Paint(control, NormalColour(control));
            break;
        case HighlightMode::Colour:
            Paint(control, colour);
            break;
    }
}

void Event_Enter(QWidget& form, QWidget& sender) {
    // Labels are searched among all descendants of form, and only those whose buddy is sender turn
    // yellow.
    for (QLabel* label : form.findChildren<QLabel*>()) {
        if (label->buddy() == &sender) {
            HighlightControl(*label, HighlightMode::Focused);
        }
    }
    HighlightControl(sender, HighlightMode::Focused);
}

void Event_Exit(QWidget& form, QWidget& sender) {
    // Leaving resets every label that has any buddy, not only sender's, so no label stays yellow
    // from an earlier control.
    for (QLabel* label : form.findChildren<QLabel*>()) {
        if (label->buddy() != nullptr) {
            HighlightControl(*label, HighlightMode::Normal);
        }
    }
    HighlightControl(sender, HighlightMode::Normal);
}

void Event_LabelClick(QLabel& label) {
    QWidget* target = label.buddy();
    // A disabled or hidden buddy could not take the focus, so the click does nothing.
    if (target != nullptr && target->isEnabled() && target->isVisible()) {
        target->setFocus(Qt::MouseFocusReason);
    }
}

void Event_UpDownMouseDown(QWidget& associate) {
    associate.setFocus(Qt::MouseFocusReason);
}

void OnFocusChange(QWidget& control, std::function<void(bool entered)> handler) {
    // The watcher is a child of the control, so it is deleted with it; its filter never consumes
    // the focus events.
    control.installEventFilter(new FocusWatcher(&control, std::move(handler)));
}

void BindLabelClick(QLabel& label) {
    // The watcher casts its target to QLabel, which holds because it is installed only here, on a
    // label; presses still reach the label.
    label.installEventFilter(new LabelClickWatcher(&label));
}

}  // namespace zorvel::shell
