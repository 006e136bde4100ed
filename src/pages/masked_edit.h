#pragma once

#include "shell/input_filters.h"

class QLineEdit;
class QString;
class QWidget;

namespace zorvel::pages {

// A line editor for a key or password: its text shows as "*" and in clear only while it has the
// focus.
QLineEdit& MakeMaskedEdit(QWidget& parent, const char* name, int width, int maxLength,
                          shell::InputFilter filter);

// The same over a Qt input mask: the mask says which characters go where, the filter checks what
// is typed and pasted.
QLineEdit& MakeMaskedEdit(QWidget& parent, const char* name, int width, const QString& inputMask,
                          shell::InputFilter filter);

// Makes the edit's password echo show "*".
void UseStarMask(QLineEdit& edit);
// Shows the text as "*" when hidden and the edit has no focus, else in clear.
void ShowHidden(QLineEdit& edit, bool hidden);

}  // namespace zorvel::pages
