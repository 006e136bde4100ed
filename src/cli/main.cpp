/*
 * Runs the tool on the arguments that follow the program name.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/run_cli.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return zorvel::cli::RunCli(args, std::cout, std::cerr);
}
