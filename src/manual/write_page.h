#pragma once

#include <string_view>

namespace zorvel::manual {

// main() of a program that writes a manual page at build time: writes page to the file named by
// its one argument; the exit status, 0 once written.
int WritePageFile(std::string_view page, int argc, char** argv);

}  // namespace zorvel::manual
