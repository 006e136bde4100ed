/*
 * Implements the diff command. It opens two files under the same --current model and key, compares
 * their parameters, and prints one tab-separated line per difference. The --with-secrets flag and
 * the key options are taken out of the arguments before the rest are parsed. The count of
 * differences goes to standard error, and the exit status tells whether there were any.
 */
#include "cli/diff_command.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "cli/command_options.h"
#include "cli/key_option.h"
#include "cli/open_configuration.h"
#include "files/config_text_buffer.h"
#include "model/config_compare.h"
#include "text/cp1251.h"

namespace zorvel::cli {
namespace {

constexpr std::string_view kName = "diff";
constexpr std::string_view kWithSecrets = "--with-secrets";

// Takes the flag out of args; whether it was there.
bool TakeFlag(std::vector<std::string>& args, std::string_view flag) {
    // Only the first occurrence is removed; a second --with-secrets stays in args and later fails
    // parsing as an unknown option.
    const auto found = std::ranges::find(args, flag);
    if (found == args.end()) {
        return false;
    }
    args.erase(found);
    return true;
}

void Report(const model::ConfigComparison& comparison, bool showSecrets, std::ostream& out) {
    for (const model::ParamDifference& d : comparison.differences) {
        // Each field goes from CP1251 to UTF-8 because reports are written in UTF-8; ShownValue
        // decides for each value whether a secret appears in full.
        out << text::Cp1251ToUtf8(d.ref) << '\t' << text::Cp1251ToUtf8(d.name) << '\t'
            << text::Cp1251ToUtf8(model::ShownValue(d, d.valueA, showSecrets)) << '\t'
            << text::Cp1251ToUtf8(model::ShownValue(d, d.valueB, showSecrets)) << '\n';
    }
}

}  // namespace

int RunDiff(CommandContext& context) {
    std::vector<std::string> rest = context.args;
    const bool showSecrets = TakeFlag(rest, kWithSecrets);
    const KeyOption key = TakeKeyOption(rest);
    if (key.status != kExitOk) {
        context.err << "zorvel-cli diff: " << key.error << '\n';
        return key.status;
    }
    const auto args = ParseFileCommandArgs(kName, rest, {"--current"}, context.err);
    if (!args)
        return kExitUsage;
    if (args->operands.size() != 2) {
        context.err << "zorvel-cli diff: give exactly two files, A and B\n";
        return kExitUsage;
    }

    model::ScopedCurrentModel scoped(args->current);
    files::ScopedConfigText buffer;
    model::T_ComDevice_Config a(model::CurrentModel());
    if (const auto failed =
            OpenConfiguration(kName, args->operands[0], key, std::nullopt, a, context.err)) {
        return *failed;
    }
    // The current model is read only after A has been opened, so b is built with whatever model is
    // current at that point.
    model::T_ComDevice_Config b(model::CurrentModel());
    if (const auto failed =
            OpenConfiguration(kName, args->operands[1], key, std::nullopt, b, context.err)) {
        return *failed;
    }
    const model::ConfigComparison comparison = model::CompareConfigs(a, b);
    // Differing models only produce a warning, and the comparison still covers the parameters both
    // files share.
    if (comparison.ModelsDiffer()) {
        context.err << "zorvel-cli diff: A is model " << int(comparison.modelA) << ", B is model "
                    << int(comparison.modelB) << "; only the parameters both have are compared\n";
    }
    Report(comparison, showSecrets, context.out);
    context.err << comparison.differences.size() << " difference(s)\n";
    return comparison.differences.empty() ? kExitOk : kExitFound;
}

}  // namespace zorvel::cli
