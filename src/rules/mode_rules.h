#pragma once

#include "rules/rule.h"

namespace zorvel::rules {

// `cm`.1 of the reserved SIM mode, the only mode that returns to the main card after a delay.
inline constexpr int kReservedSimMode = 2;

// The rules of the page "Режимы": the SIM-card switching attempts and return delay.
RuleTable ModeRules();

}  // namespace zorvel::rules
