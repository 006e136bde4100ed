/*
 * Tests the popup check-list editors on a grid. TEditCLB checks items from a number list in a
 * cell, such as "2,4-6", where numbers count from 1. TEventCLB has preset items that check groups
 * of event groups and become checked when all of their groups are checked. Each fixture creates
 * the popup for one column, fills its list, registers it with Handle, and assigns the editor to
 * each row's cell from row 1 on. OpenCell then opens it, and the recorded closes show whether an
 * edit was accepted.
 */
#include <cmath>
#include <set>

#include "editors/check_list_editors.h"
#include "editors/editor_factories.h"
#include "editors/number_list.h"
#include "editors/sms_grid.h"
#include "grid_fixture.h"
#include "model/options/option_tables.h"
#include "text/cp1251.h"

namespace zorvel::editors::test {
namespace {

// Returns the zero-based indices of the checked items.
std::set<int> CheckedItems(const TEditCLB& list) {
    std::set<int> checked;
    for (int i = 0; i < list.count(); ++i) {
        if (list.Checked(i)) {
            checked.insert(i);
        }
    }
    return checked;
}

class CheckListEditorTest : public GridFixture {
  protected:
    void SetUp() override {
        GridFixture::SetUp();
        popup_ = NewCheckListEditor(grid_, nullptr, 3);
        list_ = static_cast<TEditCLB*>(popup_->Editor());
        for (int i = 1; i <= 5; ++i) {
            list_->addItem(QStringLiteral("Раздел %1").arg(i));
        }
        Handle(popup_);
        for (int row = 1; row < grid_->RowCount(); ++row) {
            AssignCellEditor<TEditCLB>(grid_, row, 3);
        }
        // With five items, "2" checks item 1 and "4-6" checks items 3 and 4; 6 is beyond the list.
        grid_->SetCell(3, 2, QStringLiteral("2,4-6"));
    }

    PopupEditor* popup_ = nullptr;
    TEditCLB* list_ = nullptr;
};

TEST_F(CheckListEditorTest, OpensWithTheCellsNumbersChecked) {
    OpenCell(3, 2);
    ASSERT_TRUE(popup_->isVisible());
    EXPECT_EQ(CheckedItems(*list_), (std::set<int>{1, 3, 4}));
    EXPECT_TRUE(grid_->EditAccepted);
    EXPECT_TRUE(EditorsCommitFlag());
    // One open records one hint state, and no hint is shown.
    EXPECT_EQ(hintsShown_, std::vector<bool>{false});
}

TEST_F(CheckListEditorTest, EnterAndClickElsewhereStoreEscapeDoesNot) {
    OpenCell(3, 2);
    // Return and a click elsewhere accept the edit, and Escape rejects it; each close is recorded
    // in order.
    QTest::keyClick(list_, Qt::Key_Return);
    OpenCell(3, 2);
    ClickElsewhere();
    OpenCell(3, 2);
    QTest::keyClick(list_, Qt::Key_Escape);
    ASSERT_EQ(closes_.size(), 3u);
    EXPECT_TRUE(closes_[0].accepted);
    EXPECT_TRUE(closes_[1].accepted);
    EXPECT_FALSE(closes_[2].accepted);
    EXPECT_FALSE(popup_->isVisible());
    // After the popup closes, focus returns to the grid.
    EXPECT_EQ(window_.focusWidget(), grid_);
}

TEST_F(CheckListEditorTest, SpaceTheBoxAndADoubleClickToggle) {
    OpenCell(3, 1);
    list_->setCurrentRow(0);
    QTest::keyClick(list_, Qt::Key_Space);
    EXPECT_EQ(CheckedItems(*list_), (std::set<int>{0}));
    const QRect third = list_->visualItemRect(list_->item(2));
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {},
                      QPoint(third.left() + list_->ItemHeight() / 2, third.center().y()));
    EXPECT_EQ(CheckedItems(*list_), (std::set<int>{0, 2}));
    const QRect fifth = list_->visualItemRect(list_->item(4));
    // A double click on the item's text toggles it as well.
    QTest::mouseDClick(list_->viewport(), Qt::LeftButton, {}, fifth.center());
    EXPECT_EQ(CheckedItems(*list_), (std::set<int>{0, 2, 4}));
    EXPECT_TRUE(popup_->isVisible());  // toggling never closes the popup
}

TEST_F(CheckListEditorTest, ADisabledItemKeepsItsMarkAndLooksMuted) {
    // Item 1 is disabled and checked, item 2 is disabled and unchecked; neither the click nor
    // Space below changes them.
    list_->SetItemEnabled(1, false);
    list_->SetItemEnabled(2, false);
    OpenCell(3, 2);  // "2,4-6" checks items 1, 3 and 4
    const QRect second = list_->visualItemRect(list_->item(1));
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {},
                      QPoint(second.left() + list_->ItemHeight() / 2, second.center().y()));
    list_->setCurrentRow(2);
    QTest::keyClick(list_, Qt::Key_Space);
    EXPECT_EQ(CheckedItems(*list_), (std::set<int>{1, 3, 4}));
    // The style's disabled text, readable on the popup's background.
    EXPECT_EQ(list_->LookOf(1, false).text,
              list_->palette().color(QPalette::Disabled, QPalette::Text));
    EXPECT_NE(list_->LookOf(1, false).text, list_->LookOf(1, false).background);
    EXPECT_EQ(list_->LookOf(3, false).text, list_->palette().color(QPalette::Text));
    list_->setCurrentRow(3);
    QTest::keyClick(list_, Qt::Key_Space);
    // Item 3 is enabled, so Space unchecks it and leaves the disabled mark on item 1.
    EXPECT_EQ(CheckedItems(*list_), (std::set<int>{1, 4}));
}

