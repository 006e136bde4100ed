#pragma once

#include "cli/cli_command.h"

namespace zorvel::cli {

// check [--current N] [--key KEY | --key-file FILE] FILE: opens the file as the desktop program
// does and reports every fault of every page's rules, in the order of the desktop program's
// overall check.
int RunCheck(CommandContext& context);

}  // namespace zorvel::cli
