#pragma once

#include "cli/cli_command.h"

// The commands over encrypted files and the key reference.
namespace zorvel::cli {

// decrypt [--current N] (--key KEY | --key-file FILE) FILE: the deciphered configuration text,
// byte for byte; exit status 2, 3 or 4 for a body of the wrong size, an empty key, a failed
// check value.
int RunDecrypt(CommandContext& context);

// keyref --model N [-o OUT]: the parameter key reference text of the model.
int RunKeyref(CommandContext& context);

}  // namespace zorvel::cli
