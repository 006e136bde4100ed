/*
 * Builds the --help text and the manual page from one set of strings, so both list the same
 * commands and exit statuses. Commands come from the command table, the decryption failure texts
 * from CryptoFailureText, and the model range and default from the model constants. PrintHelp
 * gives the synopsis, commands and exit statuses. ManualPage adds the description, options,
 * examples and a see-also section.
 */
#include "cli/help.h"

#include <ostream>
#include <string_view>
#include <vector>

#include "cli/cli_command.h"
#include "cli/encrypted_input.h"
#include "manual/help_list.h"
#include "manual/man_page.h"
#include "model/current_model.h"

namespace zorvel::cli {
namespace {

constexpr std::string_view kProgram = "zorvel-cli";
constexpr std::string_view kVersion = ZORVEL_VERSION;
constexpr std::string_view kSummary = "batch tool for alarm panel configuration files";
// The same column is passed to HelpList for both the command list and the exit-status list.
constexpr std::size_t kListColumn = 6;

std::vector<std::string> Synopsis() {
    const std::string program(kProgram);
    // Two lines: the ordinary call and the help/version form. PrintHelp puts the second under the
    // first.
    return {program + " COMMAND [OPTIONS] [FILE...]", program + " --help | --version"};
}

std::vector<manual::Entry> CommandEntries() {
    std::vector<manual::Entry> entries;
    for (const Command& command : Commands()) {
        entries.push_back({std::string(command.usage), std::string(command.summary)});
    }
    return entries;
}

std::string CryptoEntry(files::CryptoStatus status) {
    return std::string(CryptoFailureText(status));
}

std::vector<manual::Entry> ExitStatuses() {
    using files::CryptoStatus;
    // The lambda is generic, so both the plain exit constants and the CryptoStatus enumerators
    // print as their integer values.
    const auto code = [](auto status) { return std::to_string(static_cast<int>(status)); };
    // OpenConfiguration returns the decryption statuses as exit codes, so their rows reuse the
    // messages the commands print for those failures.
    return {
        {code(kExitOk), "success; check found no fault, diff no difference"},
        {code(kExitFound), "check found a fault; diff found a difference"},
        {code(CryptoStatus::kBadSize), CryptoEntry(CryptoStatus::kBadSize)},
        {code(CryptoStatus::kEmptyKey), CryptoEntry(CryptoStatus::kEmptyKey)},
        {code(CryptoStatus::kBadCheck), CryptoEntry(CryptoStatus::kBadCheck)},
        {code(kExitUsage), "usage error"},
        {code(kExitDataError), "a file that holds no configuration"},
        {code(kExitNoInput), "unreadable input"},
        {code(kExitCantCreate), "the output file (-o) cannot be written"},
    };
}

// What the manual page adds to --help.

std::vector<manual::Entry> Options() {
    // Built at run time from the model constants, so the option texts always show the same range
    // and default the parser uses.
    const std::string models =
        std::to_string(model::kFirstModel) + ".." + std::to_string(model::kLastModel);
    return {
        {"--current N", "the device model (" + models +
                            ") that is current before the command, as the desktop program's "
                            "settings would hold it; " +
                            std::to_string(model::kDefaultModel) + " when not given"},
        {"--model N",
         "normalize: reads FILE as model N, without detection; defaults, keyref: the model whose "
         "defaults or key reference are written"},
        {"--key KEY",
         "the key of an encrypted (.cry) file; other users can see it in the process list, so "
         "prefer --key-file"},
        {"--key-file FILE",
         "reads the key from the first line of FILE (UTF-8, without its line end); - reads it "
         "from standard input"},
        {"-o OUT", "writes to the file OUT instead of standard output"},
        {"--with-secrets", "diff shows key codes and passwords instead of ********"},
        {"--help, -h", "prints the commands and exit statuses"},
        {"--version", "prints the version"},
    };
}

// Only the manual page shows these paragraphs; --help leaves them out.
constexpr std::string_view kDescription[] = {
    "zorvel-cli reads and writes the configuration files of the Zorvel alarm control panels as "
    "the desktop program zorvel-configurator does, for work on many files at once: it "
    "recognises the device model of a file, writes a file as saving it in the desktop program "
    "would, checks it with the validation rules of every page, compares two files and deciphers "
    "encrypted (.cry) files.",
    "Configuration texts go to standard output, or to the file -o names, in the devices' code "
    "page CP1251 with CR LF line ends, as the devices read them. Reports go to standard output "
    "and messages to standard error, in UTF-8.",
};

struct Example {
    std::string_view what;
    std::string_view lines;
};

// Each example pairs an explanation with shell lines that ManualPage writes as an example block.
constexpr Example kExamples[] = {
    {"Check every configuration of a folder: the faults of a file go to a file beside it, and "
     "the files with faults or that could not be checked are named:",
     "for file in archive/*.ini; do\n"
     "    zorvel-cli check \"$file\" >\"$file.faults\"\n"
     "    case $? in\n"
     "        0) rm \"$file.faults\" ;;\n"
     "        1) echo \"faults: $file\" ;;\n"
     "        *) echo \"not checked: $file\" ;;\n"
     "    esac\n"
     "done"},
    {"The device model of every file of a folder:", "zorvel-cli detect archive/*.ini"},
    {"Rewrite every file of a folder as the desktop program saves it:",
     "mkdir -p clean\n"
     "for file in archive/*.ini; do\n"
     "    zorvel-cli normalize -o \"clean/${file##*/}\" \"$file\"\n"
     "done"},
    {"Compare the configuration on a device's disk with the archived one; the exit status is 1 "
     "when they differ:",
     "zorvel-cli diff archive/object-7.ini /media/usb/config.ini"},
    {"Compare an encrypted file a device wrote with a saved text, the key read from a file, and "
     "keep the differences as a table:",
     "zorvel-cli diff --key-file key.txt saved.ini /media/usb/config.cry >changes.tsv"},
};

}  // namespace

void PrintHelp(std::ostream& out) {
    const std::vector<std::string> synopsis = Synopsis();
    // The seven spaces before synopsis[1] match the width of "Usage: ", so both synopsis lines
    // start in the same column.
    out << kProgram << ' ' << kVersion << " - " << kSummary << "\n\n"
        << "Usage: " << synopsis[0] << "\n       " << synopsis[1] << "\n\n"
        << "Commands:\n"
        << manual::HelpList(CommandEntries(), kListColumn) << "\nExit status:\n"
        << manual::HelpList(ExitStatuses(), kListColumn);
}

// Sections appear in the order of the calls below, each followed by its paragraphs, lines or
// entries.
std::string ManualPage() {
    manual::ManPage page(kProgram, kVersion, "User Commands");
    page.Section("NAME");
    page.Paragraph(std::string(kProgram) + " - " + std::string(kSummary));
    page.Section("SYNOPSIS");
    page.Lines(Synopsis());
    page.Section("DESCRIPTION");
    for (const std::string_view paragraph : kDescription) {
        page.Paragraph(paragraph);
    }
    page.Section("COMMANDS");
    page.Entries(CommandEntries());
    page.Section("OPTIONS");
    page.Entries(Options());
    page.Section("EXIT STATUS");
    page.Entries(ExitStatuses());
    page.Section("EXAMPLES");
    for (const Example& example : kExamples) {
        page.Paragraph(example.what);
        page.Example(example.lines);
    }
    page.Section("SEE ALSO");
    page.Paragraph("zorvel-configurator(1)");
    return page.Text();
}

}  // namespace zorvel::cli
