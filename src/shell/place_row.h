#pragma once

class QLabel;
class QWidget;

namespace zorvel::shell {

// Lays out one row of a page: caption label, editor, up-down, unit label, with the row background
// behind them all. All but left, top and width may be null. A negative top gives the row's bottom
// edge; a negative width makes the caption label fill the row to exactly -width; width 0 becomes
// the row's own width. Returns the row height (0 without editor and background).
int PlaceRow(int left, int top, int width, QWidget* upDown, QWidget* editor, QLabel* unitLabel,
             QLabel* captionLabel, QLabel* rowBack);

}  // namespace zorvel::shell
