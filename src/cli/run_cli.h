#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zorvel::cli {

// Runs the tool on its arguments (without the program name); returns the exit status.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zorvel::cli
