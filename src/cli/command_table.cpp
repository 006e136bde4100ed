/*
 * Holds the table of subcommands. Each entry pairs a name with its usage line, a one-line summary
 * and the function that runs it. RunCli picks an entry by comparing its name with the first
 * argument. The help text and the manual page list these same usage and summary strings, in this
 * order.
 */
#include "cli/cli_command.h"

#include "cli/check_command.h"
#include "cli/crypto_commands.h"
#include "cli/diff_command.h"
#include "cli/file_commands.h"

namespace zorvel::cli {

std::span<const Command> Commands() {
    static const Command commands[] = {
        {"detect", "detect [--current N] FILE...",
         "prints the model each file is recognised as, a tab and the path", RunDetect},
        {"normalize",
         "normalize [--current N] [--model N] [--key KEY | --key-file FILE] [-o OUT] FILE",
         "opens FILE as the desktop program does and writes the text saving would write",
         RunNormalize},
        {"defaults", "defaults --model N", "writes the configuration text of the model's defaults",
         RunDefaults},
        {"check", "check [--current N] [--key KEY | --key-file FILE] FILE",
         "runs every page's validation rules and prints each fault; exit status 1 on a fault",
         RunCheck},
        {"decrypt", "decrypt [--current N] (--key KEY | --key-file FILE) FILE",
         "writes the deciphered configuration text of an encrypted file; exit status 2, 3 or 4 "
         "for a wrong size, an empty key, a failed check value",
         RunDecrypt},
        {"keyref", "keyref --model N [-o OUT]", "writes the parameter key reference of the model",
         RunKeyref},
        {"diff", "diff [--current N] [--key KEY | --key-file FILE] [--with-secrets] A B",
         "prints each parameter whose value differs between A and B (key[index], name, value in "
         "A, value in B); keys and passwords masked unless --with-secrets; exit status 1 when "
         "they differ",
         RunDiff},
    };
    // The array is a function-local static, so the returned span stays valid after the return and
    // the table is built once.
    return commands;
}

}  // namespace zorvel::cli
