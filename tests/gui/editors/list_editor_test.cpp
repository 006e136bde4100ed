/*
 * Tests the list popup on column 2 of a plain grid: its place and size over the cell, the item it
 * starts on, and what Enter, Escape, an outside click and a double-click store. It also covers
 * disabled items, pointer tracking, the long-text hint beside the list, opening upward near the
 * screen bottom, cells that do not open, replacing a placeholder, and IndexOfLine. Items hold a
 * short text and, after "|", a long text. A cell selects an item only when its text equals the
 * whole item.
 */
#include <QLabel>

#include "editors/editor_factories.h"
#include "editors/list_editors.h"
#include "editors/number_list.h"
#include "grid_fixture.h"

namespace zorvel::editors::test {
namespace {

class ListEditorTest : public GridFixture {
  protected:
    void SetUp() override {
        GridFixture::SetUp();
        popup_ = NewListEditor(grid_, nullptr, 2);
        list_ = static_cast<TEditLB*>(popup_->Editor());
        // Two items carry a long text after "|"; the third has none, so it shows no hint.
        list_->addItems({QStringLiteral("один|первый пункт"), QStringLiteral("два|второй пункт"),
                         QStringLiteral("три")});
        Handle(popup_);
        for (int row = 1; row < grid_->RowCount(); ++row) {
            AssignCellEditor<TEditLB>(grid_, row, 2);
        }
        // Row 3 holds the second item's whole text, so opening it starts on item 1.
        grid_->SetCell(2, 3, QStringLiteral("два|второй пункт"));
    }

