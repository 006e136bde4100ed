#pragma once

#include <QPoint>

class QWidget;

namespace zorvel::editors {

// What a popup editor needs of the grid it edits for. The grid implements it, so the popups know
// no grid class and the grid stands above them.
class EditedGrid {
  public:
    // The last pointer position over a list popup of this grid, in the list's coordinates.
    QPoint LastMousePos;
    // Whether the value of the popup that is closing is to be stored.
    bool EditAccepted = false;

    // The grid as a widget: the parent, font and focus target of its popups.
    virtual QWidget& GridWidget() = 0;
    // The row of the current cell, the fixed row counted; 0 when no cell is current.
    virtual int Row() const = 0;
    // Takes a press that closed a popup when it fell on the grid: on a cell it makes that cell
    // current. False when the press belongs to another widget.
    virtual bool TakePressAt(const QPoint& global) = 0;

    EditedGrid(const EditedGrid&) = delete;
    EditedGrid& operator=(const EditedGrid&) = delete;

  protected:
    EditedGrid() = default;
    ~EditedGrid() = default;
};

}  // namespace zorvel::editors
