#pragma once

#include "shell/input_filters.h"

class QLineEdit;
class QWidget;

namespace zorvel::pages {

// A line editor for a key or password: its text shows as "*" and in clear only while it has the
// focus.
QLineEdit& MakeMaskedEdit(QWidget& parent, const char* name, int width, int maxLength,
                          shell::InputFilter filter);

}  // namespace zorvel::pages
