/*
 * Wraps a reader function in an icon engine that calls the reader on the first paint, size or null
 * query and keeps the result; every later query goes to that icon. A clone carries the reader and
 * any icon already read, so a copy made before first use reads the icon again on its own.
 */
#include "shell/deferred_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <optional>

namespace zorvel::shell {
namespace {

// Hands every question to the icon read on first use, at the sizes in device pixels that the
// icon's own engine would be asked for.
class DeferredIconEngine : public QIconEngine {
  public:
    explicit DeferredIconEngine(std::function<QIcon()> read) : read_(std::move(read)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QPaintDevice* device = painter->device();
        // The rectangle size is scaled to device pixels and the pixmap is asked for at ratio 1.0:
        // a 16x16 rectangle at ratio 2 draws a 32x32 pixmap into it.
        const qreal ratio = device != nullptr ? device->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // A null icon reports an empty size instead of building a pixmap.
        return Icon().isNull() ? QSize() : pixmap(size, mode, state).size();
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QString key() const override { return "DeferredIconEngine"; }
    QIconEngine* clone() const override {
        auto* copy = new DeferredIconEngine(read_);
        copy->icon_ = icon_;
        return copy;
    }

  private:
    const QIcon& Icon() {
        if (!icon_) {
            // Each engine instance calls read_ only once.
            icon_ = read_();
        }
        return *icon_;
    }

    std::function<QIcon()> read_;
    std::optional<QIcon> icon_;
};

}  // namespace

QIcon DeferredIcon(std::function<QIcon()> read) {
    return QIcon(new DeferredIconEngine(std::move(read)));
}

}  // namespace zorvel::shell
