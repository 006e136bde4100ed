/*
 * Builds each popup editor as a PopupEditor holding one editor control, styles that control from
 * the grid's font, and binds the popup either into an editor list the caller made or as column
 * col's single editor set. Mask editors get a bold copy of the grid font and a length limit. List
 * editors first take a spare popup the grid hands back for their class, and only otherwise make a
 * new one; either way they then get a font one step smaller and row 0's height. NewEditorList must
 * run before the factories that share its column, and AssignCellEditor later picks among the
 * column's popups by exact editor class.
 */
#include "editors/editor_factories.h"

#include "editors/check_box_editor.h"
#include "editors/check_list_editors.h"
#include "editors/font_size.h"
#include "editors/list_editors.h"
#include "editors/mask_editors.h"

namespace zorvel::editors {
namespace {

// Joins the popup to the editor list, or makes it the editor set of column col.
void BindPopup(TEditSG* grid, ColumnEditorSet* list, int col, PopupEditor* popup) {
    // With a list, the popup is appended, so one column can hold several popups. Without a list,
    // column 0 and columns at or past ColCount are skipped, and the popup joins no set.
    if (list != nullptr) {
        list->popups.push_back(popup);
    } else if (col > 0 && col < grid->ColCount()) {
        ColumnEditorSet& set = grid->MutableColumnEditors(col);
        // Any earlier popups of the set are replaced by this one, and the set is marked as a
        // single editor rather than a list.
        set.popups = {popup};
        set.isList = false;
    }
}

// The popup is made first because the editor is built with it as parent; the popup learns its
// editor only afterwards, through SetEditor.
template <class Editor>
Editor* NewPopup(TEditSG* grid, ColumnEditorSet* list, int col) {
    auto* popup = new PopupEditor(grid);
    auto* editor = new Editor(grid, popup);
    popup->SetEditor(editor);
    BindPopup(grid, list, col, popup);
    return editor;
}

// Masked edits: the grid's font name and size, bold; their size is set by the popup.
template <class Editor>
PopupEditor* NewMaskEditor(TEditSG* grid, ColumnEditorSet* list, int col, int maxLength) {
    Editor* edit = NewPopup<Editor>(grid, list, col);
    QFont font = grid->font();
    font.setBold(true);
    edit->setFont(font);
    edit->setMaxLength(maxLength);
    // The editor was built with the popup as its parent, so its parent widget is the popup that
    // was just bound.
    return static_cast<PopupEditor*>(edit->parentWidget());
}

// Lists: one point smaller than the grid, its style, items as high as the grid's title row. A
// list the grid kept from its last build serves when there is one of the class.
template <class Editor>
PopupEditor* NewListPopup(TEditSG* grid, ColumnEditorSet* list, int col) {
    Editor* editor = nullptr;
    // A spare popup is asked for by this exact class, so its editor is cast back without a new
    // allocation. The font and item height below are applied again either way.
    if (PopupEditor* spare = grid->TakeSparePopup(typeid(Editor))) {
        BindPopup(grid, list, col, spare);
        editor = static_cast<Editor*>(spare->Editor());
    } else {
        editor = NewPopup<Editor>(grid, list, col);
    }
    // The grid font serves as both source and model, with a change of -1: a 9-point grid font
    // gives an 8-point list, and a 12 px font gives 11 px.
    editor->setFont(WithSizeOf(grid->font(), grid->font(), -1));
    editor->SetItemHeight(grid->RowHeight(0));
    return static_cast<PopupEditor*>(editor->parentWidget());
}

}  // namespace

PopupEditor* NewDigitEditor(TEditSG* grid, ColumnEditorSet* list, int col, int maxLength) {
    return NewMaskEditor<TEditDigit>(grid, list, col, maxLength);
}

PopupEditor* NewTextEditor(TEditSG* grid, ColumnEditorSet* list, int col, int maxLength) {
    return NewMaskEditor<TEditText>(grid, list, col, maxLength);
}

PopupEditor* NewPhoneEditor(TEditSG* grid, ColumnEditorSet* list, int col, int maxLength) {
    return NewMaskEditor<TEditPhone>(grid, list, col, maxLength);
}

PopupEditor* NewHexEditor(TEditSG* grid, ColumnEditorSet* list, int col, int maxLength) {
    return NewMaskEditor<TEditHEX>(grid, list, col, maxLength);
}

PopupEditor* NewCheckListEditor(TEditSG* grid, ColumnEditorSet* list, int col) {
    return NewListPopup<TEditCLB>(grid, list, col);
}

PopupEditor* NewEventListEditor(TEditSG* grid, ColumnEditorSet* list, int col) {
    return NewListPopup<TEventCLB>(grid, list, col);
}

PopupEditor* NewCheckBoxEditor(TEditSG* grid, ColumnEditorSet* list, int col) {
    TEditCheckBox* box = NewPopup<TEditCheckBox>(grid, list, col);
    QFont font = grid->font();
    font.setBold(true);
    box->setFont(font);
    return static_cast<PopupEditor*>(box->parentWidget());
}

PopupEditor* NewListEditor(TEditSG* grid, ColumnEditorSet* list, int col) {
    return NewListPopup<TEditLB>(grid, list, col);
}

PopupEditor* NewReleListEditor(TEditSG* grid, ColumnEditorSet* list, int col) {
    return NewListPopup<TReleLB>(grid, list, col);
}

PopupEditor* NewKeyListEditor(TEditSG* grid, ColumnEditorSet* list, int col) {
    return NewListPopup<TKeyLB>(grid, list, col);
}

PopupEditor* NewShleifListEditor(TEditSG* grid, ColumnEditorSet* list, int col) {
    return NewListPopup<TShleifLB>(grid, list, col);
}

PopupEditor* NewSmsListEditor(TEditSG* grid, ColumnEditorSet* list, int col) {
    return NewListPopup<TSmsLB>(grid, list, col);
}

PopupEditor* NewGsmListEditor(TEditSG* grid, ColumnEditorSet* list, int col) {
    return NewListPopup<TGsmLB>(grid, list, col);
}

// The column's popups are cleared and the set is flagged as a list; later factories given this
// pointer append to it.
ColumnEditorSet* NewEditorList(TEditSG* grid, int col) {
    ColumnEditorSet& set = grid->MutableColumnEditors(col);
    set.popups.clear();
    set.isList = true;
    return &set;
}

// Popups are searched in set order and the first match is returned. typeid of the dereferenced
// editor gives its dynamic class, so a subclass never matches its base: a TKeyLB popup is not
// found by asking for TEditLB.
PopupEditor* FindColumnEditor(TEditSG* grid, const std::type_info& editorClass, int col) {
    for (PopupEditor* popup : grid->ColumnEditors(col).popups) {
        const QWidget* editor = popup->Editor();
        if (editor != nullptr && typeid(*editor) == editorClass) {
            return popup;
        }
    }
    return nullptr;
}

void AssignCellEditor(TEditSG* grid, const std::type_info* editorClass, int row, int col) {
    // The cell is cleared first, so a null class leaves it with no editor instead of its previous
    // one.
    grid->SetCellEditor(col, row, nullptr);
    if (editorClass != nullptr) {
        grid->SetCellEditor(col, row, FindColumnEditor(grid, *editorClass, col));
    }
}

}  // namespace zorvel::editors
