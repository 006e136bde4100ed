/*
 * Tests the check-box cell editor and how the key grid draws its boxes. Opening a cell toggles it
 * between EmptyBoxText and TickedBoxText at once: the close handler runs immediately and no popup
 * is shown. Space and a double click on the current cell toggle it too. The key grid test counts
 * dark pixels in the drawn cells to show that both boxes are drawn and that an empty cell draws
 * nothing.
 */
#include <QImage>

#include "editors/check_box_editor.h"
#include "editors/check_mark.h"
#include "editors/editor_factories.h"
#include "editors/key_grid.h"
#include "grid_fixture.h"

namespace zorvel::editors::test {
namespace {

class CheckMarkTest : public GridFixture {
  protected:
    void SetUp() override {
        GridFixture::SetUp();
        popup_ = NewCheckBoxEditor(grid_, nullptr, 4);
        Handle(popup_);
        for (int row = 1; row < grid_->RowCount(); ++row) {
            AssignCellEditor<TEditCheckBox>(grid_, row, 4);
        }
    }

    PopupEditor* popup_ = nullptr;
};

TEST_F(CheckMarkTest, ACellTogglesBetweenTheBoxesAndAnythingElseBecomesEmpty) {
    const QString cases[][2] = {
        {QString(), EmptyBoxText()},  // an empty cell is not ticked: it becomes the empty box
        {EmptyBoxText(), TickedBoxText()},
        {TickedBoxText(), EmptyBoxText()},
        {QStringLiteral("x"), EmptyBoxText()},
    };
    // An empty cell or any unknown text becomes the empty box; the two box texts swap.
    for (const auto& [before, after] : cases) {
        grid_->SetCell(4, 2, before);
        OpenCell(4, 2);
        EXPECT_EQ(grid_->Cell(4, 2), after) << before.toStdString();
    }
    // Each box is a single character with exactly the code checked here.
    EXPECT_EQ(EmptyBoxText(), QString(QChar(168)));
    EXPECT_EQ(TickedBoxText(), QString(QChar(254)));
    // Four opens give four closes, and the first of them is for row 2.
    ASSERT_EQ(closes_.size(), 4u);  // the close handler runs at once, the popup never shows
    EXPECT_EQ(closes_[0].row, 2);
    EXPECT_FALSE(popup_->isVisible());
    EXPECT_EQ(hintsShown_.front(), false);
}

TEST_F(CheckMarkTest, DoubleClickAndSpaceToggleToo) {
    grid_->SetCell(4, 5, EmptyBoxText());
    grid_->SetCurrentCell(4, 5);
    // Space on the current cell toggles it without OpenCell.
    QTest::keyClick(grid_, Qt::Key_Space);
    EXPECT_EQ(grid_->Cell(4, 5), TickedBoxText());
    // CellRect is in grid coordinates, so the viewport's position is subtracted to get a point for
    // the viewport's mouse event.
    const QPoint centre = grid_->CellRect(4, 5).center() - grid_->viewport()->pos();
    QTest::mouseDClick(grid_->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(grid_->Cell(4, 5), EmptyBoxText());
}

// Dark pixels of a cell: the strokes of its glyph.
int InkIn(const QImage& image, const QRect& rect) {
    int ink = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            // Any pixel with lightness below 100 counts as ink.
            if (QColor(image.pixel(x, y)).lightness() < 100) {
                ++ink;
            }
        }
    }
    return ink;
}

class KeyGridCheckMarkTest : public GridFixtureOf<TKeySG> {
  protected:
    KeyGridCheckMarkTest() : GridFixtureOf(9) {}
};

TEST_F(KeyGridCheckMarkTest, TheFobColumnShowsAnEmptyAndATickedBox) {
    grid_->SetCell(4, 1, EmptyBoxText());
    grid_->SetCell(4, 2, TickedBoxText());
    // The current cell is moved away from the boxes, so they are not drawn as focused.
    grid_->SetCurrentCell(1, 5);
    const QImage image = grid_->grab().toImage();
    const int empty = InkIn(image, grid_->CellRect(4, 1));
    const int ticked = InkIn(image, grid_->CellRect(4, 2));
    EXPECT_GT(empty, 10);
    // The tick must add at least six ink pixels to the empty box.
    EXPECT_GT(ticked, empty + 5);
    EXPECT_EQ(InkIn(image, grid_->CellRect(4, 3)), 0);  // an empty cell shows nothing
}

}  // namespace
}  // namespace zorvel::editors::test
