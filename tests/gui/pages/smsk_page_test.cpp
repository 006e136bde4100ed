/*
 * Tests the grid of key recipients on the SMS page for model 12: its shape, hints and help
 * contexts, the checked list that edits its key column, how ticked keys are stored, and how the
 * page's check leads to a faulty row. Each test calls Show(12) first and then reaches widgets by
 * object name through the fixture. OpenCell and EditorOf open a cell's editor, where Return stores
 * the list and Escape leaves it. Config() is the configuration the pages read on Redraw_All and
 * that typed values are stored into.
 */
#include "model/commands.h"
#include "model/model_counts.h"
#include "pages/smsk/page_smsk.h"
#include "shell/hint_table.h"
#include "sms_page_fixture.h"
#include "text/cp1251.h"

namespace zorvel::pages::testing {
namespace {

namespace cmd = model::cmd;
using editors::TEditCLB;

// The answer queued for the check's question in the last test; the runner returns it when the
// check asks.
constexpr int kFix = 4;

TEST_F(SmsPagesTest, KeyRecipientsGridAndItsKeyList) {
    Show(12);
    editors::TEditSG& grid = Grid("SG_SMSK");
    ASSERT_EQ(grid.ColCount(), 3);
    // Cells are addressed as column, row: row 0 holds the titles, so row 5 shows "5" in column 0.
    EXPECT_EQ(grid.RowCount(), 10);
    EXPECT_EQ(grid.Cell(2, 0), QString::fromUtf8("Набор ключей (не более 5-и)"));
    EXPECT_EQ(grid.Cell(0, 5), "5");
    EXPECT_EQ(grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // With both scroll bars off, the grid's height fits every row, e.g. rows 20 high give 10 * 20
    // + 11 = 211.
    EXPECT_EQ(grid.height(), 10 * grid.RowHeight(1) + 11);
    EXPECT_EQ(shell::HelpContext(Find("Tab_SMSK")), 900);
    EXPECT_EQ(shell::HelpContext(grid), 910);
    EXPECT_EQ(grid.ColumnHint(2),
              QString::fromUtf8(
                  "Набор ключей для которых контролируется выполнение операций управления."));
    auto& keys = ColumnEditor<TEditCLB>("SG_SMSK", 2);
    // One item per key of the model, zero-based, so item 2 is key 3 and item 249 is key 250.
    ASSERT_EQ(keys.count(), model::KeyCount());
    EXPECT_EQ(keys.Columns(), 4);
    EXPECT_EQ(keys.item(0)->text(), QString::fromUtf8("Ключ №001"));

    // The list names the keys as the keys page does, after every redraw.
    Config().SetKeyName(3, text::Utf8ToCp1251("Склад"));
    main_->Redraw_All();
    EXPECT_EQ(keys.item(2)->text(), QString::fromUtf8("Ключ №003(\"Склад\")"));
    // A key without a name keeps the bare numbered text.
    EXPECT_EQ(keys.item(249)->text(), QString::fromUtf8("Ключ №250"));
}

TEST_F(SmsPagesTest, AtMostTheFiveLowestCheckedKeysAreStored) {
    Show(12);
    auto& keys = EditorOf<TEditCLB>(OpenCell("SG_SMSK", 2, 4));
    // Six keys are ticked, one over the limit, so the highest (12) must be dropped.
    for (int key : {2, 4, 6, 8, 10, 12}) {
        // The row index is the key minus one: key 2 is row 1.
        keys.setCurrentRow(key - 1);
        QTest::keyClick(&keys, Qt::Key_Space);
    }
    // The editor lets all six stay ticked; the limit applies only when Return stores the list.
    EXPECT_EQ(CheckedItems(keys).size(), 6u);
    QTest::keyClick(&keys, Qt::Key_Return);
    EXPECT_EQ(Grid("SG_SMSK").Cell(2, 4), "2,4,6,8,10");
    EXPECT_EQ(model::NumberListText(Config().SmsKeys(4)), "2,4,6,8,10");

    // The list opens again with what was stored, and the cell stays editable.
    auto& again = EditorOf<TEditCLB>(OpenCell("SG_SMSK", 2, 4));
    // CheckedItems gives zero-based rows, so keys 2,4,6,8,10 come back as 1,3,5,7,9.
    EXPECT_EQ(CheckedItems(again), (std::vector<int>{1, 3, 5, 7, 9}));
    QTest::keyClick(&again, Qt::Key_Escape);
}

TEST_F(SmsPagesTest, TheKeyListFillsFourColumnsAndABoxInAnyColumnToggles) {
    Show(12);
    auto& keys = EditorOf<TEditCLB>(OpenCell("SG_SMSK", 2, 1));
    // Integer division of the viewport width, e.g. 400 / 4 = 100 pixels per column.
    const int columnWidth = keys.viewport()->width() / 4;
    int secondColumn = -1;
    // Stops at the first item whose left edge is one column width in, the top of the second
    // column.
    for (int i = 0; i < keys.count() && secondColumn < 0; ++i) {
        if (keys.visualItemRect(keys.item(i)).left() == columnWidth) {
            secondColumn = i;
        }
    }
    ASSERT_GT(secondColumn, 0);
    EXPECT_EQ(keys.visualItemRect(keys.item(0)).width(), columnWidth);
    // Items fill a column downwards first, so the item before the second column's first is still
    // at the left edge.
    EXPECT_EQ(keys.visualItemRect(keys.item(secondColumn - 1)).left(), 0);
    // Clicking the box of an item outside the first column still ticks that item.
    ClickBox(keys, secondColumn);
    EXPECT_EQ(CheckedItems(keys), std::vector<int>{secondColumn});
    QTest::keyClick(&keys, Qt::Key_Return);
    // The cell shows the key number, one more than the row index.
    EXPECT_EQ(Grid("SG_SMSK").Cell(2, 1), QString::number(secondColumn + 1));
}

TEST_F(SmsPagesTest, KeyRecipientsCheckStopsAtTheFirstWithoutANumber) {
    Show(12);
    // Key 1 for recipients 7 and 2, neither of which has a phone number.
    model::PartitionSet keys;
    keys.set(1);
    Config().SetSmsKeys(7, keys);
    Config().SetSmsKeys(2, keys);
    main_->Redraw_All();
    // Focus checks below need the main window to be active.
    main_->activateWindow();
    runner_.answers = {kFix};
    // The check asks one question, gets kFix, returns false, brings the SMS tab forward and puts
    // focus on the faulty cell.
    EXPECT_FALSE(main_->PageOf(PageId::SMSK).Check(false));
    ASSERT_EQ(runner_.asked.size(), 1u);
    EXPECT_EQ(Find<QTabWidget>("PagesParam").currentWidget(), &Find("Tab_SMSK"));
    editors::TEditSG& grid = Grid("SG_SMSK");
    EXPECT_EQ(main_->focusWidget(), &grid);
    EXPECT_EQ(grid.Row(), 2);
    // Column 1 is the phone number, the value the check found missing.
    EXPECT_EQ(grid.Col(), 1);

    EnterPhone("SG_SMSK", 2, "+79005554433");
    // Row 2's phone is stored as the second value of instance 2 of the su key.
    EXPECT_EQ(Config().ParamText(cmd::su, 2, 2), "+79005554433");
    // The second check starts with an empty record and one queued answer.
    runner_.asked.clear();
    runner_.answers = {kFix};
    EXPECT_FALSE(main_->PageOf(PageId::SMSK).Check(false));
    // Row 2 now passes, so the check stops at row 7, the next recipient with keys but no number.
    EXPECT_EQ(grid.Row(), 7);
}

}  // namespace
}  // namespace zorvel::pages::testing
