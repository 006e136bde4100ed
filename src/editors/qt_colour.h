#pragma once

#include <QColor>

#include "model/options/option_tables.h"

namespace zorvel::editors {

// An option colour on the screen: "window" and "window text" are those of the application's
// palette (base and text).
QColor ToQColor(const model::OptionColour& colour);

}  // namespace zorvel::editors
