/*
 * Implements the normalize command. It opens exactly one file as the desktop program would, with
 * --model optionally forcing the model instead of detecting it, and writes the text that saving
 * would produce. The key options are taken out of the arguments before the rest are parsed. The
 * --current model is current while opening, and the model current afterwards is reported on
 * standard error.
 */
#include <string>
#include <vector>

#include "cli/command_options.h"
#include "cli/file_commands.h"
#include "cli/key_option.h"
#include "cli/open_configuration.h"
#include "files/config_text_buffer.h"
#include "files/config_writer.h"
#include "files/text_routines.h"

namespace zorvel::cli {
namespace {

constexpr std::string_view kName = "normalize";

}  // namespace

int RunNormalize(CommandContext& context) {
    // This must come first, because ParseFileCommandArgs would reject --key and --key-file as
    // unknown options.
    const KeyOption key = TakeKeyOption(context.args);
    if (key.status != kExitOk) {
        context.err << "zorvel-cli normalize: " << key.error << '\n';
        return key.status;
    }
    const auto args =
        ParseFileCommandArgs(kName, context.args, {"--current", "--model", "-o"}, context.err);
    if (!args)
        return kExitUsage;
    std::optional<model::ModelNumber> asModel;
    if (args->values.contains("--model")) {
        // The fallback is the --current model, but it is only used when --model is present, so
        // asModel stays empty when --model is not given.
        asModel = ModelOption(kName, *args, "--model", args->current, context.err);
        if (!asModel)
            return kExitUsage;
    }
    if (args->operands.size() != 1) {
        context.err << "zorvel-cli normalize: give exactly one FILE\n";
        return kExitUsage;
    }

    model::ScopedCurrentModel scoped(args->current);
    files::ScopedConfigText buffer;
    model::T_ComDevice_Config config(model::CurrentModel());
    if (const auto failed =
            OpenConfiguration(kName, args->operands.front(), key, asModel, config, context.err))
        return *failed;
    std::vector<std::string> lines;
    files::WriteConfigText(config, lines, model::CurrentModel());
    const int status =
        WriteConfigOutput(kName, *args, files::JoinLines(lines), context.out, context.err);
    // Opening can set the current model (for example, to the forced --model), so this reports the
    // model the text was written as.
    context.err << "model " << int(model::CurrentModel()) << '\n';
    return status;
}

}  // namespace zorvel::cli
