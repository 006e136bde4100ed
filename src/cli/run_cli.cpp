/*
 * Dispatches the program's arguments. With no arguments it prints help to err and returns the
 * usage status. --help, -h and --version are recognised only as the first argument. Otherwise the
 * first argument picks a command from the table, and that command gets the remaining arguments.
 */
#include "cli/run_cli.h"

#include <ostream>
#include <string_view>

#include "cli/cli_command.h"
#include "cli/help.h"

namespace zorvel::cli {
namespace {

constexpr std::string_view kVersion = ZORVEL_VERSION;

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        PrintHelp(err);
        return kExitUsage;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        PrintHelp(out);
        return kExitOk;
    }
    if (args[0] == "--version") {
        out << "zorvel-cli " << kVersion << "\n";
        return kExitOk;
    }
    for (const auto& command : Commands()) {
        if (command.name == args[0]) {
            CommandContext context{{args.begin() + 1, args.end()}, out, err};
            return command.run(context);
        }
    }
    err << "zorvel-cli: unknown command '" << args[0]
        << "'; run 'zorvel-cli --help' for the list of commands\n";
    return kExitUsage;
}

}  // namespace zorvel::cli
