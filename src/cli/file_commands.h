#pragma once

#include "cli/cli_command.h"

// The commands over configuration texts.
namespace zorvel::cli {

// detect [--current N] FILE...: the model each file is recognised as, a tab, the path.
int RunDetect(CommandContext& context);

// normalize [--current N] [--model N] [--key KEY | --key-file FILE] [-o OUT] FILE: the text saving
// would write after opening FILE as the desktop program does (an encrypted file with the key);
// "model N" (the final current model) on standard error.
int RunNormalize(CommandContext& context);

// defaults --model N: the configuration text of the model's defaults.
int RunDefaults(CommandContext& context);

}  // namespace zorvel::cli
