#pragma once

#include "rules/rule.h"

namespace zorvel::rules {

// The rules of the page "IP/UDP": the periods of the two kinds of test message, the wait for an
// answer and the number of unanswered messages, each within its schema range.
RuleTable Pk4Rules();

}  // namespace zorvel::rules
