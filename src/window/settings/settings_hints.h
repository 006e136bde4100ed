#pragma once

#include <span>

#include "shell/hint_table.h"

namespace zorvel::shell {

// The hint entries of the settings dialog.
std::span<const R_HELP_Type> SettingsHints();

}  // namespace zorvel::shell
