#pragma once

#include <string>

// What zorvel-configurator --help prints and what its manual page says, written from the same
// texts.
namespace zorvel::app {

std::string HelpText();

// The manual page zorvel-configurator(1) in the man(7) macros.
std::string ManualPage();

}  // namespace zorvel::app
