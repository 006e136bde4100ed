#pragma once

#include "rules/rule.h"

namespace zorvel::rules {

// Relay type codes that the relay rules and the page treat apart: code 0 has no working time and
// no partitions, the lock has no working time and one partition.
inline constexpr int kRelayUnusedCode = 0;
inline constexpr int kRelayLockCode = 10;

// Whether a relay of the type code has a working time.
inline bool RelayHasWorkingTime(int code) {
    return code != kRelayUnusedCode && code != kRelayLockCode;
}

// The rules of the page "Реле": the working time of every relay that has one.
RuleTable ReleRules();

}  // namespace zorvel::rules
