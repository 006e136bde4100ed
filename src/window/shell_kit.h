#pragma once

// The window is made of the shell's kit: the kit's names read unqualified in the window's code.
namespace zorvel::shell {}
namespace zorvel::window {
using namespace zorvel::shell;
}  // namespace zorvel::window
