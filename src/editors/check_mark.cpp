/*
 * Draws check-mark cells in a glyph font made from the cell font by WithSizeOf. When Wingdings is
 * installed, the stored character is drawn in it by DrawCellText. Otherwise the two box characters
 * are painted as vector boxes by DrawBox, and any other text falls back to DrawCellText in the
 * glyph font. Both text paths leave the glyph font set on the painter.
 */
#include "editors/check_mark.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <QRect>
#include <algorithm>

#include "editors/cell_text.h"
#include "editors/font_size.h"

namespace zorvel::editors {
namespace {

const QString kWingdings = QStringLiteral("Wingdings");

bool HasWingdings() {
    // The font list is read once per process, so a font installed later is not seen.
    static const bool has = QFontDatabase::families().contains(kWingdings, Qt::CaseInsensitive);
    return has;
}

// A box as tall as the font's capitals, on the text line, with a tick when ticked.
void DrawBox(QPainter& painter, const QRect& rect, const QFont& glyphFont, bool ticked) {
    const QFontMetrics metrics(glyphFont);
    // The box is at least 7 pixels wide; a cap height of 9 gives a side of 11 and a 10-by-10 box.
    const int side = std::max(7, metrics.capHeight() + 2);
    const int left = rect.left() + (rect.width() - side) / 2;
    // The box's last row falls one pixel above the baseline that DrawCellText uses, which is top +
    // 2 + ascent.
    const int top = rect.top() + 2 + metrics.ascent() - side + 1;
    const QRect box(left, top, side - 1, side - 1);
    // Pen, brush and render hints are restored afterwards, so the caller's painter state is
    // unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(painter.pen().color(), 1));
    // The half-pixel inset puts the 1-pixel antialiased outline on whole pixels rather than
    // smearing it across two.
    painter.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
    if (ticked) {
        const QRectF inner = QRectF(box).adjusted(2, 2, -2, -2);
        const QPolygonF tick{
            QPointF(inner.left(), inner.top() + inner.height() * 0.55),
            QPointF(inner.left() + inner.width() * 0.4, inner.bottom()),
            QPointF(inner.right(), inner.top()),
        };
        // The stroke grows with the box: a side of 14 gives 2.0, and any side under 10.5 keeps
        // 1.5.
        painter.setPen(QPen(painter.pen().color(), std::max(1.5, side / 7.0), Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(tick);
    }
    painter.restore();
}

}  // namespace

const QString& EmptyBoxText() {
    static const QString text(QChar(0xA8));
    return text;
}

const QString& TickedBoxText() {
    static const QString text(QChar(0xFE));
    return text;
}

void DrawCheckMarkText(QPainter& painter, const QRect& rect, const QString& text,
                       const QFont& font) {
    QFont glyphFont = WithSizeOf(font, font, 2);
    if (HasWingdings()) {
        glyphFont.setFamily(kWingdings);
        painter.setFont(glyphFont);
        DrawCellText(painter, rect, text, false);
        return;
    }
    if (text == EmptyBoxText() || text == TickedBoxText()) {
        DrawBox(painter, rect, glyphFont, text == TickedBoxText());
        return;
    }
    painter.setFont(glyphFont);
    DrawCellText(painter, rect, text, false);
}

}  // namespace zorvel::editors
