/*
 * TMaskEdit is a frameless yellow line edit whose key filter comes from the bindInputFilter hook
 * when one is set; an end key closes it through the grid.
 */
#include "editors/mask_editors.h"

#include <QKeyEvent>

#include "editors/edited_grid.h"

namespace zorvel::editors {

TMaskEdit::TMaskEdit(EditedGrid* grid, QWidget* parent, EditCharClass chars)
    : QLineEdit(parent), GridEditorControl(grid), chars_(chars) {
    setFrame(false);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Base, Qt::yellow);
    setPalette(yellow);
    if (Hooks().bindInputFilter) {
        Hooks().bindInputFilter(*this, chars);
    }
}

void TMaskEdit::keyPressEvent(QKeyEvent* event) {
    EditedGrid* grid = Grid();
    const EndKey end = EndKeyOf(*event);
    if (grid == nullptr || end == EndKey::None) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    // Only Escape clears EditAccepted; other end keys leave whatever value was set before.
    if (end == EndKey::Escape) {
        grid->EditAccepted = false;
    }
    PopupEditor::ReturnFocusToGrid(*this, *grid);
}

}  // namespace zorvel::editors
