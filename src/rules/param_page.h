#pragma once

#include <cstdint>

#include "model/current_model.h"
#include "rules/page_id.h"

namespace zorvel::rules {

// The page of the model that shows a parameter, by its command number and instance index: where a
// finding about the parameter takes the user. The exit delay stands on "Разделы" where partitions
// have their own, else below the loops; the third server group (`gs` 7..9) on "Ethernet".
PageId PageOfCommand(std::uint8_t cmd, int index, model::ModelNumber model);

}  // namespace zorvel::rules
