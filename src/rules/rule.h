#pragma once

#include <optional>
#include <span>
#include <vector>

#include "model/com_device_config.h"
#include "rules/fault.h"

namespace zorvel::rules {

// A validation rule: every fault it finds, in the order the check meets them (a rule over loops,
// relays or keys walks them in order), or nothing when the configuration passes. Rules read the
// configuration of the current model.
using Faults = std::vector<Fault>;
using Rule = Faults (*)(const model::T_ComDevice_Config& config);

// A rule that can find at most one fault, written as returning an optional fault.
template <std::optional<Fault> (*Check)(const model::T_ComDevice_Config&)>
Faults OneFault(const model::T_ComDevice_Config& config) {
    if (auto fault = Check(config)) {
        return {std::move(*fault)};
    }
    return {};
}

// A page's rules in the order its check runs them.
using RuleTable = std::span<const Rule>;

}  // namespace zorvel::rules
