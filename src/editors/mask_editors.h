#pragma once

#include <QLineEdit>

#include "editors/editor_hooks.h"
#include "editors/popup_editor.h"

namespace zorvel::editors {

// The masked single-line edit popup. Its value is stored however the popup closes, except after
// Escape; Enter and Escape hand the focus back to the grid. It accepts the characters of its
// class only (typed or pasted), through the input filter the program binds.
class TMaskEdit : public QLineEdit, public GridEditorControl {
    Q_OBJECT

  public:
    TMaskEdit(EditedGrid* grid, QWidget* parent, EditCharClass chars);

    EditCharClass Chars() const { return chars_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    EditCharClass chars_;
};

class TEditDigit final : public TMaskEdit {
    Q_OBJECT

  public:
    TEditDigit(EditedGrid* grid, QWidget* parent) : TMaskEdit(grid, parent, EditCharClass::Digit) {}
};

class TEditText final : public TMaskEdit {
    Q_OBJECT

  public:
    TEditText(EditedGrid* grid, QWidget* parent) : TMaskEdit(grid, parent, EditCharClass::Text) {}
};

class TEditPhone final : public TMaskEdit {
    Q_OBJECT

  public:
    TEditPhone(EditedGrid* grid, QWidget* parent) : TMaskEdit(grid, parent, EditCharClass::Phone) {}
};

class TEditHEX final : public TMaskEdit {
    Q_OBJECT

  public:
    TEditHEX(EditedGrid* grid, QWidget* parent) : TMaskEdit(grid, parent, EditCharClass::Hex) {}
};

}  // namespace zorvel::editors
