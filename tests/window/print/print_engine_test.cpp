#include <gtest/gtest.h>

#include "text/cp1251.h"
#include "window/print/print_engine.h"
#include "window/print/recording_canvas.h"

namespace zorvel::window::print {
namespace {

using testing::RecordingCanvas;
constexpr int kRow = RecordingCanvas::kRow;
constexpr int kChar = RecordingCanvas::kCharacter;

RTable TitledTwoColumns() {
    RTable table;
    AddCell(table, 20, "Title", true, kBold);
    AddCell(table, 5, "a", true);
    AddCell(table, 7, "b", false, kBold);
    AddCell(table, 5, "c", true);
    AddCell(table, 7, "d", false, kBold);
    AddCell(table, 5, "e", true);
    AddCell(table, 7, "f", false, kBold);
    return table;
}

TEST(PrintEngine, LaysOutATableWithoutDrawingIt) {
    RecordingCanvas canvas;
    PrintEngine engine(canvas);
    const Extent extent = engine.DrawTable(100, 40, TitledTwoColumns(), false);
    EXPECT_EQ(extent.width, 12 * kChar);  // the second row's widths, not the title's
    EXPECT_EQ(extent.height, 4 * kRow);
    EXPECT_TRUE(canvas.texts.empty());
    EXPECT_TRUE(canvas.boxes.empty());
    EXPECT_EQ(canvas.lines, 0);
}

TEST(PrintEngine, DrawsTextsShadingRulesAndAFrameBelowTheTitle) {
    RecordingCanvas canvas;
    PrintEngine engine(canvas);
    engine.DrawTable(100, 40, TitledTwoColumns(), true);

    ASSERT_EQ(canvas.texts.size(), 7u);
    const int indent = (kChar + 2) / 4;
    // Row k has its bottom edge k rows below the top; cells start at their column plus a quarter.
    EXPECT_EQ(canvas.texts[0].text, "Title");
    EXPECT_EQ(canvas.texts[0].y, 40 + kRow);
    EXPECT_EQ(canvas.texts[1].text, "a");
    EXPECT_EQ(canvas.texts[1].x, 100 + indent);
    EXPECT_EQ(canvas.texts[2].text, "b");
    EXPECT_EQ(canvas.texts[2].x, 100 + 5 * kChar + indent);
    EXPECT_EQ(canvas.texts[2].style, kBold);
    EXPECT_EQ(canvas.texts[6].y, 40 + 4 * kRow);

    // Row 3 (counting the title) is shaded, then the frame, which starts one row down.
    ASSERT_EQ(canvas.boxes.size(), 2u);
    EXPECT_EQ(canvas.boxes[0].fill, BoxFill::Silver);
    EXPECT_EQ(canvas.boxes[0].y1, 40 + 2 * kRow);
    EXPECT_EQ(canvas.boxes[0].y2, 40 + 3 * kRow);
    EXPECT_EQ(canvas.boxes[1].fill, BoxFill::None);
    EXPECT_EQ(canvas.boxes[1].y1, 40 + kRow);
    EXPECT_EQ(canvas.boxes[1].y2, 40 + 4 * kRow);
    EXPECT_EQ(canvas.boxes[1].x2, 100 + 12 * kChar);
    // A rule below each of the first three rows and one column rule.
    EXPECT_EQ(canvas.lines, 4);
}

TEST(PrintEngine, AnUntitledTableIsFramedFromItsFirstRow) {
    RecordingCanvas canvas;
    PrintEngine engine(canvas);
    RTable table;
    AddCell(table, 2, "1", true);
    AddCell(table, 2, "2", false);
    AddCell(table, 2, "3", true);
    AddCell(table, 2, "4", false);
    engine.DrawTable(0, 0, table, true);
    ASSERT_FALSE(canvas.boxes.empty());
    EXPECT_EQ(canvas.boxes.back().y1, 0);
}

TEST(PrintEngine, PageCheckStartsANewPageOnlyWhenTheBlockReachesTheBottom) {
    RecordingCanvas canvas(1000);
    PrintEngine engine(canvas);
    EXPECT_EQ(engine.NextPosition(500, 499), 500);
    EXPECT_EQ(canvas.pages, 1);
    EXPECT_EQ(engine.NextPosition(500, 500), 0);
    EXPECT_EQ(canvas.pages, 2);
}

}  // namespace
}  // namespace zorvel::window::print
