/*
 * Tests the loop grid's column mapping across models, which loop types its list enables per row,
 * the key grid's name length and code editor start text, and how cells bind to column editors by
 * exact class. Each fixture builds a real grid through GridFixtureOf, creates popups with the
 * factories, attaches them to cells with AssignCellEditor and installs the fixture's close
 * handler. A test then opens a cell with Enter and reads the editor's state before closing it.
 */
#include <QHelpEvent>
#include <QToolTip>

#include "editors/editor_factories.h"
#include "editors/key_grid.h"
#include "editors/list_editors.h"
#include "editors/mask_editors.h"
#include "editors/shleif_grid.h"
#include "grid_fixture.h"
#include "model/commands.h"
#include "model/options/option_tables.h"
#include "text/cp1251.h"

namespace zorvel::editors::test {
namespace {

using model::OptionTable;

TEST(ShleifColumn, ModelsWithoutTheDelayColumnShiftTheLaterColumns) {
    // Logical -1 maps to 0 on every model. Model 12 keeps indices 0 to 5, while the other models
    // map logical 2 to 0 and move 3, 4 and 5 down by one.
    const int logical[] = {0, 1, 2, 3, 4, 5, 6, -1};
    const int plain[] = {0, 1, 2, 3, 4, 5, 0, 0};
    const int noDelay[] = {0, 1, 0, 2, 3, 4, 0, 0};
    for (model::ModelNumber m : {model::ModelNumber{12}, model::ModelNumber{18},
                                 model::ModelNumber{19}, model::ModelNumber{20}}) {
        model::ScopedCurrentModel guard(m);
        for (int i = 0; i < 8; ++i) {
            // Example: logical 4 gives 4 under model 12 and 3 under models 18, 19 and 20.
            EXPECT_EQ(ShleifColumn(logical[i]), m == 12 ? plain[i] : noDelay[i])
                << "model " << int(m) << " logical " << logical[i];
        }
    }
}

// The loops grid with its type list, filled as the loops page fills it.
template <model::ModelNumber kModel>
class ShleifGridTest : public GridFixtureOf<TShleifSG> {
  protected:
    // The model goes to the base constructor so the current-model guard and the config use it
    // before SetUp builds the grid.
    ShleifGridTest() : GridFixtureOf(kModel) {}

    void SetUp() override {
        GridFixtureOf::SetUp();
        popup_ = NewShleifListEditor(grid_, nullptr, 1);
        list_ = static_cast<TEditLB*>(popup_->Editor());
        // Option records are counted from 1, so list item i stands for record i + 1, as
        // EnabledCodesOnRow reads it back.
        for (int n = 1; n <= model::OptionCount(OptionTable::LoopType); ++n) {
            const auto record = model::OptionRecordAt(OptionTable::LoopType, n);
            list_->addItem(QString::fromStdString(
                text::Cp1251ToUtf8(model::OptionText(OptionTable::LoopType, record))));
        }
        Handle(popup_);
        // Row 0 is the title row and gets no editor, so it never opens.
        for (int row = 1; row < grid_->RowCount(); ++row) {
            AssignCellEditor<TShleifLB>(grid_, row, 1);
        }
    }

    // Which loop type codes the list offers enabled when row's type cell opens.
    std::vector<int> EnabledCodesOnRow(int row) {
        OpenCell(1, row);
        std::vector<int> codes;
        for (int i = 0; i < list_->count(); ++i) {
            // The enabled set is read while the popup is open, because it is computed for the row
            // whose cell was opened.
            if (list_->IsItemEnabled(i)) {
                codes.push_back(model::OptionCode(
                    OptionTable::LoopType, model::OptionRecordAt(OptionTable::LoopType, i + 1)));
            }
        }
        // Escape closes without storing, so the next call can open another row.
        QTest::keyClick(list_, Qt::Key_Escape);
        return codes;
    }

    PopupEditor* popup_ = nullptr;
    TEditLB* list_ = nullptr;
};

using ShleifGridModel18 = ShleifGridTest<18>;

TEST_F(ShleifGridModel18, OnlyLoopFourMayBeAPatrolAndNoLoopAboveIt) {
    // Nothing in this fixture sets Tag, so 2 is the value the loop grid has for this model.
    EXPECT_EQ(grid_->Tag, 2);
    ASSERT_EQ(list_->count(), 3);  // "не используется", "Тревожный (КТС)", "ПАТРУЛЬ"
    EXPECT_EQ(EnabledCodesOnRow(5), std::vector<int>{});
    // The codes come in list order. Row 4 allows all three types, row 2 only the first two, and
    // row 5, above it, allows none.
    EXPECT_EQ(EnabledCodesOnRow(4), (std::vector<int>{7, 6, 14}));
    EXPECT_EQ(EnabledCodesOnRow(2), (std::vector<int>{7, 6}));
}

using ShleifGridModel9 = ShleifGridTest<9>;

TEST_F(ShleifGridModel9, ALoopWithARadioSensorOffersOnlyTheTypesThatFitIt) {
    // The config is changed before any cell opens, because the enabled set is computed only when a
    // cell opens.
    config_.Instance(model::cmd::yr, 0).SetNum(1, 1);   // sensor 1 registered ...
    config_.Instance(model::cmd::yr, 0).SetNum(2, 11);  // ... as a reed contact
    config_.SetParamNum(model::cmd::ys, 2, 1, 1);       // bound to loop 2
    const std::vector<int> fitting = EnabledCodesOnRow(2);
    EXPECT_EQ(fitting, (std::vector<int>{7, 1, 16, 3, 5, 14}));
    // Row 1 has no sensor bound, so every item stays enabled.
    EXPECT_EQ(EnabledCodesOnRow(1).size(), static_cast<std::size_t>(list_->count()));
}

class KeyGridTest : public GridFixtureOf<TKeySG> {
  protected:
    void SetUp() override {
        GridFixtureOf::SetUp();
        // Tag 1 makes the code editor start from the config's key code. The last test of this
        // group sets Tag to 0 to show the cell text is used instead.
        grid_->Tag = 1;
        names_ = NewTextEditor(grid_, nullptr, 1, 8);
        // Column 3 gets an editor list, so further editors could share that column; the name
        // editor on column 1 stands alone.
        ColumnEditorSet* codeEditors = NewEditorList(grid_, 3);
        codes_ = NewHexEditor(grid_, codeEditors, 3, 12);
        for (int row = 1; row < grid_->RowCount(); ++row) {
            AssignCellEditor<TEditText>(grid_, row, 1);
            AssignCellEditor<TEditHEX>(grid_, row, 3);
        }
        Handle(names_);
        Handle(codes_);
    }

