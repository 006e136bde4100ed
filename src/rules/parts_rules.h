#pragma once

#include "rules/rule.h"

namespace zorvel::rules {

// The grid the partition faults send the user to.
inline constexpr const char* kPartsGrid = "SG_Parts";

// The rules of the page "Разделы": the exit delay of every partition.
RuleTable PartsRules();

}  // namespace zorvel::rules
