#pragma once

#include "window/shell_kit.h"

namespace zorvel::shell {
class HintController;
class T_RegDevice;
}  // namespace zorvel::shell

namespace zorvel::window {

// Gives the grid editors the program's "HideHint" setting, hint switch and input filters.
void WireEditorHooks(const T_RegDevice& settings, HintController& hints);

}  // namespace zorvel::window
