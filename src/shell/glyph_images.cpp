/*
 * Paints every button glyph with QPainter into pixmaps filled with kTransparent. Each drawer
 * paints one symbol into the square it is given. Draw centres that square in an image of the
 * requested size. DrawAll wraps each drawer in a closure, and ImageList runs the closure only when
 * an index is first read, then keeps the pixmap. Each list function builds its list once, on first
 * call, as a function-local static. The position of a drawer in a list is the image index the
 * buttons use.
 */
#include "shell/glyph_images.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace zorvel::shell {
namespace {

// The fill colour of every image. Gear also paints its hole with it, so the hole shows through
// like the background.
const QColor kTransparent{160, 160, 160};

using Drawer = std::function<void(QPainter&, const QRectF&)>;

// The body covers the lower three quarters; the tab covers the top quarter over the left 40%.
void Folder(QPainter& p, const QRectF& r) {
    p.setBrush(QColor(240, 200, 60));
    p.drawRect(r.adjusted(0, r.height() * 0.25, 0, 0));
    p.drawRect(QRectF(r.left(), r.top(), r.width() * 0.4, r.height() * 0.25));
}

void Printer(QPainter& p, const QRectF& r) {
    p.setBrush(Qt::white);
    p.drawRect(r.adjusted(r.width() * 0.2, 0, -r.width() * 0.2, -r.height() * 0.5));
    p.setBrush(QColor(90, 90, 110));
    p.drawRect(r.adjusted(0, r.height() * 0.35, 0, -r.height() * 0.1));
}

// A rounded box fills the right 55%. An arrow at the left points into it: a shaft 30% of the
// height tall, a head spanning 10% to 90% of the height, and the tip at 42% of the width.
void Device(QPainter& p, const QRectF& r) {
    p.setBrush(QColor(60, 110, 180));
    p.drawRoundedRect(r.adjusted(r.width() * 0.45, 0, 0, 0), 3, 3);
    p.setBrush(QColor(40, 160, 60));
    QPainterPath arrow;
    arrow.moveTo(r.left(), r.center().y() - r.height() * 0.15);
    arrow.lineTo(r.left() + r.width() * 0.25, r.center().y() - r.height() * 0.15);
    arrow.lineTo(r.left() + r.width() * 0.25, r.top() + r.height() * 0.1);
    arrow.lineTo(r.left() + r.width() * 0.42, r.center().y());
    arrow.lineTo(r.left() + r.width() * 0.25, r.bottom() - r.height() * 0.1);
    arrow.lineTo(r.left() + r.width() * 0.25, r.center().y() + r.height() * 0.15);
    arrow.lineTo(r.left(), r.center().y() + r.height() * 0.15);
    arrow.closeSubpath();
    p.drawPath(arrow);
}

void Disk(QPainter& p, const QRectF& r) {
    p.setBrush(QColor(50, 70, 140));
    p.drawRect(r);
    p.setBrush(Qt::white);
    p.drawRect(r.adjusted(r.width() * 0.2, r.height() * 0.5, -r.width() * 0.2, 0));
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(r.adjusted(r.width() * 0.25, 0, -r.width() * 0.25, -r.height() * 0.65));
}

void Link(QPainter& p, const QRectF& r) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 110, 180), 3));
    p.drawEllipse(r.adjusted(0, r.height() * 0.2, -r.width() * 0.45, -r.height() * 0.2));
    p.drawEllipse(r.adjusted(r.width() * 0.45, r.height() * 0.2, 0, -r.height() * 0.2));
}

void Reset(QPainter& p, const QRectF& r) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 140, 60), 3));
    // Qt angles are in sixteenths of a degree. The arc starts at 60° and runs 300°, so it leaves
    // open the 60° between the right side and the upper right, where the dot sits.
    p.drawArc(r.adjusted(2, 2, -2, -2), 60 * 16, 300 * 16);
    p.setBrush(QColor(40, 140, 60));
    p.drawEllipse(QPointF(r.center().x() + r.width() * 0.22, r.top() + 4), 3, 3);
}

void Gear(QPainter& p, const QRectF& r) {
    p.setBrush(QColor(120, 120, 130));
    p.drawEllipse(r.adjusted(2, 2, -2, -2));
    p.setBrush(kTransparent);
    // The hole is painted in the transparent colour.
    p.drawEllipse(r.center(), r.width() * 0.15, r.height() * 0.15);
}

void Cross(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(200, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft() + QPointF(3, 3), r.bottomRight() - QPointF(3, 3));
    p.drawLine(r.topRight() + QPointF(-3, 3), r.bottomLeft() + QPointF(3, -3));
}

