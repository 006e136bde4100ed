#pragma once

namespace zorvel::shell {

class HintController;
class T_RegDevice;

// Gives the grid editors the program's "HideHint" setting, hint switch and input filters.
void WireEditorHooks(const T_RegDevice& settings, HintController& hints);

}  // namespace zorvel::shell
