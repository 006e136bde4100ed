#pragma once

#include <cstdint>

// Which key holds a loop's parameters on the current model: main-board loops live in `la`/`lm`,
// expander loops (above BaseLoopCount()) in `lb`/`lr`.
namespace zorvel::model {

// `la` or `lb`: the loop's alias.
std::uint8_t LoopNameCommand(int loop);
// `lm` or `lr`: the loop's type (.1) and entry delay (.2).
std::uint8_t LoopModeCommand(int loop);

}  // namespace zorvel::model
