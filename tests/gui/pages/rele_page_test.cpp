/*
 * Tests the relay page: how the grid's shape changes with the model, and how the type list, the
 * working-time cell and the partition editors behave. It also covers the working-time check, the
 * findings window's jump to a cell, and values that must survive a round trip unchanged. Cells are
 * addressed (column, row). Column 1 is the type, 2 the working time and 3 the partitions; row 0
 * holds the headers, so relay n is row n. Open builds the window and sets grid_, and OpenCell,
 * EditorIn, ChooseType and BoundTo all use grid_, so Open must come first.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <vector>

#include "editors/check_list_editors.h"
#include "editors/editor_factories.h"
#include "editors/list_editors.h"
#include "editors/mask_editors.h"
#include "editors/row_coloured_grids.h"
#include "model/commands.h"
#include "model/options/option_tables.h"
#include "pages_fixture.h"
#include "shell/hint_table.h"
#include "window/findings_window.h"

namespace zorvel::pages::testing {
namespace {

namespace cmd = model::cmd;
using editors::PopupEditor;

// These are the answers to a check's question. kDefault stores 90 and lets the check pass; kFix
// makes it return false and focuses the grid cell.
constexpr int kDefault = 1;
constexpr int kFix = 4;
// These are relay type codes as SetRelayType stores them. Code 0 is SMS control, as the tests
// show.
constexpr int kLamp = 3;
constexpr int kFireSiren = 8;
constexpr int kLock = 10;

class RelePageTest : public PagesTest {
  protected:
    // Show replaces the window, so a grid reference from an earlier Open refers to a destroyed
    // widget. grid_ always points at the current grid.
    editors::TReleSG& Open(model::ModelNumber m) {
        Show(m);
        main_->activateWindow();
        Find<QTabWidget>("PagesParam").setCurrentWidget(&Find("Tab_Rele"));
        grid_ = &Find<editors::TReleSG>("SG_Reles");
        return *grid_;
    }

    // Opens a cell's popup as the user does: select the cell, press Enter.
    void OpenCell(int col, int row) {
        grid_->SetCurrentCell(col, row);
        grid_->setFocus();
        QTest::keyClick(grid_, Qt::Key_Return);
    }

    template <class Editor>
    Editor& EditorIn(int col) {
        PopupEditor* popup = editors::FindColumnEditor<Editor>(grid_, col);
        EXPECT_NE(popup, nullptr);
        return *static_cast<Editor*>(popup->Editor());
    }

    // Picks the type item of the relay with the text given, with Enter.
    void ChooseType(int row, const char* name) {
        // The item texts are compared through ShortText. The assertion after the loop shows
        // whether the name was found, and Enter commits the choice and closes the list.
        OpenCell(1, row);
        auto& list = EditorIn<editors::TReleLB>(1);
        ASSERT_TRUE(list.isVisible());
        for (int i = 0; i < list.count(); ++i) {
            if (editors::ShortText(list.item(i)->text()) == QString::fromUtf8(name)) {
                list.setCurrentRow(i);
            }
        }
        ASSERT_EQ(editors::ShortText(list.currentItem()->text()), QString::fromUtf8(name));
        QTest::keyClick(&list, Qt::Key_Return);
        ASSERT_FALSE(list.isVisible());
    }

    // Whether a cell is bound to a popup of the editor class.
    template <class Editor>
    bool BoundTo(int col, int row) {
        // A null CellEditor means the cell cannot be edited.
        PopupEditor* popup = grid_->CellEditor(col, row);
        return popup != nullptr && dynamic_cast<Editor*>(popup->Editor()) != nullptr;
    }

    editors::TReleSG* grid_ = nullptr;
};

TEST_F(RelePageTest, TheGridFollowsTheModel) {
    const struct {
        model::ModelNumber model;
        int rows, cols;
        bool siren;
        const char* firstType;
    } cases[] = {
        {1, 5, 3, false, "управление SMS"},   {3, 5, 4, false, "управление SMS"},
        {9, 5, 4, true, "управление SMS"},    {10, 2, 4, false, "управление SMS"},
        {22, 5, 4, false, "не используется"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.model));
        editors::TReleSG& grid = Open(c.model);
        EXPECT_TRUE(TabShown("Tab_Rele"));
        EXPECT_EQ(grid.RowCount(), c.rows);
        EXPECT_EQ(grid.ColCount(), c.cols);
        EXPECT_EQ(grid.Cell(0, 0), "№");
        EXPECT_EQ(grid.Cell(1, 0), "Тип реле");
        EXPECT_EQ(grid.Cell(2, 0), "Время работы(сек.)");
        EXPECT_EQ(grid.Cell(0, c.rows - 1), QString::number(c.rows - 1));
        EXPECT_EQ(grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The columns fill the grid exactly, as high as its rows.
        int width = 2 * grid.frameWidth();
        for (int col = 0; col < grid.ColCount(); ++col) {
            // Every column adds one pixel for its grid line. The width is the frame on both sides
            // plus the sum of each ColWidth + 1.
            width += grid.ColWidth(col) + 1;
        }
        EXPECT_EQ(width, grid.width());
        // Rows are summed the same way, so every row fits without a vertical scroll bar.
        EXPECT_EQ(grid.height(),
                  grid.RowCount() * (grid.DefaultRowHeight() + 1) + 2 * grid.frameWidth());
        // The type list offers every entry of the RelayType option table.
        auto& types = EditorIn<editors::TReleLB>(1);
        EXPECT_EQ(types.count(), model::OptionCount(model::OptionTable::RelayType));
        EXPECT_EQ(editors::ShortText(types.item(0)->text()), QString::fromUtf8(c.firstType));
        EXPECT_EQ(shell::HelpContext(*editors::FindColumnEditor<editors::TReleLB>(grid_, 1)), 611);
        QWidget& sheet = Find("Tab_Rele");
        EXPECT_TRUE(Find("CB_Rele_ActiveKTS").isVisibleTo(&sheet));
        EXPECT_TRUE(Find("CB_Rele_ActiveTamper").isVisibleTo(&sheet));
        EXPECT_EQ(Find("CB_Rele_SirenaRadio").isVisibleTo(&sheet), c.siren);
        // Bottom up: the siren row, the panic loop switch, the tamper switch.
        EXPECT_LT(Find("CB_Rele_ActiveTamper").y(), Find("CB_Rele_ActiveKTS").y());
        EXPECT_GT(Find("CB_Rele_ActiveTamper").y(), grid.geometry().bottom());
        if (c.siren) {
            EXPECT_GT(Find("CB_Rele_SirenaRadio").y(), Find("CB_Rele_ActiveKTS").y());
            EXPECT_EQ(shell::HelpContext(Find("CB_Rele_SirenaRadio")), 623);
        }
    }
}

TEST_F(RelePageTest, TheLockKeepsItsLowestPartitionAndHasNoWorkingTime) {
    editors::TReleSG& grid = Open(3);
    Config().SetRelayType(2, kLamp);
    Config().SetRelayDelay(2, 45);
    Config().SetRelayPartitions(2, model::PartitionSet().set(2).set(4));
    main_->Redraw_All();
    // Two partitions are shown as "2,4" and are edited with the check list.
    EXPECT_EQ(grid.Cell(3, 2), "2,4");
    EXPECT_TRUE(BoundTo<editors::TEditCLB>(3, 2));
    EXPECT_EQ(grid.Cell(2, 2), "45");

    // Choosing the lock keeps only partition 2, the lowest. The cell's editor becomes the
    // single-choice list, and the working-time cell is emptied and left without an editor.
    ChooseType(2, "ЗАМОК");
    EXPECT_EQ(Config().RelayType(2), kLock);
    // The type cell holds the name before a '|', so section 0 is the name alone.
    EXPECT_EQ(grid.Cell(1, 2).section('|', 0, 0), "ЗАМОК");
    EXPECT_EQ(model::PartitionRangesText(Config().RelayPartitions(2)), "2");
    EXPECT_EQ(grid.Cell(3, 2), "2");
    EXPECT_TRUE(BoundTo<editors::TEditLB>(3, 2));
    EXPECT_EQ(grid.Cell(2, 2), "");
    EXPECT_EQ(grid.CellEditor(2, 2), nullptr);
    // The working time is blank in the grid, but the stored delay is 90.
    EXPECT_EQ(Config().RelayDelay(2), 90);
}

TEST_F(RelePageTest, SmsControlClearsPartitionsAndAnotherTypeGivesPartitionOne) {
    editors::TReleSG& grid = Open(3);
    Config().SetRelayType(1, kLamp);
    Config().SetRelayPartitions(1, model::PartitionSet().set(3).set(4));
    main_->Redraw_All();
    // With SMS control, the partitions are cleared and both cells lose their text and their
    // editors.
    ChooseType(1, "управление SMS");
    EXPECT_EQ(Config().RelayType(1), 0);
    EXPECT_TRUE(Config().RelayPartitions(1).none());
    EXPECT_EQ(grid.Cell(3, 1), "");
    EXPECT_EQ(grid.Cell(2, 1), "");
    EXPECT_EQ(grid.CellEditor(3, 1), nullptr);
    EXPECT_EQ(grid.CellEditor(2, 1), nullptr);

    // The type with code 4 gets partition 1 and a working time of 90, and both cells are given
    // editors again.
    ChooseType(1, "СИРЕНА-1(охрана)");
    EXPECT_EQ(Config().RelayType(1), 4);
    EXPECT_EQ(model::PartitionRangesText(Config().RelayPartitions(1)), "1");
    EXPECT_EQ(grid.Cell(3, 1), "1");
    EXPECT_EQ(grid.Cell(2, 1), "90");
    EXPECT_TRUE(BoundTo<editors::TEditDigit>(2, 1));
    EXPECT_TRUE(BoundTo<editors::TEditCLB>(3, 1));

    // Escape on the type list stores nothing.
    OpenCell(1, 1);
    auto& list = EditorIn<editors::TReleLB>(1);
    list.setCurrentRow(0);
    QTest::keyClick(&list, Qt::Key_Escape);
    EXPECT_EQ(Config().RelayType(1), 4);
}

TEST_F(RelePageTest, TheSingleChoiceListStoresOnlyAnAcceptedChoice) {
    editors::TReleSG& grid = Open(3);
    Config().SetRelayType(4, kLock);
    Config().SetRelayPartitions(4, model::PartitionSet().set(2));
    main_->Redraw_All();
    auto& list = EditorIn<editors::TEditLB>(3);
    // Model 3 offers four partitions. Row i of the list is partition i + 1.
    ASSERT_EQ(list.count(), 4);

    OpenCell(3, 4);
    ASSERT_TRUE(list.isVisible());
    // The stored partition 2 is preselected as row 1.
    EXPECT_EQ(list.currentRow(), 1);
    list.setCurrentRow(3);
    QTest::keyClick(&list, Qt::Key_Escape);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(model::PartitionRangesText(Config().RelayPartitions(4)), "2");

    OpenCell(3, 4);
    list.setCurrentRow(2);
    // A click elsewhere in the window closes the list without storing the choice.
    QTest::mouseClick(main_->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(model::PartitionRangesText(Config().RelayPartitions(4)), "2");
    EXPECT_EQ(grid.Cell(3, 4), "2");

    OpenCell(3, 4);
    list.setCurrentRow(2);
    // Only Enter stores the choice: row 2 becomes partition 3, and the cell keeps the
    // single-choice list.
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(model::PartitionRangesText(Config().RelayPartitions(4)), "3");
    EXPECT_EQ(grid.Cell(3, 4), "3");
    EXPECT_TRUE(BoundTo<editors::TEditLB>(3, 4));
}

TEST_F(RelePageTest, TheCheckListStoresSeveralPartitions) {
    editors::TReleSG& grid = Open(9);
    OpenCell(3, 1);
    auto& list = EditorIn<editors::TEditCLB>(3);
    ASSERT_TRUE(list.isVisible());
    // Model 9 offers 16 partitions, and relay 1 starts with partition 1 checked.
    EXPECT_EQ(list.count(), 16);
    EXPECT_TRUE(list.Checked(0));
    list.ToggleCheck(0);
    list.ToggleCheck(4);
    list.ToggleCheck(5);
    list.ToggleCheck(15);
    QTest::keyClick(&list, Qt::Key_Return);
    // Unchecking partition 1 and checking 5, 6 and 16 gives the set {5, 6, 16}. It is written as
    // the range 5-6 followed by 16.
    EXPECT_EQ(model::PartitionRangesText(Config().RelayPartitions(1)), "5-6,16");
    EXPECT_EQ(grid.Cell(3, 1), "5-6,16");
}

TEST_F(RelePageTest, AnEmptyWorkingTimeFailsTheCheckAndFixGoesToItsCell) {
    editors::TReleSG& grid = Open(3);
    Config().SetRelayType(3, kLamp);
    main_->Redraw_All();
    OpenCell(2, 3);
    auto& edit = EditorIn<editors::TEditDigit>(2);
    ASSERT_TRUE(edit.isVisible());
    edit.clear();
    QTest::keyClick(&edit, Qt::Key_Return);
    // An empty working-time edit is stored as 0 and shown as "0".
    EXPECT_EQ(Config().RelayDelay(3), 0);
    EXPECT_EQ(grid.Cell(2, 3), "0");

    // Another tab is made current first, so that the check is seen to bring Tab_Rele back.
    Find<QTabWidget>("PagesParam").setCurrentWidget(&Find("Tab_Indic"));
    runner_.answers = {kFix};
    EXPECT_FALSE(main_->PageOf(PageId::Rele).Check(false));
    ASSERT_EQ(runner_.asked.size(), 1u);
    EXPECT_EQ(runner_.asked[0].text, "Недопустимая величина времени работы реле.");
    EXPECT_EQ(Find<QTabWidget>("PagesParam").currentWidget(), &Find("Tab_Rele"));
    // With kFix, the check focuses the grid and makes the bad relay's working-time cell current.
    EXPECT_EQ(main_->focusWidget(), &grid);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 2);

    // The default answer stores 90 and goes on.
    runner_.asked.clear();
    runner_.answers = {kDefault};
    EXPECT_TRUE(main_->PageOf(PageId::Rele).Check(false));
    EXPECT_EQ(Config().RelayDelay(3), 90);
    EXPECT_EQ(grid.Cell(2, 3), "90");

    // The lock has no working time to check.
    Config().SetRelayType(3, kLock);
    Config().SetRelayDelay(3, 0);
    main_->Redraw_All();
    runner_.asked.clear();
    EXPECT_TRUE(main_->PageOf(PageId::Rele).Check(false));
    EXPECT_TRUE(runner_.asked.empty());
}

// The findings window lists every relay fault; a row makes its working-time cell current.
TEST_F(RelePageTest, TheFindingsGoToTheRelaysCell) {
    editors::TReleSG& grid = Open(3);
    // Two relays are given a working time of 0, so the check of all pages finds two relay faults.
    for (int r : {1, 4}) {
        Config().SetRelayType(r, kLamp);
        Config().SetRelayDelay(r, 0);
    }
    main_->Redraw_All();
    main_->mnu_CheckAllClick();
    auto& list = *main_->Findings().findChild<QTreeWidget*>("LV_Findings");
    std::vector<QTreeWidgetItem*> relays;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        if (list.topLevelItem(i)->text(0) == "Реле") {
            relays.push_back(list.topLevelItem(i));
        }
    }
    // Row 0 of a findings item is the page name and row 1 its message. The second relay finding
    // belongs to relay 4.
    ASSERT_EQ(relays.size(), 2u);
    EXPECT_EQ(relays[1]->text(1), "Недопустимая величина времени работы реле.");
    Find<QTabWidget>("PagesParam").setCurrentWidget(&Find("Tab_Indic"));
    list.setCurrentItem(relays[1]);
    QTest::keyClick(&list, Qt::Key_Return);
    // The queued events run before the page and the current cell are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(Find<QTabWidget>("PagesParam").currentWidget(), &Find("Tab_Rele"));
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.Col(), 2);
}

TEST_F(RelePageTest, StoredValuesTheModelDoesNotOfferStayAsRead) {
    editors::TReleSG& grid = Open(10);
    Config().SetRelayType(1, kFireSiren);
    Config().SetRelayDelay(1, 30);
    main_->Redraw_All();
    // Model 10 still shows and keeps the fire-siren type and its time as they were stored.
    EXPECT_EQ(grid.Cell(1, 1).section('|', 0, 0), "СИРЕНА-1(пожар)");
    EXPECT_EQ(grid.Cell(2, 1), "30");

    // Open rebuilds the window, so the grid reference above no longer refers to the shown grid;
    // grid_ is used from here on.
    Open(3);
    Config().SetRelayType(2, kLock);
    Config().SetRelayPartitions(2, model::PartitionSet().set(1).set(3));
    Config().SetParamFlag(cmd::br, 0, 1, true);
    Config().SetParamFlag(cmd::tb, 0, 1, false);
    main_->Redraw_All();
    // A lock with two partitions is shown as read, even though choosing the lock keeps only one
    // partition.
    EXPECT_EQ(grid_->Cell(3, 2), "1,3");
    const model::T_ComDevice_Config before = Config();
    main_->UnLoad_All();
    // An unload without edits must leave the configuration as it was, including the lock's two
    // partitions.
    EXPECT_TRUE(Config() == before);
    // The br flag is tied to CB_Rele_ActiveKTS and the tb flag to CB_Rele_ActiveTamper.
    EXPECT_TRUE(Find<QCheckBox>("CB_Rele_ActiveKTS").isChecked());
    EXPECT_FALSE(Find<QCheckBox>("CB_Rele_ActiveTamper").isChecked());
}

TEST_F(RelePageTest, CodeZeroOnModel22HasNothingToEditOrCheck) {
    editors::TReleSG& grid = Open(22);
    Config().SetRelayType(1, 0);
    Config().SetRelayDelay(1, 0);
    main_->Redraw_All();
    // On model 22, code 0 has no editors for its working time or partitions, so the check asks
    // nothing.
    EXPECT_EQ(grid.Cell(1, 1).section('|', 0, 0), "не используется");
    EXPECT_EQ(grid.CellEditor(2, 1), nullptr);
    EXPECT_EQ(grid.CellEditor(3, 1), nullptr);
    EXPECT_TRUE(main_->PageOf(PageId::Rele).Check(false));
    EXPECT_TRUE(runner_.asked.empty());
}

TEST_F(RelePageTest, TheSirenRowAndSwitchesRoundTrip) {
    Open(9);
    Find<QComboBox>("CB_Rele_SirenaRadio").setCurrentIndex(2);
    Find<QCheckBox>("CB_Rele_ActiveKTS").setChecked(true);
    Find<QCheckBox>("CB_Rele_ActiveTamper").setChecked(false);
    main_->UnLoad_All();
    // The combo box index is stored as the sr parameter number, and the two boxes are stored as
    // the br and tb flags.
    EXPECT_EQ(Config().ParamNum(cmd::sr, 0, 1), 2);
    EXPECT_TRUE(Config().ParamFlag(cmd::br, 0, 1));
    EXPECT_FALSE(Config().ParamFlag(cmd::tb, 0, 1));
    // Drawing again restores the combo box index from the stored number.
    main_->Redraw_All();
    EXPECT_EQ(Find<QComboBox>("CB_Rele_SirenaRadio").currentIndex(), 2);
    EXPECT_EQ(Find<QComboBox>("CB_Rele_SirenaRadio").itemText(1), "Включать при взятом разделе");
}

}  // namespace
}  // namespace zorvel::pages::testing
