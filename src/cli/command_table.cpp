#include "cli/cli_command.h"

namespace zorvel::cli {

std::span<const Command> Commands() { return {}; }

}  // namespace zorvel::cli