void Check(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(20, 140, 40), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF points[] = {{r.left() + 2, r.center().y()},
                              {r.left() + r.width() * 0.4, r.bottom() - 3},
                              {r.right() - 2, r.top() + 3}};
    p.drawPolyline(points, 3);
}

void Arrow(QPainter& p, const QRectF& r) {
    p.setBrush(QColor(40, 140, 60));
    const QPointF points[] = {{r.left() + 2, r.top() + 2},
                              {r.right() - 2, r.center().y()},
                              {r.left() + 2, r.bottom() - 2}};
    p.drawPolygon(points, 3);
}

void Key(QPainter& p, const QRectF& r) {
    p.setBrush(QColor(210, 170, 40));
    const qreal d = r.height() * 0.7;
    p.drawEllipse(QRectF(r.left(), r.center().y() - d / 2, d, d));
    p.drawRect(QRectF(r.left() + d, r.center().y() - 2, r.width() - d, 4));
    p.drawRect(QRectF(r.right() - 6, r.center().y(), 3, r.height() * 0.3));
}

void Pencil(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(200, 120, 20), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.bottomLeft() + QPointF(3, -3), r.topRight() + QPointF(-3, 3));
}

void Blocks(QPainter& p, const QRectF& r) {
    p.setBrush(QColor(60, 110, 180));
    const qreal w = r.width() / 3;
    for (int i = 0; i < 3; ++i) {
        p.drawRect(QRectF(r.left() + i * w + 1, r.top() + 2, w - 2, r.height() - 4));
    }
}

// Draws the three blocks first so the red cross lies over them.
void ClearBlocks(QPainter& p, const QRectF& r) {
    Blocks(p, r);
    Cross(p, r);
}

// The symbol sits in a square area centred in the image.
QPixmap Draw(const QSize& size, const Drawer& drawer) {
    QPixmap image(size);
    image.fill(kTransparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Every drawer starts with a one-pixel black outline and no brush change, unless it sets its
    // own pen.
    p.setPen(QPen(Qt::black, 1));
    // Example: 24×22 gives side 20 at (2, 1). 90×32 gives side 30 at (30, 1), so the main window's
    // symbols are square and centred in a wide image.
    const qreal side = std::min(size.width(), size.height()) - 2;
    drawer(p, QRectF((size.width() - side) / 2.0, (size.height() - side) / 2.0, side, side));
    // Ending the painter before returning finishes painting on the pixmap while it is still local.
    p.end();
    return image;
}

ImageList DrawAll(const QSize& size, std::initializer_list<Drawer> drawers) {
    std::vector<ImageList::Drawer> images;
    for (const Drawer& drawer : drawers) {
        // size and drawer are captured by value, so nothing is painted until an index is read.
        images.push_back([size, drawer] { return Draw(size, drawer); });
    }
    return ImageList(std::move(images));
}

}  // namespace

// drawers_ is declared before images_, so images_ is sized from the moved-in vector: one empty
// slot per drawer.
ImageList::ImageList(std::vector<Drawer> drawers)
    : drawers_(std::move(drawers)), images_(drawers_.size()) {}

// Ready-made pixmaps become drawers that return them, so both constructors share the lazy path.
ImageList::ImageList(std::initializer_list<QPixmap> images) {
    for (const QPixmap& image : images) {
        drawers_.push_back([image] { return image; });
    }
    images_.resize(drawers_.size());
}

// at() throws std::out_of_range for a bad index. images_ never changes size after construction, so
// a returned reference stays valid for the list's lifetime.
const QPixmap& ImageList::operator[](std::size_t index) const {
    std::optional<QPixmap>& image = images_.at(index);
    if (!image) {
        image = drawers_[index]();
    }
    return *image;
}

const ImageList& MainButtonImages() {
    // Fourteen drawers for indices 0..13; Folder and Cross appear twice, at different indices.
    static const ImageList images =
        DrawAll(kMainGlyphSize, {Folder, Printer, Device, Disk, Link, Reset, Gear, Cross, Folder,
                                 Pencil, Key, Cross, Blocks, ClearBlocks});
    return images;
}

const ImageList& ErrorButtonImages() {
    static const ImageList images = DrawAll(kDialogGlyphSize, {Reset, Arrow, Pencil});
    return images;
}

const ImageList& OkButtonImages() {
    static const ImageList images = DrawAll(kDialogGlyphSize, {Cross, Check, Arrow});
    return images;
}

const ImageList& QuestionButtonImages() {
    // Arrow serves both "do not save" (index 1) and "do not restore" (index 4).
    static const ImageList images = DrawAll(kDialogGlyphSize, {Disk, Arrow, Cross, Reset, Arrow});
    return images;
}

}  // namespace zorvel::shell
