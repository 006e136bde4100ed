#pragma once

#include <QString>

class QPainter;
class QRect;

// The texts of grid cells and list items: "short|long", the short part shown, the long one a hint.
namespace zorvel::editors {

// The part of a cell or item text before the first "|".
QString ShortText(const QString& text);
// The part after the first "|", empty when there is none.
QString LongText(const QString& text);

// Draws text at vertical offset 2 inside a cell in the painter's font and pen: centred, or
// (indented) starting half the width of an "8" from the cell's left edge.
void DrawCellText(QPainter& painter, const QRect& rect, const QString& text, bool indented);

}  // namespace zorvel::editors
