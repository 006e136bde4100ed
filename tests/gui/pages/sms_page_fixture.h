#pragma once

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "editors/check_list_editors.h"
#include "editors/edit_grid.h"
#include "editors/list_editors.h"
#include "editors/popup_editor.h"
#include "grid_actions.h"
#include "pages_fixture.h"

namespace zorvel::pages::testing {

// The pages' grids driven as the user drives them: a cell chosen, Enter, the popup edited.
class SmsPagesTest : public PagesTest {
  protected:
    // The model's defaults as "Создать" or a change of model shows them: the pages are built
    // again for the configuration (the start without a file reads an empty text instead).
    window::TFormMain& Show(model::ModelNumber m) {
        PagesTest::Show(m);
        main_->Create_All();
        main_->Redraw_All();
        return *main_;
    }

    editors::TEditSG& Grid(const char* name) { return Find<editors::TEditSG>(name); }

    // Brings the grid's tab to the front and opens the popup of a cell with Enter.
    editors::PopupEditor& OpenCell(const char* gridName, int col, int row) {
        editors::TEditSG& grid = Grid(gridName);
        GotoSheetOf(grid);
        editors::PopupEditor* popup = pages::testing::OpenCell(grid, col, row);
        if (popup == nullptr) {
            ADD_FAILURE() << "no popup over cell " << col << "," << row;
            throw std::runtime_error(gridName);
        }
        return *popup;
    }

    template <class Editor>
    static Editor& EditorOf(editors::PopupEditor& popup) {
        return dynamic_cast<Editor&>(*popup.Editor());
    }

    // The editor of a column's popup, the popup need not be open.
    template <class Editor>
    Editor& ColumnEditor(const char* gridName, int col) {
        return dynamic_cast<Editor&>(*Grid(gridName).ColumnEditors(col).popups.at(0)->Editor());
    }

    // Toggles an item of a check list by a click on its box.
    static void ClickBox(editors::TEditCLB& list, int index) {
        const QRect rect = list.visualItemRect(list.item(index));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          QPoint(rect.left() + list.ItemHeight() / 2, rect.center().y()));
    }

    static std::vector<int> CheckedItems(const editors::TEditCLB& list) {
        std::vector<int> checked;
        for (int i = 0; i < list.count(); ++i) {
            if (list.Checked(i)) {
                checked.push_back(i);
            }
        }
        return checked;
    }

    // Types a phone number into the cell's popup and confirms it.
    void EnterPhone(const char* gridName, int row, const QString& number) {
        GotoSheetOf(Grid(gridName));
        TypeInCell(Grid(gridName), 1, row, number);
    }

  private:
    void GotoSheetOf(QWidget& control) {
        for (QWidget* w = &control; w != nullptr; w = w->parentWidget()) {
            if (w->objectName().startsWith("Tab_")) {
                Find<QTabWidget>("PagesParam").setCurrentWidget(w);
            }
        }
    }
};

}  // namespace zorvel::pages::testing
