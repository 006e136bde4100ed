#pragma once

#include <span>
#include <string_view>

#include "rules/rule.h"

namespace zorvel::rules {

// One page of the overall check: its tab caption, whether the check runs it for the
// configuration's model, and its rules.
struct PageRules {
    std::string_view caption;  // UTF-8
    bool (*runs)(const model::T_ComDevice_Config& config);
    RuleTable rules;
};

// The page checks in the order of the overall check, which ends with "Общие". Pages whose rules
// are still empty pass.
std::span<const PageRules> CheckAllOrder();

}  // namespace zorvel::rules
