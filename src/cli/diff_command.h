#pragma once

#include "cli/cli_command.h"

namespace zorvel::cli {

// diff [--current N] [--key KEY | --key-file FILE] [--with-secrets] A B: opens both files as the
// desktop program does and prints each parameter whose value differs (key[index], name, value in
// A, value in B, tab-separated); keys and passwords show as "********" without --with-secrets.
// Exit status 0 when equal, 1 when they differ.
int RunDiff(CommandContext& context);

}  // namespace zorvel::cli
