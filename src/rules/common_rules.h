#pragma once

#include "rules/rule.h"

namespace zorvel::rules {

// The rules of the page "Общие": balance control of both SIM cards, the password, the file key.
RuleTable CommonRules();

}  // namespace zorvel::rules
