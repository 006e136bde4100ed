/*
 * Tests the extender page ("Tab_EXT") against each model's layout and the configuration behind it.
 * A test picks a model with Show and sets values in Config(). Redraw_All then carries those values
 * into the controls, and UnLoad_All carries the controls back into Config(). SavedAndReadBack
 * checks that a stored value survives a save and a reopening. The grid tests open the partition
 * popup with real key presses through PickPartition, so they cover the path a user takes.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTest>

#include "editors/edit_grid.h"
#include "editors/popup_editor.h"
#include "model/commands.h"
#include "pages/page.h"
#include "pages_fixture.h"
#include "read_back.h"
#include "shell/hint_table.h"

namespace zorvel::pages::testing {
namespace {

namespace cmd = model::cmd;

class ExtPageTest : public PagesTest {
  protected:
    // isVisibleTo the tab counts the control as shown when it and its parents up to that tab are
    // visible, whether or not the tab is the current one.
    bool Shown(const char* name) { return Find(name).isVisibleTo(&Find("Tab_EXT")); }
    QComboBox& Combo(const char* name) { return Find<QComboBox>(name); }
    editors::TEditSG& Grid() { return Find<editors::TEditSG>("SG_Extender"); }

    // Expanders typed as given (0: none), everything else left at the defaults.
    void TypeExpanders(std::initializer_list<std::pair<int, int>> types) {
        for (auto [expander, type] : types) {
            // Type 0 leaves an expander out of the grid: in the grid test, expanders 3 and 4 are
            // never typed and get no row.
            Config().SetExpanderType(expander, type);
        }
        // Redraw_All carries the new types from Config() into the page, so the grid is read only
        // after this call.
        main_->Redraw_All();
    }

    // Opens the partition list of a grid row as the user does and ends it with a key.
    void PickPartition(int row, int downs, Qt::Key end) {
        // The window and the tab are made current so that the grid can hold the focus the Return
        // key acts on.
        main_->activateWindow();
        Find<QTabWidget>("PagesParam").setCurrentWidget(&Find("Tab_EXT"));
        editors::TEditSG& grid = Grid();
        // Column 2 is the partition column (its title cell reads " Раздел "). Row 0 is the title
        // row, so row r shows the r-th typed expander, not expander r.
        grid.SetCurrentCell(2, row);
        grid.setFocus();
        // Return opens the cell's popup editor. CellEditor gives null for a cell without one. The
        // ASSERTs below return only from this helper, so the calling test goes on after they fail.
        QTest::keyClick(&grid, Qt::Key_Return);
        editors::PopupEditor* popup = grid.CellEditor(2, row);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->isVisible());
        for (int i = 0; i < downs; ++i) {
            // Each Down moves one item. The list opens on partition 1, so two Downs reach 3.
            QTest::keyClick(popup->Editor(), Qt::Key_Down);
        }
        // Return stores the item and Escape drops it; in both cases the popup must close.
        QTest::keyClick(popup->Editor(), end);
        ASSERT_FALSE(popup->isVisible());
    }
};

TEST_F(ExtPageTest, GroupsFollowTheModel) {
    // One row per model: whether the tab shows, then the visibility of each group, in the order
    // they are checked below.
    const struct {
        model::ModelNumber model;
        bool tab, update, rs485, second, radio, grid;
    } cases[] = {
        {1, false, false, false, false, false, false},
        {3, true, true, false, false, false, false},
        {6, true, true, true, false, true, false},
        {9, false, false, false, false, false, false},
        {10, true, true, false, false, false, false},
        {12, true, true, true, true, false, false},
        {13, true, true, true, true, false, false},
        {14, true, true, false, false, false, true},
        {20, true, true, false, false, false, false},
        {21, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.model));
        Show(c.model);
        EXPECT_EQ(TabShown("Tab_EXT"), c.tab);
        // The groups of a hidden tab are not checked.
        if (!c.tab) {
            continue;
        }
        EXPECT_EQ(Shown("GB_EXT_UpdateSW"), c.update);
        EXPECT_EQ(Shown("GB_EXT_485"), c.rs485);
        EXPECT_EQ(Shown("CB_EXT_485_2_MODE"), c.second);
        EXPECT_EQ(Shown("GB_EXT_Alt"), c.radio);
        EXPECT_EQ(Shown("grp_EXT"), c.grid);
        // The module group stays hidden on every model in the table.
        EXPECT_FALSE(Shown("GB_EXT_IM_18STM"));
        if (c.rs485) {
            EXPECT_EQ(Find<QLabel>("L_EXT_485_1_MODE_1").text(), QString::fromUtf8("Канал №1"));
            EXPECT_EQ(shell::HelpContext(Find("L_EXT_485_1_MODE_0")), 1401);
        }
        // QRect::bottom() is top + height - 1, so a y of bottom() + 1 means the two groups touch
        // with no gap.
        if (c.update && c.rs485) {
            // Stacked, with no room left for the hidden module group.
            EXPECT_EQ(Find("GB_EXT_485").y(), Find("GB_EXT_UpdateSW").geometry().bottom() + 1);
        }
    }
    // These checks run on the controls of the last model shown, whose tab is hidden; Find still
    // reaches them.
    EXPECT_EQ(shell::HelpContext(Find("CB_EXT_ALT_Active")), 1403);
    EXPECT_NE(shell::FindHelp(1414), nullptr);
}

TEST_F(ExtPageTest, TheRadioChannelModelsOfferNoGranatItemToStore) {
    Show(6);
    auto& channel1 = Combo("CB_EXT_485_1_MODE");
    EXPECT_TRUE(channel1.isEnabled());
    ASSERT_EQ(channel1.count(), 3);
    EXPECT_EQ(channel1.itemText(1), QString::fromUtf8("\"Кворла-485\""));
    EXPECT_EQ(channel1.itemText(2), QString::fromUtf8("\"Гранат\""));
    // By default a QComboBox keeps its items in a QStandardItemModel, so this cast reaches each
    // item's enabled flag. Item 2 is listed but cannot be picked.
    const auto* items = static_cast<QStandardItemModel*>(channel1.model());
    EXPECT_TRUE(items->item(1)->isEnabled());
    EXPECT_FALSE(items->item(2)->isEnabled());
    EXPECT_EQ(Find<QGroupBox>("GB_EXT_Alt").title(), QString::fromUtf8("Радиоканал \"Гранат\""));

    // rd 0: reserve; the values go back as they were, and then as the user sets them.
    EXPECT_TRUE(Find<QRadioButton>("RB_EXT_ALT_ModeRezerv").isChecked());
    Config().SetParamFlag(cmd::ir, 0, 1, true);
    Config().SetParamNum(cmd::mr, 1, 1, 1);
    main_->Redraw_All();
    EXPECT_EQ(channel1.currentIndex(), 1);
    // With nothing touched, UnLoad_All must give back the exact configuration it was shown, the ir
    // flag included.
    const model::T_ComDevice_Config before = Config();
    main_->UnLoad_All();
    EXPECT_TRUE(Config() == before);
    EXPECT_EQ(Config().ParamNum(cmd::ir, 0, 1), 1);

    // Next come the user's choices: channel 1 set to item 0, the radio active and in double mode,
    // and automatic update on. Each one is read back through its own parameter.
    channel1.setCurrentIndex(0);
    Find<QCheckBox>("CB_EXT_ALT_Active").setChecked(true);
    Find<QRadioButton>("RB_EXT_ALT_ModeDouble").setChecked(true);
    Find<QCheckBox>("CB_EXT_UpdateSW_Auto").setChecked(true);
    main_->UnLoad_All();
    EXPECT_EQ(Config().ParamNum(cmd::mr, 1, 1), 0);
    EXPECT_EQ(Config().ParamNum(cmd::rf, 0, 1), 1);
    EXPECT_EQ(Config().ParamNum(cmd::rd, 0, 1), 1);
    EXPECT_EQ(Config().ParamNum(cmd::ha, 0, 1), 1);
}

// Model 12 has no radio group (see the table above), yet the rd flag set in Config() must survive
// UnLoad_All. Channel 1 is fixed at item 1, and only channel 2 can change.
TEST_F(ExtPageTest, Model12FixesChannel1AndKeepsTheRadioMode) {
    Show(12);
    Config().SetParamNum(cmd::mr, 1, 1, 1);
    Config().SetParamFlag(cmd::rd, 0, 1, true);
    main_->Redraw_All();
    auto& channel1 = Combo("CB_EXT_485_1_MODE");
    auto& channel2 = Combo("CB_EXT_485_2_MODE");
    EXPECT_FALSE(channel1.isEnabled());
    EXPECT_EQ(channel1.count(), 2);
    EXPECT_EQ(channel1.currentIndex(), 1);
    EXPECT_TRUE(channel2.isEnabled());
    EXPECT_EQ(channel2.count(), 2);
    channel2.setCurrentIndex(1);
    main_->UnLoad_All();
    EXPECT_EQ(Config().ParamNum(cmd::mr, 1, 1), 1);
    EXPECT_EQ(Config().ParamNum(cmd::mr, 2, 1), 1);
    EXPECT_EQ(Config().ParamNum(cmd::rd, 0, 1), 1);
}

TEST_F(ExtPageTest, TheUpdateSiteRefusesWhatEndsTheLine) {
    Show(12);
    auto& site = Find<QLineEdit>("E_EXT_UpdateSW_Site");
    EXPECT_EQ(site.maxLength(), 150);
    site.clear();
    // The pasted text holds '$', a Cyrillic letter and two spaces. The edit drops the '$' and the
    // letter but keeps the ';' and both spaces.
    QApplication::clipboard()->setText(QString::fromUtf8("https://site.example/a;b$c я "));
    site.paste();
    EXPECT_EQ(site.text(), "https://site.example/a;bc  ");
    main_->UnLoad_All();
    // The trailing spaces are gone both in Config() after UnLoad_All and after a save and a read.
    EXPECT_EQ(SavedAndReadBack(Config()).ParamText(cmd::hs, 0, 1), "https://site.example/a;bc");
    EXPECT_EQ(Config().ParamText(cmd::hs, 0, 1), "https://site.example/a;bc");
}

TEST_F(ExtPageTest, TheGridShowsTheTypedExpandersOnly) {
    Show(14);
    EXPECT_FALSE(Shown("SG_Extender"));
    EXPECT_TRUE(Shown("L_Extender_None"));
    EXPECT_EQ(Find<QLabel>("L_Extender_None").text(), QString::fromUtf8("\n\nНет расширителей"));

    // Loop count 4 and first loop 5 go to expander 1 only. Expander 5 has neither, so its row
    // shows the two "not set" texts.
    Config().SetExpanderLoopCount(1, 4);
    Config().SetExpanderFirstLoop(1, 5);
    TypeExpanders({{1, 1}, {2, 5}, {5, 11}});
    EXPECT_TRUE(Shown("SG_Extender"));
    EXPECT_FALSE(Shown("L_Extender_None"));
    editors::TEditSG& grid = Grid();
    // The title row plus one row each for expanders 1, 2 and 5.
    ASSERT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.Cell(2, 0), QString::fromUtf8(" Раздел "));
    const char* expected[3][5] = {
        {"1", "расширитель 4 ШЛ", "-", "5", "4"},
        {"2", "УВС-4", "1", "-", "-"},
        {"5", "пожарный извещатель", "-", "шлейф не задан", "число шл.не задано"},
    };
    for (int r = 1; r <= 3; ++r) {
        for (int col = 0; col < 5; ++col) {
            EXPECT_EQ(editors::ShortText(grid.Cell(col, r)),
                      QString::fromUtf8(expected[r - 1][col]))
                << r << col;
        }
        // Among columns 1 to 4, only the partition cell of expander 2 (row 2) has an editor. The
        // other two types show "-" in that column.
        for (int col = 1; col < 5; ++col) {
            EXPECT_EQ(grid.CellEditor(col, r) != nullptr, col == 2 && r == 2) << r << col;
        }
    }
    EXPECT_EQ(grid.ColumnHint(2), QString::fromUtf8(shell::FindHelp(1412)));
    EXPECT_EQ(grid.ColumnHint(4), QString::fromUtf8(shell::FindHelp(1414)));

    // Two Downs from item 1 and then Return give expander 2 partition 3, while expander 5 keeps
    // partition 1.
    PickPartition(2, 2, Qt::Key_Return);
    EXPECT_EQ(Config().ExpanderPartition(2), 3);
    EXPECT_EQ(grid.Cell(2, 2), "3");
    EXPECT_EQ(Config().ExpanderPartition(5), 1);

    // Four Downs and then Escape leave partition 3 in place.
    PickPartition(2, 4, Qt::Key_Escape);
    EXPECT_EQ(Config().ExpanderPartition(2), 3);
    EXPECT_EQ(grid.Cell(2, 2), "3");

    // Still there after a save and a reopening.
    main_->UnLoad_All();
    EXPECT_EQ(SavedAndReadBack(Config()).ExpanderPartition(2), 3);
}

TEST_F(ExtPageTest, ARowStoresThePartitionOfTheExpanderItShows) {
    Show(14);
    // Partition 0 shows as the "not assigned" text in the partition cell.
    Config().SetExpanderPartition(3, 0);
    // Expander 2 has type 0, so row 2 shows expander 3. The choice must reach expander 3, not the
    // expander numbered like the row.
    TypeExpanders({{1, 6}, {3, 9}});
    editors::TEditSG& grid = Grid();
    ASSERT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.Cell(0, 2), "3");
    EXPECT_EQ(grid.Cell(2, 2), QString::fromUtf8("раздел не назначен"));
    PickPartition(2, 1, Qt::Key_Return);  // opens on item "1"
    EXPECT_EQ(Config().ExpanderPartition(3), 2);
    // Expanders 1 and 2 keep partition 1.
    EXPECT_EQ(Config().ExpanderPartition(2), 1);
    EXPECT_EQ(Config().ExpanderPartition(1), 1);
}

}  // namespace
}  // namespace zorvel::pages::testing
