/*
 * Tests the digit popup on column 1: its place over the cell, its starting text and state, which
 * ways of closing store the text, a press on another cell, and how characters are kept to the
 * digit class through the shell's input filters. The close handler here also records the edit's
 * text, so stored_ lines up with closes_ entry by entry.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "editors/editor_factories.h"
#include "editors/mask_editors.h"
#include "grid_fixture.h"
#include "shell/input_filters.h"

namespace zorvel::editors::test {
namespace {

// The filter pairs of the main window, wired as the desktop program wires them.
void BindShellFilter(QLineEdit& edit, EditCharClass chars) {
    // Each editor character class gets the matching main-window filter, so typing and pasting go
    // through the filters the desktop program binds.
    switch (chars) {
        case EditCharClass::Digit:
            return shell::BindInputFilter(edit, shell::InputFilter::Digital);
        case EditCharClass::Text:
            return shell::BindInputFilter(edit, shell::InputFilter::Text);
        case EditCharClass::Phone:
            return shell::BindInputFilter(edit, shell::InputFilter::PhoneNumber);
        case EditCharClass::Hex:
            return shell::BindInputFilter(edit, shell::InputFilter::Hex);
    }
}

class MaskEditorTest : public GridFixture {
  protected:
    void SetUp() override {
        GridFixture::SetUp();
        // Starts from Hooks() and changes only bindInputFilter; the editor made next binds its
        // filter through this hook.
        EditorHooks hooks = Hooks();
        hooks.bindInputFilter = BindShellFilter;
        SetEditorHooks(hooks);
        // The digit editor on column 1 holds at most three characters, as the last test shows.
        popup_ = NewDigitEditor(grid_, nullptr, 1, 3);
        edit_ = static_cast<TMaskEdit*>(popup_->Editor());
        popup_->OnHide = [this](PopupEditor*) {
            closes_.push_back({grid_->EditAccepted, grid_->Row()});
            stored_.push_back(edit_->text());
            FinishPopupClose();
        };
        for (int row = 1; row < grid_->RowCount(); ++row) {
            AssignCellEditor<TEditDigit>(grid_, row, 1);
        }
        // Row 2 starts with "90", the text the editor must open with.
        grid_->SetCell(1, 2, QStringLiteral("90"));
    }

    PopupEditor* popup_ = nullptr;
    TMaskEdit* edit_ = nullptr;
    std::vector<QString> stored_;
};

TEST_F(MaskEditorTest, OpensOverTheCellWithItsText) {
    OpenCell(1, 2);
    ASSERT_TRUE(popup_->isVisible());
    const QRect cell = grid_->CellRect(1, 2);
    // The popup sits one pixel up and left of the cell and is one pixel larger each way, so its
    // frame covers the cell's grid lines.
    EXPECT_EQ(popup_->geometry(),
              QRect(grid_->mapToGlobal(cell.topLeft() - QPoint(1, 1)), cell.size() + QSize(1, 1)));
    EXPECT_EQ(edit_->geometry(), QRect(QPoint(0, 0), popup_->size()));
    EXPECT_EQ(edit_->text(), QStringLiteral("90"));
    EXPECT_TRUE(edit_->font().bold());
    // A masked edit opens already accepted, so an outside click or a press on another cell stores
    // its text; only Escape stores nothing.
    EXPECT_TRUE(grid_->EditAccepted);
    EXPECT_TRUE(hintsShown_.empty());  // masked edits leave the hints alone
}

TEST_F(MaskEditorTest, EnterAndClickElsewhereStoreTheTextEscapeDoesNot) {
    OpenCell(1, 2);
    QTest::keyClicks(edit_, QStringLiteral("45"));  // replaces the selected text
    QTest::keyClick(edit_, Qt::Key_Return);
    OpenCell(1, 3);
    QTest::keyClicks(edit_, QStringLiteral("120"));
    // The outside click closes accepted and stores "120", unlike the list popup, where such a
    // click stores nothing.
    ClickElsewhere();
    OpenCell(1, 4);
    QTest::keyClicks(edit_, QStringLiteral("7"));
    QTest::keyClick(edit_, Qt::Key_Escape);
    ASSERT_EQ(closes_.size(), 3u);
    EXPECT_TRUE(closes_[0].accepted);
    EXPECT_EQ(stored_[0], QStringLiteral("45"));
    EXPECT_TRUE(closes_[1].accepted);
    EXPECT_EQ(closes_[1].row, 3);
    EXPECT_EQ(stored_[1], QStringLiteral("120"));
    EXPECT_FALSE(closes_[2].accepted);
    EXPECT_FALSE(popup_->isVisible());
}

TEST_F(MaskEditorTest, APressOnAnotherCellStoresTheTextAndMakesThatCellCurrent) {
    OpenCell(1, 2);
    QTest::keyClicks(edit_, QStringLiteral("45"));
    // The cell centre is mapped into window coordinates because the press is sent through the
    // window's native handle.
    const QPoint otherCell = grid_->mapTo(&window_, grid_->CellRect(2, 5).center());
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {}, otherCell);
    EXPECT_FALSE(popup_->isVisible());
    ASSERT_EQ(closes_.size(), 1u);
    EXPECT_TRUE(closes_[0].accepted);
    EXPECT_EQ(closes_[0].row, 2);  // the close handler saw the edited row
    EXPECT_EQ(stored_[0], QStringLiteral("45"));
    // The pressed cell, column 2 of row 5, becomes current after the close.
    EXPECT_EQ(grid_->Row(), 5);
    EXPECT_EQ(grid_->Col(), 2);
}

TEST_F(MaskEditorTest, TypingAndPastingKeepOnlyTheClassCharacters) {
    OpenCell(1, 1);
    QTest::keyClicks(edit_, QStringLiteral("1a2"));
    // The letter is dropped as it is typed, and the digits on both sides stay.
    EXPECT_EQ(edit_->text(), QStringLiteral("12"));
    edit_->clear();
    edit_->setMaxLength(10);  // a paste is cut to the maximum length before it is filtered
    QGuiApplication::clipboard()->setText(QStringLiteral("12a-3"));
    edit_->paste();
    // Five pasted characters fit under ten, and filtering then keeps the three digits.
    EXPECT_EQ(edit_->text(), QStringLiteral("123"));
}

TEST_F(MaskEditorTest, TheMaximumLengthHolds) {
    OpenCell(1, 1);
    QTest::keyClicks(edit_, QStringLiteral("12345"));
    // The editor's three-character limit drops the fourth and fifth keys.
    EXPECT_EQ(edit_->text(), QStringLiteral("123"));
}

}  // namespace
}  // namespace zorvel::editors::test