    PopupEditor* names_ = nullptr;
    PopupEditor* codes_ = nullptr;
};

TEST_F(KeyGridTest, TheNameLengthLeavesRoomForTheMarker) {
    auto* edit = static_cast<TMaskEdit*>(names_->Editor());
    config_.SetKeyMarker(2, 1);
    OpenCell(1, 2);
    // A marker on key 2 costs one character: row 2 allows 9, and row 3, without a marker, allows
    // 10.
    EXPECT_EQ(edit->maxLength(), 9);
    QTest::keyClick(edit, Qt::Key_Escape);
    OpenCell(1, 3);
    EXPECT_EQ(edit->maxLength(), 10);
}

TEST_F(KeyGridTest, TheCodeEditorStartsWithTheCodeWithoutItsPadding) {
    config_.SetKeyCode(2, "12AB");
    // The cell shows only padding, yet the editor opens with the config's code for row 2.
    grid_->SetCell(3, 2, QStringLiteral("************"));
    OpenCell(3, 2);
    EXPECT_EQ(static_cast<TMaskEdit*>(codes_->Editor())->text(), QStringLiteral("12AB"));
}

TEST_F(KeyGridTest, WithoutTheKeysTagTheCellTextIsEdited) {
    grid_->Tag = 0;
    config_.SetKeyCode(2, "12AB");
    grid_->SetCell(3, 2, QStringLiteral("77"));
    OpenCell(3, 2);
    EXPECT_EQ(static_cast<TMaskEdit*>(codes_->Editor())->text(), QStringLiteral("77"));
}

TEST_F(KeyGridTest, CellsBindToTheColumnEditorOfExactlyTheirClass) {
    // Two popups of different classes share column 2 through one editor list.
    ColumnEditorSet* editors = NewEditorList(grid_, 2);
    PopupEditor* list = NewKeyListEditor(grid_, editors, 2);
    PopupEditor* hex = NewHexEditor(grid_, editors, 2, 12);
    list->setToolTip(QStringLiteral("подсказка"));
    EXPECT_EQ(FindColumnEditor<TKeyLB>(grid_, 2), list);
    EXPECT_EQ(FindColumnEditor<TEditHEX>(grid_, 2), hex);
    // The lookup matches the exact class, so the base classes of the list and hex editors find
    // nothing.
    EXPECT_EQ(FindColumnEditor<TEditLB>(grid_, 2), nullptr);  // a base class is not a match
    EXPECT_EQ(FindColumnEditor<TMaskEdit>(grid_, 2), nullptr);
    AssignCellEditor<TEditHEX>(grid_, 4, 2);
    EXPECT_EQ(grid_->CellEditor(2, 4), hex);
    // Assigning a class with no editor on the column clears the cell's editor instead of keeping
    // the old one.
    AssignCellEditor<TEditDigit>(grid_, 4, 2);
    EXPECT_EQ(grid_->CellEditor(2, 4), nullptr);
    EXPECT_EQ(grid_->ColumnHint(2), QStringLiteral("подсказка"));  // the first popup's hint
    // CellRect is in grid coordinates, so subtracting the viewport's position gives the point the
    // help event needs in viewport coordinates.
    const QPoint overColumn = grid_->CellRect(2, 3).center() - grid_->viewport()->pos();
    QHelpEvent help(QEvent::ToolTip, overColumn, grid_->viewport()->mapToGlobal(overColumn));
    QApplication::sendEvent(grid_->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("подсказка"));

    // A popup made without a list takes the column alone, so the hex editor of the old list is no
    // longer found.
    PopupEditor* single = NewDigitEditor(grid_, nullptr, 2, 3);  // replaces the list
    EXPECT_EQ(FindColumnEditor<TEditDigit>(grid_, 2), single);
    EXPECT_EQ(FindColumnEditor<TEditHEX>(grid_, 2), nullptr);
}

}  // namespace
}  // namespace zorvel::editors::test
