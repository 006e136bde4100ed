#pragma once

#include <QImage>

namespace zorvel::app {

// The program's icon at size x size pixels: a control panel with its display, zone lamps and
// key pad. The window icon and the installed icons are drawn from it.
QImage AppIcon(int size);

}  // namespace zorvel::app
