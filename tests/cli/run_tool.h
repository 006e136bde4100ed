#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/run_cli.h"

namespace zorvel::cli {

// One in-process run of the tool: its exit status and what it wrote.
struct CliRun {
    int status;
    std::string out;
    std::string err;
};

inline CliRun RunTool(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = RunCli(args, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace zorvel::cli
