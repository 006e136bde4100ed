#include <string>
#include <vector>

#include "cli/command_options.h"
#include "cli/file_commands.h"
#include "files/config_text_buffer.h"
#include "files/config_writer.h"
#include "files/file_blocks.h"
#include "files/open_sequence.h"
#include "files/text_routines.h"

namespace zorvel::cli {
namespace {

constexpr std::string_view kName = "normalize";

// Fills the shared buffer from the file: as the desktop program opens it, or, with a model
// given, as that model without detection. Throws FileReadError.
void OpenIntoBuffer(const std::string& path, std::optional<model::ModelNumber> asModel) {
    if (!asModel) {
        files::OpenLoadFromFile(path);
        return;
    }
    model::SetCurrentModel(*asModel);
    files::SharedConfigText().SetText(files::ReadFileBlocks(path));
}

}  // namespace

int RunNormalize(CommandContext& context) {
    const auto args =
        ParseCommandArgs(kName, context.args, {"--current", "--model", "-o"}, context.err);
    if (!args)
        return kExitUsage;
    const auto current = ModelOption(kName, *args, "--current", model::kDefaultModel, context.err);
    if (!current)
        return kExitUsage;
    std::optional<model::ModelNumber> asModel;
    if (args->values.contains("--model")) {
        asModel = ModelOption(kName, *args, "--model", *current, context.err);
        if (!asModel)
            return kExitUsage;
    }
    if (args->operands.size() != 1) {
        context.err << "zorvel-cli normalize: give exactly one FILE\n";
        return kExitUsage;
    }

    model::ScopedCurrentModel scoped(*current);
    files::ScopedConfigText buffer;
    try {
        OpenIntoBuffer(args->operands.front(), asModel);
    } catch (const files::FileReadError& error) {
        context.err << "zorvel-cli normalize: " << error.what() << '\n';
        return kExitNoInput;
    }
    model::T_ComDevice_Config config(model::CurrentModel());
    files::LoadFormFromFile(config, "");
    std::vector<std::string> lines;
    files::WriteConfigText(config, lines, model::CurrentModel());
    const int status =
        WriteConfigOutput(kName, *args, files::JoinLines(lines), context.out, context.err);
    context.err << "model " << int(model::CurrentModel()) << '\n';
    return status;
}

}  // namespace zorvel::cli
