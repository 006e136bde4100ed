#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <vector>

#include "editors/edit_grid.h"
#include "editors/editor_hooks.h"
#include "editors/item_hint.h"
#include "editors/popup_editor.h"
#include "model/com_device_config.h"
#include "model/current_model.h"

namespace zorvel::editors::test {

// One close of a popup as the page's close handler saw it.
struct Close {
    bool accepted;
    int row;
};

// A real grid in a shown window, made from a placeholder as the pages make theirs, with hooks
// that record what the editors ask of the program.
template <class Grid>
class GridFixtureOf : public ::testing::Test {
  protected:
    explicit GridFixtureOf(model::ModelNumber model = 12)
        : modelGuard_(model),
          config_(model),
          hooks_(EditorHooks{[this] { return hideHint_; },
                             [this](bool shown) { hintsShown_.push_back(shown); }, nullptr}) {}

    void SetUp() override {
        window_.setGeometry(0, 0, 640, 420);
        auto* placeholder = new QTableWidget(&window_);
        placeholder->setObjectName(QStringLiteral("SG_Test"));
        placeholder->setGeometry(10, 10, 600, 380);
        placeholder->verticalHeader()->setDefaultSectionSize(21);
        grid_ = ReplacePlaceholder<Grid>(config_, placeholder);
        grid_->SetRowCount(9);
        grid_->SetColCount(5);
        grid_->SetColWidth(0, 30);
        for (int col = 1; col < 5; ++col) {
            grid_->SetColWidth(col, 130);
        }
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        window_.activateWindow();
        grid_->setFocus();
    }

    void TearDown() override { ReleaseItemHint(); }

    // The page's close handler: records the close and ends as the page contract says.
    void Handle(PopupEditor* popup) {
        popup->OnHide = [this](PopupEditor* sender) {
            auto* grid = static_cast<TEditSG*>(sender->Grid());
            closes_.push_back({grid->EditAccepted, grid->Row()});
            FinishPopupClose();
        };
    }

    // Opens the editor of a cell as the user does: select it, press Enter.
    void OpenCell(int col, int row) {
        grid_->SetCurrentCell(col, row);
        grid_->setFocus();
        QTest::keyClick(grid_, Qt::Key_Return);
    }

    // A click on the window away from the grid and its popups.
    void ClickElsewhere() {
        QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {}, QPoint(630, 410));
        QApplication::processEvents();
    }

    model::ScopedCurrentModel modelGuard_;
    model::T_ComDevice_Config config_;
    bool hideHint_ = false;
    std::vector<bool> hintsShown_;
    ScopedEditorHooks hooks_;
    QWidget window_;
    Grid* grid_ = nullptr;
    std::vector<Close> closes_;
};

using GridFixture = GridFixtureOf<TEditSG>;

}  // namespace zorvel::editors::test
