#pragma once

// The window's tests drive it with the shell's test kit: the kit's names read unqualified there.
namespace zorvel::shell::testing {}
namespace zorvel::window::testing {
using namespace zorvel::shell::testing;
}  // namespace zorvel::window::testing