    PopupEditor* popup_ = nullptr;
    TEditLB* list_ = nullptr;
};

TEST_F(ListEditorTest, OpensOverTheCellWithTheCellsItemSelected) {
    OpenCell(2, 3);
    ASSERT_TRUE(popup_->isVisible());
    const QRect cell = grid_->CellRect(2, 3);
    EXPECT_EQ(popup_->geometry().topLeft(), grid_->mapToGlobal(cell.topLeft()));
    EXPECT_EQ(popup_->width(), cell.width());
    // Each item is one pixel taller than the cell. The popup is three items high plus four pixels.
    EXPECT_EQ(list_->ItemHeight(), cell.height() + 1);
    EXPECT_EQ(popup_->height(), 3 * (cell.height() + 1) + 4);
    EXPECT_EQ(list_->currentRow(), 1);
    // A list opens with EditAccepted false; the masked edit of the other suite opens with it true.
    EXPECT_FALSE(grid_->EditAccepted);
    EXPECT_EQ(hintsShown_, std::vector<bool>{false});  // hints off while the list is open
}

TEST_F(ListEditorTest, CellTextMatchingNoItemSelectsTheFirst) {
    grid_->SetCell(2, 4, QStringLiteral("два"));  // the short text alone is not the item's text
    OpenCell(2, 4);
    EXPECT_EQ(list_->currentRow(), 0);
}

TEST_F(ListEditorTest, EnterStoresTheSelectedItem) {
    OpenCell(2, 3);
    // Down from item 1 moves to item 2, the item that Enter then stores.
    QTest::keyClick(list_, Qt::Key_Down);
    QTest::keyClick(list_, Qt::Key_Return);
    EXPECT_FALSE(popup_->isVisible());
    ASSERT_EQ(closes_.size(), 1u);
    EXPECT_TRUE(closes_[0].accepted);
    EXPECT_EQ(closes_[0].row, 3);
    EXPECT_EQ(list_->currentRow(), 2);
    EXPECT_TRUE(grid_->hasFocus());
    // FinishPopupClose, called by the close handler, switches hints back on because hideHint_ is
    // false.
    EXPECT_EQ(hintsShown_.back(), true);  // the close handler switched hints back on
}

TEST_F(ListEditorTest, EscapeAndClickElsewhereStoreNothing) {
    OpenCell(2, 3);
    QTest::keyClick(list_, Qt::Key_Escape);
    OpenCell(2, 5);
    ASSERT_TRUE(popup_->isVisible());
    ClickElsewhere();
    EXPECT_FALSE(popup_->isVisible());
    ASSERT_EQ(closes_.size(), 2u);
    // Escape and the outside click both close unaccepted, and the second close still reports the
    // row that was opened, 5.
    EXPECT_FALSE(closes_[0].accepted);
    EXPECT_FALSE(closes_[1].accepted);
    EXPECT_EQ(closes_[1].row, 5);
}

TEST_F(ListEditorTest, DoubleClickStoresTheItemUnderThePointer) {
    OpenCell(2, 3);
    const QRect third = list_->visualItemRect(list_->item(2));
    // Through the popup's window, as the system delivers it: the item is taken on the last release.
    QWidget& popup = *list_->window();
    QTest::mouseDClick(popup.windowHandle(), Qt::LeftButton, {},
                       list_->viewport()->mapTo(&popup, third.center()));
    ASSERT_EQ(closes_.size(), 1u);
    EXPECT_TRUE(closes_[0].accepted);
    EXPECT_EQ(list_->currentRow(), 2);
    QTest::mouseMove(window_.windowHandle(), QPoint(1, 1));  // the pointer leaves for later tests
}

TEST_F(ListEditorTest, EnterOnADisabledItemIsIgnored) {
    for (int i = 0; i < list_->count(); ++i) {
        // Only item 1 is disabled, which is the item row 3 opens on.
        list_->SetItemEnabled(i, i != 1);
    }
    OpenCell(2, 3);
    QTest::keyClick(list_, Qt::Key_Return);
    // Enter on the disabled item leaves the popup open and calls no close handler.
    EXPECT_TRUE(popup_->isVisible());
    EXPECT_TRUE(closes_.empty());
    QTest::keyClick(list_, Qt::Key_Up);
    QTest::keyClick(list_, Qt::Key_Return);
    ASSERT_EQ(closes_.size(), 1u);
    EXPECT_TRUE(closes_[0].accepted);
    EXPECT_EQ(list_->currentRow(), 0);
}

TEST_F(ListEditorTest, SettingAnItemBeyondTheRecordDisablesTheGap) {
    EXPECT_TRUE(list_->IsItemEnabled(2));  // nothing recorded: every item enabled
    // Item 4 lies beyond the three items. Enabling it records items 0 to 3 as disabled, while item
    // 5, never recorded, still reads as enabled.
    list_->SetItemEnabled(4, true);
    EXPECT_FALSE(list_->IsItemEnabled(0));
    EXPECT_FALSE(list_->IsItemEnabled(3));
    EXPECT_TRUE(list_->IsItemEnabled(4));
    EXPECT_TRUE(list_->IsItemEnabled(5));
}

TEST_F(ListEditorTest, PointerSelectsTheItemUnderItUnlessItOnlyMovedRight) {
    OpenCell(2, 3);
    const QRect first = list_->visualItemRect(list_->item(0));
    const QRect third = list_->visualItemRect(list_->item(2));
    // A pointer move selects the item under it and stores the point in the grid's LastMousePos.
    QTest::mouseMove(list_->viewport(), third.center());
    EXPECT_EQ(list_->currentRow(), 2);
    EXPECT_EQ(grid_->LastMousePos, third.center());
    list_->setCurrentRow(0);
    QTest::mouseMove(list_->viewport(), third.center() + QPoint(5, 0));  // same line, rightward
    EXPECT_EQ(list_->currentRow(), 0);
    QTest::mouseMove(list_->viewport(), first.center());
    // A move to another line selects that line's item, which here is already current.
    EXPECT_EQ(list_->currentRow(), 0);
    EXPECT_EQ(grid_->LastMousePos, first.center());
}

TEST_F(ListEditorTest, LongTextShowsBesideTheListUnlessHintsAreHidden) {
    OpenCell(2, 3);
    // The hint window is one shared label; TearDown releases it after each test.
    QLabel& hint = ItemHintWindow();
    ASSERT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.text(), QStringLiteral("второй пункт"));
    // The hint starts at the list viewport's left edge plus the list's width, just right of the
    // list.
    EXPECT_EQ(hint.x(), list_->viewport()->mapToGlobal(QPoint(0, 0)).x() + list_->width());
    QTest::keyClick(list_, Qt::Key_Down);  // "три" has no long text
    EXPECT_FALSE(hint.isVisible());
    QTest::keyClick(list_, Qt::Key_Escape);

