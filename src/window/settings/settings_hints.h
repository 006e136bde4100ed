#pragma once

#include <span>

#include "shell/hint_table.h"
#include "window/shell_kit.h"

namespace zorvel::window {

// The hint entries of the settings dialog.
std::span<const R_HELP_Type> SettingsHints();

}  // namespace zorvel::window
