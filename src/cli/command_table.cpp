#include "cli/cli_command.h"

#include "cli/file_commands.h"

namespace zorvel::cli {

std::span<const Command> Commands() {
    static const Command commands[] = {
        {"detect", "detect [--current N] FILE...",
         "prints the model each file is recognised as, a tab and the path", RunDetect},
        {"normalize", "normalize [--current N] [--model N] [-o OUT] FILE",
         "opens FILE as the desktop program does and writes the text saving would write",
         RunNormalize},
        {"defaults", "defaults --model N", "writes the configuration text of the model's defaults",
         RunDefaults},
    };
    return commands;
}

}  // namespace zorvel::cli
