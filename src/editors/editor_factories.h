#pragma once

#include <typeinfo>

#include "editors/edit_grid.h"
#include "editors/popup_editor.h"

// The factories of the popup editors and the binding of cells to them. Each factory makes one
// popup with one editor control for column col of grid and returns it. Given an editor list (of
// NewEditorList) the popup joins it; otherwise, for col > 0, it becomes the column's editor set.
// The page fills the items of list editors and sets each popup's OnHide and hint.
namespace zorvel::editors {

PopupEditor* NewDigitEditor(TEditSG* grid, ColumnEditorSet* list, int col, int maxLength);
PopupEditor* NewTextEditor(TEditSG* grid, ColumnEditorSet* list, int col, int maxLength);
PopupEditor* NewPhoneEditor(TEditSG* grid, ColumnEditorSet* list, int col, int maxLength);
PopupEditor* NewHexEditor(TEditSG* grid, ColumnEditorSet* list, int col, int maxLength);
PopupEditor* NewCheckListEditor(TEditSG* grid, ColumnEditorSet* list, int col);
PopupEditor* NewEventListEditor(TEditSG* grid, ColumnEditorSet* list, int col);
PopupEditor* NewCheckBoxEditor(TEditSG* grid, ColumnEditorSet* list, int col);
PopupEditor* NewListEditor(TEditSG* grid, ColumnEditorSet* list, int col);
PopupEditor* NewReleListEditor(TEditSG* grid, ColumnEditorSet* list, int col);
PopupEditor* NewKeyListEditor(TEditSG* grid, ColumnEditorSet* list, int col);
PopupEditor* NewShleifListEditor(TEditSG* grid, ColumnEditorSet* list, int col);
PopupEditor* NewSmsListEditor(TEditSG* grid, ColumnEditorSet* list, int col);
PopupEditor* NewGsmListEditor(TEditSG* grid, ColumnEditorSet* list, int col);

// Makes an owning editor list the editor set of column col and returns it.
ColumnEditorSet* NewEditorList(TEditSG* grid, int col);

// The popup of column col's editor set whose editor is exactly of class editorClass; nullptr
// when there is none.
PopupEditor* FindColumnEditor(TEditSG* grid, const std::type_info& editorClass, int col);

// Binds cell (col, row) to the column's popup whose editor is exactly of class editorClass, or
// leaves it not editable when there is none or editorClass is nullptr.
void AssignCellEditor(TEditSG* grid, const std::type_info* editorClass, int row, int col);

template <class Editor>
PopupEditor* FindColumnEditor(TEditSG* grid, int col) {
    return FindColumnEditor(grid, typeid(Editor), col);
}

template <class Editor>
void AssignCellEditor(TEditSG* grid, int row, int col) {
    AssignCellEditor(grid, &typeid(Editor), row, col);
}

}  // namespace zorvel::editors
