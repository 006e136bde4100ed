#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zorvel::app {

// The text that "--help" or "--version" as the first argument prints; nothing for any other
// command line. Answered before any window exists, so it works without a display.
// arguments: the command line without the program itself.
std::optional<std::string> InfoOptionText(const std::vector<std::string>& arguments);

}  // namespace zorvel::app
