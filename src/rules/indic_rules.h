#pragma once

#include "rules/rule.h"

namespace zorvel::rules {

// The rules of the page "Индикация": the duty message period, the remote indicator and siren
// times and the SNMP service.
RuleTable IndicRules();

// The fault of the duty message period (the first rule): also what the page reports when its
// switch is on and the period is 0.
Fault DutyPeriodFault();

}  // namespace zorvel::rules
