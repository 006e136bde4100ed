#pragma once

#include <QFont>

namespace zorvel::editors {

// font at the size of like changed by change points (pixels for a font sized in pixels).
QFont WithSizeOf(QFont font, const QFont& like, int change = 0);

}  // namespace zorvel::editors
