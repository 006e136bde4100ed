#pragma once

#include <QString>

class QFont;
class QPainter;
class QRect;

// Check-mark cells hold one character of the "Wingdings" font: code 168 shows an empty box,
// code 254 a ticked box.
namespace zorvel::editors {

const QString& EmptyBoxText();
const QString& TickedBoxText();

// Draws a check-mark cell's text centred at vertical offset 2 in "Wingdings" two points larger
// than font; where the system lacks that font the two boxes are drawn to look the same.
void DrawCheckMarkText(QPainter& painter, const QRect& rect, const QString& text,
                       const QFont& font);

}  // namespace zorvel::editors
