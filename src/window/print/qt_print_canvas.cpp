/*
 * Implements the canvas on a Qt paged device through a painter the caller has already begun. Print
 * units of 1/250 inch become device pixels through the device's logical DPI. The page metrics are
 * measured once, from the device size and the monospaced print font at 11 points. Every text call
 * rebuilds the font from the style bits and converts its CP1251 text to a QString.
 */
#include "window/print/qt_print_canvas.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

#include "shell/qt_text.h"
#include "window/print/print_table.h"

namespace zorvel::window::print {
namespace {

constexpr double kUnitsPerInch = 250.0;
constexpr int kFontPoints = 11;
const QColor kSilver(192, 192, 192);

// Rounds to the nearest unit. For example, 2480 pixels at 600 dpi give 2480 * 250 / 600 = 1033.3,
// which is 1033 units.
int Units(double pixels, double dpi) {
    return static_cast<int>(std::lround(pixels * kUnitsPerInch / dpi));
}

}  // namespace

QtPrintCanvas::QtPrintCanvas(QPagedPaintDevice& device, QPainter& painter)
    : device_(device), painter_(painter), dpiX_(device.logicalDpiX()), dpiY_(device.logicalDpiY()) {
    // The painter starts at the corner of the printable area: the printer's physical offsets
    // are already applied.
    metrics_.printableWidth = Units(device.width(), dpiX_);
    metrics_.printableHeight = Units(device.height(), dpiY_);
    // The font is measured against the device, so row height and character width match its
    // resolution rather than the screen's.
    const QFontMetricsF font(Font(kNormal), &device);
    metrics_.rowHeight = Units(font.height(), dpiY_);
    metrics_.characterWidth = Units(font.horizontalAdvance(QStringLiteral("0")), dpiX_);
}

QFont QtPrintCanvas::Font(std::uint8_t style) const {
    // "Liberation Mono" stands in where "Courier New" is missing (the program's substitutes).
    QFont font("Courier New", kFontPoints);
    font.setStyleHint(QFont::TypeWriter);
    font.setBold((style & kBold) != 0);
    font.setUnderline((style & kUnderline) != 0);
    return font;
}

QPointF QtPrintCanvas::Pixels(int x, int y) const {
    // The inverse of Units, without rounding: 250 units at 600 dpi are 600 pixels.
    return QPointF(x * dpiX_ / kUnitsPerInch, y * dpiY_ / kUnitsPerInch);
}

int QtPrintCanvas::TextWidth(const std::string& text, std::uint8_t style) const {
    const QFontMetricsF font(Font(style), &device_);
    return Units(font.horizontalAdvance(shell::ToQString(text)), dpiX_);
}

void QtPrintCanvas::Text(int x, int y, const std::string& text, std::uint8_t style) {
    const QFont font = Font(style);
    const QFontMetricsF metrics(font, &device_);
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    // Qt draws text on its baseline; raising it by the descent puts the bottom of the descenders
    // on y, as the canvas promises.
    painter_.drawText(Pixels(x, y) - QPointF(0, metrics.descent()), shell::ToQString(text));
}

void QtPrintCanvas::Line(int x1, int y1, int x2, int y2, int penWidth) {
    painter_.setPen(QPen(Qt::black, penWidth));
    painter_.drawLine(Pixels(x1, y1), Pixels(x2, y2));
}

void QtPrintCanvas::Box(int x1, int y1, int x2, int y2, BoxFill fill, int penWidth) {
    // A pen width of 0 gives no outline, as the canvas declares.
    painter_.setPen(penWidth > 0 ? QPen(Qt::black, penWidth) : QPen(Qt::NoPen));
    painter_.setBrush(fill == BoxFill::Silver ? QBrush(kSilver) : QBrush(Qt::NoBrush));
    painter_.drawRect(QRectF(Pixels(x1, y1), Pixels(x2, y2)));
    // The brush is reset so that a fill does not carry into later painting.
    painter_.setBrush(Qt::NoBrush);
}

void QtPrintCanvas::NewPage() {
    // Later drawing goes onto the new page, whose coordinates again start at 0.
    device_.newPage();
}

}  // namespace zorvel::window::print
