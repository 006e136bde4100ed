/*
 * Implements check. The key option is taken out first, the remaining arguments are parsed, and one
 * file is opened under a scoped current model and config text buffer. Each problem is printed to
 * out as a tab-separated line of tab caption, error and recommendation. The notices from opening
 * come first, followed by the faults of each page in CheckAllOrder whose runs accepts the model.
 * The exit status is 1 if any line was printed and 0 otherwise, with a count written to err.
 */
#include "cli/check_command.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "cli/command_options.h"
#include "cli/key_option.h"
#include "cli/open_configuration.h"
#include "files/config_text_buffer.h"
#include "model/com_device_config.h"
#include "rules/check_order.h"
#include "text/cp1251.h"

namespace zorvel::cli {
namespace {

constexpr std::string_view kName = "check";

// Texts of the error dialog may break lines with CR; a report keeps each fault on one line.
std::string OneLine(const std::string& cp1251) {
    // The text is converted to UTF-8 before CR is replaced, so the replacement acts on the
    // converted report text.
    std::string utf8 = text::Cp1251ToUtf8(cp1251);
    std::replace(utf8.begin(), utf8.end(), '\r', ' ');
    return utf8;
}

void ReportLine(std::string_view caption, const std::string& error,
                const std::string& recommendation, std::ostream& out) {
    out << caption << '\t' << OneLine(error) << '\t' << OneLine(recommendation) << '\n';
}

std::string_view CaptionOf(rules::PageId page, model::ModelNumber model) {
    for (const rules::PageRules& rules : rules::CheckAllOrder()) {
        if (rules.page == page) {
            return rules::TabCaption(rules, model);
        }
    }
    // When the page is not in CheckAllOrder the caption is empty, so the report line starts with a
    // tab.
    return {};
}

// Prints what opening showed, then every fault of the pages the overall check runs for the
// configuration; the count of both.
int ReportFaults(const rules::Notices& notices, const model::T_ComDevice_Config& config,
                 std::ostream& out) {
    for (const rules::Notice& notice : notices) {
        ReportLine(CaptionOf(notice.page, config.Model()), notice.error, notice.recommendation,
                   out);
    }
    // Opening notices count as faults, so a file that opened with notices but passes every rule
    // still exits with 1.
    int faults = static_cast<int>(notices.size());
    for (const rules::PageRules& page : rules::CheckAllOrder()) {
        // Pages whose runs rejects the configuration's model are skipped, just as the overall
        // check skips them.
        if (!page.runs(config.Model())) {
            continue;
        }
        for (const rules::Rule rule : page.rules) {
            for (const rules::Fault& fault : rule(config)) {
                ReportLine(rules::TabCaption(page, config.Model()), fault.error,
                           fault.recommendation, out);
                ++faults;
            }
        }
    }
    return faults;
}

}  // namespace

int RunCheck(CommandContext& context) {
    std::vector<std::string> rest = context.args;
    // The key options are removed from rest before parsing, so ParseFileCommandArgs never sees
    // them.
    const KeyOption key = TakeKeyOption(rest);
    if (key.status != kExitOk) {
        context.err << "zorvel-cli check: " << key.error << '\n';
        return key.status;
    }
    const auto args = ParseFileCommandArgs(kName, rest, {"--current"}, context.err);
    if (!args)
        return kExitUsage;
    if (args->operands.size() != 1) {
        context.err << "zorvel-cli check: give exactly one FILE\n";
        return kExitUsage;
    }
    const std::string& path = args->operands.front();

    model::ScopedCurrentModel scoped(args->current);
    files::ScopedConfigText buffer;
    model::T_ComDevice_Config config(model::CurrentModel());
    rules::Notices notices;
    // A returned value is the exit status of a failed open, and it is returned as is; on success
    // the notices from opening are collected.
    if (const auto failed =
            OpenConfiguration(kName, path, key, std::nullopt, config, context.err, &notices)) {
        return *failed;
    }
    const int faults = ReportFaults(notices, config, context.out);
    // The model printed here is the current one after opening, which can differ from the one set
    // by scoped.
    context.err << "model " << int(model::CurrentModel()) << ", " << faults << " fault(s)\n";
    return faults == 0 ? kExitOk : kExitFound;
}

}  // namespace zorvel::cli
