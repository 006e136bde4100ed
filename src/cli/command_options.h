#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/current_model.h"

// Option handling shared by the file commands.
namespace zorvel::cli {

struct CommandArgs {
    std::map<std::string, std::string, std::less<>> values;  // option name -> its value
    std::vector<std::string> operands;                       // the FILE arguments, in order
};

// Splits args into the options that take a value (each given at most once) and the operands.
// On a usage error writes "zorvel-cli COMMAND: cause" to err and returns nothing.
std::optional<CommandArgs> ParseCommandArgs(std::string_view command,
                                            const std::vector<std::string>& args,
                                            std::initializer_list<std::string_view> valueOptions,
                                            std::ostream& err);

// The device model named by option (1..24) when given, else fallback; nothing after writing a
// usage error for any other value.
std::optional<model::ModelNumber> ModelOption(std::string_view command, const CommandArgs& args,
                                              std::string_view option, model::ModelNumber fallback,
                                              std::ostream& err);

// The options and operands of a command that opens files, with the model that is current before
// it: "--current N" (1..24), else the desktop program's default.
struct FileCommandArgs : CommandArgs {
    model::ModelNumber current = model::kDefaultModel;
};

// ParseCommandArgs (valueOptions must include "--current") followed by the "--current" model.
std::optional<FileCommandArgs> ParseFileCommandArgs(
    std::string_view command, const std::vector<std::string>& args,
    std::initializer_list<std::string_view> valueOptions, std::ostream& err);

// Writes a configuration text (CP1251 bytes) to the file named by "-o", else to out. Returns the
// exit status; a file that cannot be written is reported on err.
int WriteConfigOutput(std::string_view command, const CommandArgs& args, const std::string& bytes,
                      std::ostream& out, std::ostream& err);

}  // namespace zorvel::cli
