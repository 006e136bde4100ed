#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvel::cli {

// Exit statuses shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFound = 1;  // check found a fault, diff a difference
inline constexpr int kExitUsage = 64;
inline constexpr int kExitDataError = 65;  // a file that holds no configuration
inline constexpr int kExitNoInput = 66;
inline constexpr int kExitCantCreate = 73;

struct CommandContext {
    std::vector<std::string> args;  // the command's own arguments, UTF-8 as given
    std::ostream& out;              // configuration texts (CP1251) and reports
    std::ostream& err;              // messages (UTF-8)
};

struct Command {
    std::string_view name;
    std::string_view usage;  // one line: "name [options] FILE..."
    std::string_view summary;
    int (*run)(CommandContext& context);
};

// The table of commands, in the order --help lists them.
std::span<const Command> Commands();

}  // namespace zorvel::cli
