#pragma once

#include <iosfwd>
#include <string>

// What zorvel-cli --help prints and what its manual page says, written from the same texts.
namespace zorvel::cli {

void PrintHelp(std::ostream& out);

// The manual page zorvel-cli(1) in the man(7) macros.
std::string ManualPage();

}  // namespace zorvel::cli
