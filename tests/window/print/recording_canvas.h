#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "text/cp1251.h"
#include "window/print/print_canvas.h"

namespace zorvel::window::print::testing {

// A canvas of a monospaced font that keeps what was drawn, page by page. Texts are kept in UTF-8.
class RecordingCanvas : public PrintCanvas {
  public:
    static constexpr int kRow = 20;
    static constexpr int kCharacter = 10;

    explicit RecordingCanvas(int printableHeight = 2800, int printableWidth = 1950)
        : height_(printableHeight), width_(printableWidth) {}

    struct DrawnText {
        int page;
        int x;
        int y;
        std::string text;  // UTF-8
        std::uint8_t style;
    };
    struct DrawnBox {
        int page;
        int x1, y1, x2, y2;
        BoxFill fill;
    };

    PageMetrics Metrics() const override { return {width_, height_, kRow, kCharacter}; }
    int TextWidth(const std::string& text, std::uint8_t) const override {
        return static_cast<int>(text.size()) * kCharacter;
    }
    void Text(int x, int y, const std::string& text, std::uint8_t style) override {
        texts.push_back({pages, x, y, text::Cp1251ToUtf8(text), style});
    }
    void Line(int, int y1, int, int y2, int) override {
        lowest = std::max({lowest, y1, y2});
        ++lines;
    }
    void Box(int x1, int y1, int x2, int y2, BoxFill fill, int) override {
        boxes.push_back({pages, x1, y1, x2, y2, fill});
        lowest = std::max({lowest, y1, y2});
    }
    void NewPage() override { ++pages; }

    // The texts in drawing order.
    std::vector<std::string> Strings() const {
        std::vector<std::string> all;
        for (const DrawnText& text : texts) {
            all.push_back(text.text);
        }
        return all;
    }
    // Whether a text was drawn that contains the part.
    bool Drew(const std::string& part) const {
        for (const DrawnText& text : texts) {
            if (text.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<DrawnText> texts;
    std::vector<DrawnBox> boxes;
    int pages = 1;
    int lines = 0;
    int lowest = 0;  // the lowest y of a rule or box on any page

  private:
    int height_;
    int width_;
};

}  // namespace zorvel::window::print::testing
