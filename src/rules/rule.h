#pragma once

#include <optional>
#include <span>

#include "model/com_device_config.h"
#include "rules/fault.h"

namespace zorvel::rules {

// A validation rule: nothing when the configuration passes, else the fault to report. Rules read
// the configuration of the current model.
using Rule = std::optional<Fault> (*)(const model::T_ComDevice_Config& config);

// A page's rules in the order its check runs them.
using RuleTable = std::span<const Rule>;

}  // namespace zorvel::rules