    // The hint hook now answers true, so no hint shows and hints stay off after the close.
    hideHint_ = true;
    OpenCell(2, 3);
    EXPECT_FALSE(hint.isVisible());
    QTest::keyClick(list_, Qt::Key_Escape);
    EXPECT_EQ(hintsShown_.back(), false);  // "HideHint" keeps hints off after the close
}

TEST_F(ListEditorTest, ALongListNearTheScreenBottomOpensUpwardAtMostHalfTheScreen) {
    for (int i = list_->count(); i < 40; ++i) {
        list_->addItem(QString::number(i));
    }
    const QRect screen = grid_->screen()->geometry();
    window_.move(0, screen.height() - 200);
    // The short wait lets the window move take effect before the cell's screen position is read.
    QTest::qWait(20);
    OpenCell(2, 3);
    const QRect cell = grid_->CellRect(2, 3);
    const QPoint cellTop = grid_->mapToGlobal(cell.topLeft());
    ASSERT_GT(cellTop.y() + 40 * (cell.height() + 1), screen.height());
    // The list is cut to half the screen height and opens upward, with its bottom on the cell's
    // last pixel row.
    EXPECT_EQ(popup_->height(), screen.height() / 2);
    EXPECT_EQ(popup_->geometry().bottom(), cellTop.y() + cell.height() - 1);
    EXPECT_EQ(popup_->x(), cellTop.x());
}

TEST_F(ListEditorTest, CellsWithoutEditorAndTheTitleRowDoNotOpen) {
    // The untyped AssignCellEditor with nullptr removes the editor from row 4 of column 2.
    AssignCellEditor(grid_, nullptr, 4, 2);
    OpenCell(2, 4);
    OpenCell(1, 2);  // column 1 has no editor set at all
    EXPECT_FALSE(popup_->isVisible());
    // Neither cell opens, so the hint hook is never called.
    EXPECT_TRUE(hintsShown_.empty());
}

TEST_F(ListEditorTest, AGridMadeFromAPlaceholderTakesItsPlace) {
    EXPECT_EQ(grid_->objectName(), QStringLiteral("SG_Test"));
    EXPECT_EQ(grid_->parentWidget(), &window_);
    EXPECT_EQ(grid_->geometry(), QRect(10, 10, 600, 380));
    // The grid's default height is 20 even though the placeholder had sections of 21.
    EXPECT_EQ(grid_->DefaultRowHeight(), 20);
    EXPECT_EQ(grid_->RowHeight(0), 20);
    EXPECT_EQ(window_.findChildren<QTableWidget*>().size(), 1);
    grid_->SetCell(1, 0, QStringLiteral("Тип"));
    grid_->SetColWidth(1, 77);
    // The grid itself can serve as the placeholder. Geometry and row height carry over, cell text
    // does not, and the window still holds a single table.
    auto* rebuilt = ReplacePlaceholder<TEditSG>(config_, grid_);  // a rebuild for another model
    EXPECT_EQ(rebuilt->DefaultRowHeight(), 20);
    EXPECT_EQ(rebuilt->geometry(), QRect(10, 10, 600, 380));
    EXPECT_EQ(rebuilt->Cell(1, 0), QString());  // the page fills the new grid afresh
    EXPECT_EQ(window_.findChildren<QTableWidget*>().size(), 1);
    // The fixture now holds the grid that stands in the window.
    grid_ = rebuilt;
}

TEST(IndexOfLine, FindsTheFirstEqualLineOrAnswersTheLineCount) {
    const QStringList lines{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b")};
    EXPECT_EQ(IndexOfLine(QStringLiteral("b"), lines), 1);
    // A missing line answers the line count, 3; an empty list answers 0.
    EXPECT_EQ(IndexOfLine(QStringLiteral("c"), lines), 3);
    EXPECT_EQ(IndexOfLine(QString(), {}), 0);
}

}  // namespace
}  // namespace zorvel::editors::test
