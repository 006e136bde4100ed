#pragma once

#include "editors/check_list_editors.h"
#include "editors/edit_grid.h"
#include "editors/popup_editor.h"
#include "model/partition_set.h"

// What the grids of SMS recipients share: nine phones under a title row, and the first steps of
// their popups' close handlers.
namespace zorvel::pages {

// The title row and recipients 1 to 9.
inline constexpr int kGridRows = 10;
// The placeholder's row section: rows of 21 pixels and the grid line.
inline constexpr int kGridRowSection = 22;
// Phone numbers hold at most 16 phone characters.
inline constexpr int kPhoneLength = 16;

// Sizes a recipients grid to its rows without scroll bars: column 0 as wide as "ЖЖ" and the grid
// lines, column 1 as 17 letters "Ж", column wideColumn (when not -1) as 22 of them, column 2 the
// rest of the grid's client width; writes the recipient numbers into column 0.
void SizeRecipientGrid(editors::TEditSG& grid, int wideColumn);

// The editor of a closing popup when it is of class Editor, serves a grid and its value was
// accepted; nullptr otherwise (the value is not to be stored).
template <class Editor>
Editor* AcceptedEditor(editors::PopupEditor* sender) {
    auto* editor = sender != nullptr ? dynamic_cast<Editor*>(sender->Editor()) : nullptr;
    if (editor == nullptr || editor->Grid() == nullptr || !editor->Grid()->EditAccepted) {
        return nullptr;
    }
    return editor;
}

// {n : item n - 1 is checked}.
model::PartitionSet CheckedNumbers(const editors::TEditCLB& list);

}  // namespace zorvel::pages
