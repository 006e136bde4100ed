#pragma once

#include <QKeyEvent>
#include <QWidget>
#include <functional>

namespace zorvel::editors {

class EditedGrid;

// The keys that end an edit inside a popup.
enum class EndKey { None, Enter, Escape };
EndKey EndKeyOf(const QKeyEvent& event);

// An editor control of a popup. Grid() is the grid it edits for, or nullptr for a control that
// serves no grid (then only its character filter applies).
class GridEditorControl {
  public:
    explicit GridEditorControl(EditedGrid* grid) : grid_(grid) {}
    virtual ~GridEditorControl() = default;
    GridEditorControl(const GridEditorControl&) = delete;
    GridEditorControl& operator=(const GridEditorControl&) = delete;

    EditedGrid* Grid() const { return grid_; }

  private:
    EditedGrid* grid_;
};

// The borderless yellow popup that holds one editor control over a grid cell. It closes when the
// focus leaves it (a click elsewhere, another window) and then runs OnHide, the page's close
// handler, with itself as sender. Owned by the grid.
class PopupEditor : public QWidget {
    Q_OBJECT

  public:
    explicit PopupEditor(EditedGrid* grid);

    EditedGrid* Grid() const { return grid_; }

    // The one editor control of the popup.
    QWidget* Editor() const { return editor_; }
    void SetEditor(QWidget* editor) { editor_ = editor; }

    // The page's close handler.
    std::function<void(PopupEditor* sender)> OnHide;

    // Back to what a new popup over its grid is, its editor control kept: no close handler, hint
    // or other property, the grid's font.
    void ClearForReuse();

    // Closes the popup and hands the focus back to its grid: the end of Enter and Escape.
    void ReturnFocusToGrid();
    // The same for an editor control: through its popup, or straight to the grid.
    static void ReturnFocusToGrid(QWidget& editor, EditedGrid& grid);

  protected:
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void TakeGridFont();

    EditedGrid* grid_;
    QWidget* editor_ = nullptr;
};

}  // namespace zorvel::editors
