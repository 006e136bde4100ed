/*
 * Implements detect. For each FILE it prints the detected model number and the path, separated by
 * a tab. A file that cannot be read is reported on err and the remaining files are still
 * processed.
 */
#include "cli/command_options.h"
#include "cli/file_commands.h"
#include "files/file_blocks.h"
#include "files/model_detection.h"

namespace zorvel::cli {

int RunDetect(CommandContext& context) {
    constexpr std::string_view kName = "detect";
    const auto args = ParseFileCommandArgs(kName, context.args, {"--current"}, context.err);
    if (!args)
        return kExitUsage;
    if (args->operands.empty()) {
        context.err << "zorvel-cli detect: no FILE given\n";
        return kExitUsage;
    }
    model::ScopedCurrentModel scoped(args->current);
    int status = kExitOk;
    for (const auto& path : args->operands) {
        try {
            const int found = files::DetectModelFromFile(path);
            context.out << found << '\t' << path << '\n';
        } catch (const files::FileReadError& error) {
            context.err << "zorvel-cli detect: " << error.what() << '\n';
            // The status stays 66 even when later files are read without error, so one unreadable
            // file marks the whole run.
            status = kExitNoInput;
        }
    }
    return status;
}

}  // namespace zorvel::cli
