/*
 * Tests the row colours that each grid takes from the configuration, and the hiding of key codes.
 * Background grabs the grid and reads one pixel near the top right of a cell. The colour is
 * compared exactly, so the constants must match the grids' colours. The key grid test counts red
 * pixels in a code cell instead: padding zeros show up red only when codes are shown or the cell
 * is focused.
 */
#include <QImage>

#include "editors/key_grid.h"
#include "editors/row_coloured_grids.h"
#include "editors/shleif_grid.h"
#include "editors/sms_grid.h"
#include "grid_fixture.h"
#include "model/commands.h"

namespace zorvel::editors::test {
namespace {

const QColor kLightRed(0xFF, 0xAA, 0xAA);
const QColor kLightBlue(0xAA, 0xAA, 0xFF);
const QColor kLightGreen(0x71, 0xFF, 0x71);
const QColor kPaleYellow(255, 255, 150);

// The background of a cell: a pixel in its top right corner, away from any text.
template <class Grid>
QColor Background(Grid* grid, int col, int row) {
    const QImage image = grid->grab().toImage();
    const QRect cell = grid->CellRect(col, row);
    // One pixel in from the right and top edges, so it misses the grid lines and left-aligned
    // text.
    return QColor(image.pixel(cell.right() - 1, cell.top() + 1));
}

int RedPixels(const QImage& image, const QRect& rect) {
    int red = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c(image.pixel(x, y));
            // The comparison adds 1 or 0; a pixel counts as red when red is above 180 and green
            // and blue are below 90.
            red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
        }
    }
    return red;
}

using ReleGridTest = GridFixtureOf<TReleSG>;

TEST_F(ReleGridTest, RowsTakeTheirRelayTypesColourAndTheFocusedCellIsPaleYellow) {
    config_.SetRelayType(1, 1);  // "ПЦН(охрана)"
    // The focused cell is pale yellow, whatever colour its row would have.
    grid_->SetCurrentCell(2, 3);
    grid_->setFocus();
    EXPECT_EQ(Background(grid_, 2, 1), kLightGreen);
    EXPECT_EQ(Background(grid_, 2, 2), grid_->palette().color(QPalette::Base));  // no relay 2
    EXPECT_EQ(Background(grid_, 2, 3), kPaleYellow);
    // Row 0 and column 0 use the palette's Button colour.
    EXPECT_EQ(Background(grid_, 2, 0), grid_->palette().color(QPalette::Button));
    EXPECT_EQ(Background(grid_, 0, 2), grid_->palette().color(QPalette::Button));
    config_.SetRelayType(1, 10);  // "ЗАМОК"
    // The repaint request makes the next grab show the new relay type.
    grid_->viewport()->update();
    EXPECT_EQ(Background(grid_, 2, 1), kLightBlue);
}

using ShleifGridTest = GridFixtureOf<TShleifSG>;

TEST_F(ShleifGridTest, RowsTakeTheirLoopTypesColour) {
    config_.SetLoopMode(1, 14);  // "ПАТРУЛЬ"
    config_.SetLoopMode(2, 2);   // "охранный"
    config_.SetLoopMode(3, 7);   // "не используется"
    EXPECT_EQ(Background(grid_, 3, 1), kLightBlue);
    EXPECT_EQ(Background(grid_, 3, 2), kLightGreen);
    EXPECT_EQ(Background(grid_, 3, 3), grid_->palette().color(QPalette::Base));
}

using SmsGridTest = GridFixtureOf<TSmsSG>;

TEST_F(SmsGridTest, RowsTakeTheirEventSetsColourOnceTheFileHadEventSets) {
    model::PartitionSet standard;
    standard.set(1).set(3).set(5);
    config_.SetSmsEventGroups(1, standard);
    // Only once so is present does the row take its event set's colour.
    config_.Instance(model::cmd::so, 0).SetPresent(true);
    EXPECT_EQ(Background(grid_, 2, 1), kLightRed);  // the preset "СТАНДАРТНЫЕ"
}

using GsmGridTest = GridFixtureOf<TGsmSG>;

TEST_F(GsmGridTest, RowsTakeThePhoneTypeColourThePageSupplies) {
    // The test supplies the page's colour function: stored type 1 gives light red, anything else
    // the window colour.
    grid_->PhoneTypeBackground = [](int storedType) {
        return storedType == 1 ? model::kLightRed : model::kWindowColour;
    };
    // This gives row 2 the stored type 1.
    config_.SetParamNum(model::cmd::dn, 2, 1, 1);
    EXPECT_EQ(Background(grid_, 2, 2), kLightRed);
    EXPECT_EQ(Background(grid_, 2, 3), grid_->palette().color(QPalette::Base));
}

class ExtenderGridTest : public GridFixtureOf<TExtenderSG> {
  protected:
    ExtenderGridTest() : GridFixtureOf(14) {}
};

// Row r shows the r-th expander that has a type, so expander 3 is row 1, expander 5 is row 2, and
// row 3 has none.
TEST_F(ExtenderGridTest, RowRShowsTheRthExpanderWithATypeInThatTypesColour) {
    config_.SetExpanderType(3, 11);  // "пожарный извещатель", the first expander with a type
    config_.SetExpanderType(5, 1);  // "расширитель 4 ШЛ"
    EXPECT_EQ(Background(grid_, 2, 1), kLightRed);
    EXPECT_EQ(Background(grid_, 2, 2), kLightBlue);
    EXPECT_EQ(Background(grid_, 2, 3), grid_->palette().color(QPalette::Base));
}

using KeyGridDrawingTest = GridFixtureOf<TKeySG>;

TEST_F(KeyGridDrawingTest, CodesAreHiddenUnlessShownOrLookedAt) {
    config_.SetKeyCode(1, "12AB");
    grid_->SetCell(3, 1, QStringLiteral("12AB00000000"));
    grid_->SetCell(3, 2, QStringLiteral("000000000000"));
    // The current cell is moved off the code column, so code cell 1 is neither focused nor edited.
    grid_->SetCurrentCell(1, 4);
    const QRect code = grid_->CellRect(3, 1);
    EXPECT_EQ(RedPixels(grid_->grab().toImage(), code), 0);

    grid_->HideCodes = false;
    grid_->viewport()->update();
    // With codes shown, the padding zeros of "12AB" are drawn red.
    EXPECT_GT(RedPixels(grid_->grab().toImage(), code), 20);  // the padding zeros in red

    grid_->HideCodes = true;
    grid_->SetCurrentCell(3, 1);
    grid_->setFocus();
    // Codes are hidden again, but the focused code cell still shows its red zeros.
    EXPECT_GT(RedPixels(grid_->grab().toImage(), code), 20);  // the code cell being edited
}

}  // namespace
}  // namespace zorvel::editors::test
