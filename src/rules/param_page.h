#pragma once

#include <cstdint>

#include "rules/page_id.h"

namespace zorvel::rules {

// The page that shows a parameter, by its command number: where a finding about the parameter
// takes the user. The exit delay belongs to "Разделы" where partitions have their own.
PageId PageOfCommand(std::uint8_t cmd);

}  // namespace zorvel::rules
