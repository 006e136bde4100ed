#pragma once

#include "window/shell_kit.h"

#include <cstdint>
#include <string>

// The surface the form is laid out on. Positions and sizes are print units of 1/250 inch from
// the top-left corner of the printable area; the device behind it converts them to its pixels.
namespace zorvel::window::print {

// The page state a device gives the layout.
struct PageMetrics {
    int printableWidth = 0;
    int printableHeight = 0;
    int rowHeight = 0;       // height of the text "Рр" in the print font
    int characterWidth = 0;  // width of the text "0" in the print font
};

enum class BoxFill { None, Silver };

class PrintCanvas {
  public:
    virtual ~PrintCanvas() = default;

    virtual PageMetrics Metrics() const = 0;
    // The printed width of a CP1251 text in the print font.
    virtual int TextWidth(const std::string& text, std::uint8_t style) const = 0;
    // A CP1251 text, left-aligned, its bottom edge at y, on a transparent background.
    virtual void Text(int x, int y, const std::string& text, std::uint8_t style) = 0;
    // Pen widths are in device pixels; a box of pen width 0 has no outline.
    virtual void Line(int x1, int y1, int x2, int y2, int penWidth) = 0;
    virtual void Box(int x1, int y1, int x2, int y2, BoxFill fill, int penWidth) = 0;
    virtual void NewPage() = 0;
};

}  // namespace zorvel::window::print
