#pragma once

#include <cstdint>
#include <string>

#include "window/print/print_canvas.h"
#include "window/print/print_table.h"
#include "window/shell_kit.h"

// The table-printing engine of the form: every block is first laid out without drawing to learn
// its size, then drawn where the page check puts it. One engine serves every device.
namespace zorvel::window::print {

struct Extent {
    int width = 0;
    int height = 0;
};

class PrintEngine {
  public:
    explicit PrintEngine(PrintCanvas& canvas);

    int RowHeight() const { return metrics_.rowHeight; }
    int CharacterWidth() const { return metrics_.characterWidth; }
    int HalfRow() const { return (metrics_.rowHeight + 1) / 2; }
    int PrintableWidth() const { return metrics_.printableWidth; }
    int PrintableHeight() const { return metrics_.printableHeight; }
    int TextWidth(const std::string& text, std::uint8_t style) const;
    // The printed width of as many "X" as the characters: cell texts start and column rules
    // stand at these widths, so that a rounded character width never moves a text over a rule.
    int ColumnsWidth(int characters) const;

    // Lays the table out with the top-left corner of its first row at (x, y) and draws it when
    // draw is set; gives its width and the height of all its rows, title included.
    Extent DrawTable(int x, int y, const RTable& table, bool draw);

    // One text, left-aligned, its bottom edge at y.
    void DrawText(bool draw, int x, int y, const std::string& text, std::uint8_t style);
    void DrawLine(bool draw, int x1, int y1, int x2, int y2, int penWidth);
    void FillBox(bool draw, int x1, int y1, int x2, int y2, BoxFill fill, int penWidth);

    // Whether a block of the height fits between y and the bottom of the page.
    bool Fits(int y, int height) const { return y + height < metrics_.printableHeight; }
    // The page check: y when the block fits, otherwise 0 on a new page.
    int NextPosition(int y, int height);
    // Goes on on a new page; gives its top.
    int NewPage();

  private:
    PrintCanvas& canvas_;
    PageMetrics metrics_;
};

}  // namespace zorvel::window::print
