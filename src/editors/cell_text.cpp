/*
 * Splits "short|long" cell texts at the first bar and draws text by the painter's current font
 * metrics, so the caller sets the font and pen before DrawCellText.
 */
#include "editors/cell_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

namespace zorvel::editors {

QString ShortText(const QString& text) {
    return text.section(QLatin1Char('|'), 0, 0);
}

QString LongText(const QString& text) {
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    return bar < 0 ? QString() : text.mid(bar + 1);
}

void DrawCellText(QPainter& painter, const QRect& rect, const QString& text, bool indented) {
    const QFontMetrics metrics(painter.font());
    // An "8" 7 pixels wide indents by 3; centring a 40-pixel text in a 100-pixel cell starts it 30
    // in, and a text wider than the cell starts left of it.
    const int left = indented ? rect.left() + metrics.horizontalAdvance(QLatin1Char('8')) / 2
                              : rect.left() + (rect.width() - metrics.horizontalAdvance(text)) / 2;
    painter.drawText(QPoint(left, rect.top() + 2 + metrics.ascent()), text);
}

}  // namespace zorvel::editors
