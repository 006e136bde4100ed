/*
 * Draws the program icon with QPainter onto a transparent premultiplied ARGB image, using one 256
 * x 256 coordinate grid that is scaled to the requested size, so every size shares the same
 * coordinates. Layers go from back to front: the panel body, the dark display with its zigzag
 * line, a row of four lamps, and then a two by three grid of keys. Each later shape paints over
 * the earlier ones.
 */
#include "app/app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace zorvel::app {
namespace {

const QColor kOutline(74, 74, 72);

}  // namespace

QImage AppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pens are scaled as well as the shapes; for size 32 the factor is 0.125, so the 200-wide
    // body becomes 25 pixels and the 8-wide outline becomes 1 pixel.
    painter.scale(size / 256.0, size / 256.0);  // drawn on a 256 x 256 grid

    painter.setPen(QPen(kOutline, 8));
    painter.setBrush(QColor(232, 232, 224));
    painter.drawRoundedRect(QRectF(28, 16, 200, 224), 18, 18);

    painter.setPen(QPen(kOutline, 4));
    painter.setBrush(QColor(31, 95, 47));
    painter.drawRoundedRect(QRectF(52, 40, 152, 56), 6, 6);
    QPainterPath wave(QPointF(64, 78));
    for (int i = 1; i <= 6; ++i) {
        // The line starts at (64, 78), rises to y 58 on odd steps and falls back to 78 on even
        // ones, and after six 20-unit steps it ends at x 184, inside the display's span of 52 to
        // 204.
        wave.lineTo(64 + 20 * i, i % 2 == 1 ? 58 : 78);
    }
    painter.setPen(QPen(QColor(184, 240, 160), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(wave);

    const std::array<QColor, 4> lamps{QColor(208, 24, 24), QColor(32, 160, 32), QColor(32, 160, 32),
                                      QColor(224, 176, 0)};
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        painter.setBrush(lamps[i]);
        // The lamp centres are at x 68, 108, 148 and 188, with radius 10.
        painter.drawEllipse(QPointF(68 + 40 * static_cast<double>(i), 120), 10, 10);
    }

    painter.setPen(QPen(kOutline, 4));
    painter.setBrush(Qt::white);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The keys sit at x 56, 108 and 160, each 40 wide, and at y 146 and 192.
            painter.drawRoundedRect(QRectF(56 + 52 * column, 146 + 46 * row, 40, 34), 5, 5);
        }
    }
    return image;
}

}  // namespace zorvel::app
