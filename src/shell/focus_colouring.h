#pragma once

#include <QColor>
#include <functional>

class QLabel;
class QWidget;

// The focus colouring: the focused control and the labels of its row turn yellow, leaving gives
// every one back the colour of its class.
namespace zorvel::shell {

inline const QColor kFocusYellow{255, 255, 0};

enum class HighlightMode {
    Focused = 0,  // yellow
    Normal = 1,   // the colour of the control's class
    Colour = 2,   // the given colour
};

void HighlightControl(QWidget& control, HighlightMode mode, const QColor& colour = {});

// The colour a control has while it is not focused.
QColor NormalColour(const QWidget& control);

// Main window: every label of the form whose focus control (buddy) is sender, then sender itself,
// turn yellow.
void Event_Enter(QWidget& form, QWidget& sender);
// Main window: every label of the form and sender get the colours of their classes.
void Event_Exit(QWidget& form, QWidget& sender);
// A click on a label gives the focus to its focus control when that is enabled and visible.
void Event_LabelClick(QLabel& label);
// A press on an up-down gives the focus to the control it steps, so that its row lights up.
void Event_UpDownMouseDown(QWidget& associate);

// Calls handler(true) when the control receives the focus and handler(false) when it loses it.
void OnFocusChange(QWidget& control, std::function<void(bool entered)> handler);
// Lets clicks on the label run Event_LabelClick.
void BindLabelClick(QLabel& label);

}  // namespace zorvel::shell
