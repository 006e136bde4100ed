/*
 * Parses the arguments shared by the commands and writes their configuration output.
 * ParseCommandArgs splits the arguments into valued options and operands. ModelOption turns one
 * option into a model number within the allowed range, and ParseFileCommandArgs combines the two
 * for --current. WriteConfigOutput sends the bytes to the -o file or to the output stream. Each
 * failure writes one message, prefixed with the program and command name, to err.
 */
#include "cli/command_options.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <utility>

#include "cli/cli_command.h"

namespace zorvel::cli {

std::optional<CommandArgs> ParseCommandArgs(std::string_view command,
                                            const std::vector<std::string>& args,
                                            std::initializer_list<std::string_view> valueOptions,
                                            std::ostream& err) {
    CommandArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An argument is a valued option only on an exact match. For example, with {"-o"} the
        // arguments "-o x.ini a" give the values {-o: x.ini} and the operands {a}.
        const bool takesValue =
            std::find(valueOptions.begin(), valueOptions.end(), arg) != valueOptions.end();
        if (takesValue) {
            if (i + 1 == args.size()) {
                err << "zorvel-cli " << command << ": " << arg << " needs a value\n";
                return std::nullopt;
            }
            // emplace returns false and keeps the first value when the option is already in the
            // map, so a repeated option is reported instead of being overwritten.
            if (!parsed.values.emplace(arg, args[i + 1]).second) {
                err << "zorvel-cli " << command << ": " << arg << " given twice\n";
                return std::nullopt;
            }
            ++i;
        } else if (arg.size() > 1 && arg[0] == '-') {
            err << "zorvel-cli " << command << ": unknown option '" << arg << "'\n";
            return std::nullopt;
        } else {
            parsed.operands.push_back(arg);
        }
    }
    return parsed;
}

std::optional<model::ModelNumber> ModelOption(std::string_view command, const CommandArgs& args,
                                              std::string_view option, model::ModelNumber fallback,
                                              std::ostream& err) {
    const auto found = args.values.find(option);
    if (found == args.values.end())
        return fallback;
    const std::string& text = found->second;
    int value = 0;
    // The whole text must be consumed. An empty value, " 3" and "3x" all fail; for "3x", end stops
    // at 'x' short of the text's end.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < model::kFirstModel ||
        value > model::kLastModel) {
        err << "zorvel-cli " << command << ": " << option << " takes a model number "
            << int(model::kFirstModel) << ".." << int(model::kLastModel) << ", not '" << text
            << "'\n";
        return std::nullopt;
    }
    return static_cast<model::ModelNumber>(value);
}

int WriteConfigOutput(std::string_view command, const CommandArgs& args, const std::string& bytes,
                      std::ostream& out, std::ostream& err) {
    const auto target = args.values.find("-o");
    if (target == args.values.end()) {
        out << bytes;
        out.flush();
        return kExitOk;
    }
    const std::string& path = target->second;
    // errno is cleared so that only a failure from this file is shown; when none was set, the
    // message says "write error".
    errno = 0;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file << bytes;
    // Closing flushes the stream, so a write failure may only show here, and the state is checked
    // once more after it.
    if (file)
        file.close();
    if (!file) {
        err << "zorvel-cli " << command << ": " << path << ": cannot be written ("
            << (errno != 0 ? std::strerror(errno) : "write error") << ")\n";
        return kExitCantCreate;
    }
    return kExitOk;
}

std::optional<FileCommandArgs> ParseFileCommandArgs(
    std::string_view command, const std::vector<std::string>& args,
    std::initializer_list<std::string_view> valueOptions, std::ostream& err) {
    auto parsed = ParseCommandArgs(command, args, valueOptions, err);
    if (!parsed)
        return std::nullopt;
    const auto current = ModelOption(command, *parsed, "--current", model::kDefaultModel, err);
    if (!current)
        return std::nullopt;
    return FileCommandArgs{std::move(*parsed), *current};
}

}  // namespace zorvel::cli
