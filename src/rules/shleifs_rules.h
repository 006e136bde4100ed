#pragma once

#include "rules/rule.h"

namespace zorvel::rules {

// The grid and controls the loops faults send the user to.
inline constexpr const char* kLoopsGrid = "SG_Shleifs";

// The rules of the page "Шлейфы": loop by loop the entry delay, the partition control loops and
// the radio sensor's type; then the exit delay and the radio channel supervision time.
RuleTable ShleifsRules();

}  // namespace zorvel::rules
