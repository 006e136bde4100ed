#pragma once

#include <QCheckBox>

#include "editors/popup_editor.h"

namespace zorvel::editors {

// Marks a column as a check-mark column: its cells toggle between an empty and a ticked box
// instead of opening a popup. Never shown.
class TEditCheckBox final : public QCheckBox, public GridEditorControl {
    Q_OBJECT

  public:
    TEditCheckBox(EditedGrid* grid, QWidget* parent) : QCheckBox(parent), GridEditorControl(grid) {}
};

}  // namespace zorvel::editors