// The vertical middle of the ink (pixels other than the background) between two columns.
double InkMiddle(const QImage& image, int left, int right, QRgb background) {
    // Both stay -1 until ink is found; each row stops at its first non-background pixel.
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = left; x < right; ++x) {
            if (image.pixel(x, y) != background) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    // With no ink at all, the result is -1.
    return (top + bottom) / 2.0;
}

// Each check box stands level with its item's text, and a popup of several columns is wide enough
// for its longest item in each.
TEST_F(CheckListEditorTest, BoxesStandLevelWithTheirTextsAndLongItemsAreNotCut) {
    list_->item(1)->setText(QStringLiteral("Ключ №005(\"Сидоров\")"));
    list_->SetColumns(4);
    OpenCell(3, 2);
    // Moving the current row to item 4 leaves item 0 drawn on the plain background, which the test
    // takes to be yellow.
    list_->setCurrentRow(4);
    const QRect first = list_->visualItemRect(list_->item(0));
    const QImage image = list_->viewport()->grab(first).toImage();
    const QRgb yellow = QColor(Qt::yellow).rgb();
    const double box = InkMiddle(image, 0, list_->ItemHeight(), yellow);
    const double text = InkMiddle(image, list_->ItemHeight(), image.width(), yellow);
    // Up to 1.5 pixels between the middles of box and text is accepted.
    EXPECT_LE(std::abs(box - text), 1.5) << box << " " << text;

    const QFontMetrics metrics(list_->font());
    const QRect second = list_->visualItemRect(list_->item(1));
    // The item must fit its box plus the full advance of its long text.
    EXPECT_GE(second.width(),
              list_->ItemHeight() + metrics.horizontalAdvance(list_->item(1)->text()));
    EXPECT_GT(popup_->width(), grid_->columnWidth(3));
}

struct NumberListCase {
    const char* text;
    int items;
    std::set<int> checked;
};

TEST(SetChecksFromList, ChecksTheListedNumbersAndRanges) {
    const NumberListCase cases[] = {
        {"2,4-6", 5, {1, 3, 4}},  // 6 is beyond the items
        {"3", 1, {0}},            // a one-item list is checked by any text
        {"", 1, {}},
        {"1,3-5,8", 8, {0, 2, 3, 4, 7}},
        {"5-3", 5, {}},    // a range that runs backwards checks nothing
        {"0,7,x", 5, {}},  // no item 0, none beyond the list, no number
        {"2,,4", 5, {1}},  // the first empty token ends the list
        {"1-2147483647", 3, {0, 1, 2}},
    };
    for (const NumberListCase& c : cases) {
        TEditCLB list(nullptr, nullptr);
        for (int i = 0; i < c.items; ++i) {
            list.addItem(QString::number(i + 1));
        }
        // Item 0 is checked beforehand, so the cases that expect nothing show that old checks are
        // cleared.
        list.SetChecked(0, true);
        SetChecksFromList(QString::fromUtf8(c.text), QStringLiteral(","), list,
                          QStringLiteral("-"));
        EXPECT_EQ(CheckedItems(list), c.checked) << c.text;
    }
}

