#pragma once

#include "model/com_device_config.h"
#include "rules/fault.h"
#include "window/shell_kit.h"

class QTabWidget;
class QWidget;

namespace zorvel::pages {
class Page;
}

// Where the pages show a parameter. The pages fill their controls in their Redraw steps, which
// are the one place that ties a control to a parameter; the place is found by asking the page
// itself: it is drawn once with the value changed, and the control (or grid cell) that shows the
// change is the one.
namespace zorvel::window {

struct ParamPlace {
    QWidget* control = nullptr;  // none when no control of the page shows the parameter
    // The grid cell, counted as the rules count it (title row and number column included).
    int row = -1;
    int column = -1;
};

// The control of page (a sheet of tabs) that shows the parameter. The page's controls are taken
// into the configuration first; afterwards the configuration and the page are as they were then.
ParamPlace LocateParam(pages::Page& page, QTabWidget& tabs, model::T_ComDevice_Config& config,
                       const rules::ParamRef& ref);

}  // namespace zorvel::window
