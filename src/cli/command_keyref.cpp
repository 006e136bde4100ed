/*
 * Implements the keyref command. It parses --model and -o, and refuses a missing model or any
 * operand. It then writes the key reference text of that model to standard output or to the -o
 * file, with the model made current.
 */
#include "cli/command_options.h"
#include "cli/crypto_commands.h"
#include "files/key_reference.h"

namespace zorvel::cli {
namespace {

constexpr std::string_view kName = "keyref";

}  // namespace

int RunKeyref(CommandContext& context) {
    const auto args = ParseCommandArgs(kName, context.args, {"--model", "-o"}, context.err);
    if (!args)
        return kExitUsage;
    // ModelOption falls back to the default model when the option is absent, so the presence of
    // --model has to be checked before it is called.
    if (!args->values.contains("--model")) {
        context.err << "zorvel-cli keyref: give the model with --model N\n";
        return kExitUsage;
    }
    const auto m = ModelOption(kName, *args, "--model", model::kDefaultModel, context.err);
    if (!m)
        return kExitUsage;
    if (!args->operands.empty()) {
        context.err << "zorvel-cli keyref: unexpected argument '" << args->operands.front()
                    << "'\n";
        return kExitUsage;
    }
    const model::ScopedCurrentModel scoped(*m);
    return WriteConfigOutput(kName, *args, files::KeyReferenceText(), context.out, context.err);
}

}  // namespace zorvel::cli