// The event groups and presets of the current model as the SMS page fills them.
void FillEventGroups(TEditCLB& list) {
    // Group positions count from 1, up to the current model's group count.
    for (int n = 1; n <= model::EventGroupCount(); ++n) {
        const std::string text = model::EventGroupText(model::EventGroupCodeAt(n));
        list.addItem(QString::fromStdString(text::Cp1251ToUtf8(text)));
    }
}

// Returns -1 when no item has the code; ItemCode depends only on the index.
int ItemOfCode(const TEditCLB& list, int code) {
    for (int i = 0; i < list.count(); ++i) {
        if (TEventCLB::ItemCode(i) == code) {
            return i;
        }
    }
    return -1;
}

class EventListTest : public GridFixtureOf<TSmsSG> {
  protected:
    void SetUp() override {
        GridFixtureOf::SetUp();
        popup_ = NewEventListEditor(grid_, nullptr, 2);
        list_ = static_cast<TEventCLB*>(popup_->Editor());
        FillEventGroups(*list_);
        Handle(popup_);
        for (int row = 1; row < grid_->RowCount(); ++row) {
            AssignCellEditor<TEventCLB>(grid_, row, 2);
        }
    }

    std::set<int> Items(std::initializer_list<int> codes) const {
        std::set<int> items;
        for (int code : codes) {
            items.insert(ItemOfCode(*list_, code));
        }
        return items;
    }

    void ClickBox(int code) {
        const QRect rect = list_->visualItemRect(list_->item(ItemOfCode(*list_, code)));
        QTest::mouseClick(list_->viewport(), Qt::LeftButton, {},
                          QPoint(rect.left() + list_->ItemHeight() / 2, rect.center().y()));
    }

    PopupEditor* popup_ = nullptr;
    TEventCLB* list_ = nullptr;
};

TEST_F(EventListTest, APresetChecksExactlyItsGroups) {
    OpenCell(2, 1);
    ClickBox(101);  // "ВСЕ"
    ClickBox(102);  // "СТАНДАРТНЫЕ"
    // Clicking "СТАНДАРТНЫЕ" after "ВСЕ" leaves only that preset and its groups 1, 3 and 5
    // checked.
    EXPECT_EQ(CheckedItems(*list_), Items({102, 1, 3, 5}));
    ClickBox(102);  // unchecking the preset clears its groups
    EXPECT_TRUE(CheckedItems(*list_).empty());
}

TEST_F(EventListTest, CheckingAPresetsGroupsOneByOneChecksThePreset) {
    OpenCell(2, 1);
    ClickBox(1);
    ClickBox(3);
    EXPECT_FALSE(list_->Checked(ItemOfCode(*list_, 102)));
    ClickBox(5);
    EXPECT_EQ(CheckedItems(*list_), Items({102, 1, 3, 5}));
    ClickBox(4);
    // Adding group 4 makes the checks no longer match the preset, so the preset is unchecked.
    EXPECT_EQ(CheckedItems(*list_), Items({1, 3, 4, 5}));
}

TEST_F(EventListTest, TheSmsGridTakesTheChecksFromTheConfiguration) {
    model::PartitionSet groups;
    groups.set(1).set(3).set(5);
    config_.SetSmsEventGroups(4, groups);
    // The SMS grid's list takes its checks from config_, so the cell's "1,2" is ignored.
    grid_->SetCell(2, 4, QStringLiteral("1,2"));  // the cell text does not count here
    OpenCell(2, 4);
    EXPECT_EQ(CheckedItems(*list_), Items({102, 1, 3, 5}));
}

}  // namespace
}  // namespace zorvel::editors::test
