#pragma once

#include <QFont>
#include <QPointF>

#include "window/print/print_canvas.h"
#include "window/shell_kit.h"

class QPainter;
class QPagedPaintDevice;

namespace zorvel::window::print {

// The form's surface on a printer or a PDF writer: print units converted to the device's
// pixels, from the corner of its printable area.
class QtPrintCanvas : public PrintCanvas {
  public:
    // The painter is active on the device.
    QtPrintCanvas(QPagedPaintDevice& device, QPainter& painter);

    PageMetrics Metrics() const override { return metrics_; }
    int TextWidth(const std::string& text, std::uint8_t style) const override;
    void Text(int x, int y, const std::string& text, std::uint8_t style) override;
    void Line(int x1, int y1, int x2, int y2, int penWidth) override;
    void Box(int x1, int y1, int x2, int y2, BoxFill fill, int penWidth) override;
    void NewPage() override;

  private:
    QPointF Pixels(int x, int y) const;
    QFont Font(std::uint8_t style) const;

    QPagedPaintDevice& device_;
    QPainter& painter_;
    double dpiX_ = 0;
    double dpiY_ = 0;
    PageMetrics metrics_;
};

}  // namespace zorvel::window::print
