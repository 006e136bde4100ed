/*
 * Implements defaults. It takes only --model N and no FILE, and writes the configuration text of a
 * newly constructed configuration for that model through WriteConfigOutput, which gets the parsed
 * arguments as well.
 */
#include <string>
#include <vector>

#include "cli/command_options.h"
#include "cli/file_commands.h"
#include "files/config_writer.h"
#include "files/text_routines.h"
#include "model/com_device_config.h"

namespace zorvel::cli {

int RunDefaults(CommandContext& context) {
    constexpr std::string_view kName = "defaults";
    const auto args = ParseCommandArgs(kName, context.args, {"--model"}, context.err);
    if (!args)
        return kExitUsage;
    // Because the presence of --model is checked here, the kDefaultModel fallback given to
    // ModelOption below is not used on this path.
    if (!args->values.contains("--model") || !args->operands.empty()) {
        context.err << "zorvel-cli defaults: give --model N and no FILE\n";
        return kExitUsage;
    }
    const auto m = ModelOption(kName, *args, "--model", model::kDefaultModel, context.err);
    if (!m)
        return kExitUsage;

    // The chosen model is made current while the text is written, and it is also passed to the
    // writer explicitly.
    model::ScopedCurrentModel scoped(*m);
    std::vector<std::string> lines;
    files::WriteConfigText(model::T_ComDevice_Config(*m), lines, *m);
    return WriteConfigOutput(kName, *args, files::JoinLines(lines), context.out, context.err);
}

}  // namespace zorvel::cli
