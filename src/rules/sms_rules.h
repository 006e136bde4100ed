#pragma once

#include "rules/rule.h"

namespace zorvel::rules {

// The stored sending mode (`sn`[s].1) that recipient s has: with event sets, the mode that its
// event groups stand for, as the page stores it when unloading; otherwise `sn`[s].1 itself.
int SmsSendingMode(const model::T_ComDevice_Config& config, int s);

// The rules of the page "SMS": every recipient in use has a phone number.
RuleTable SmsRules();

// The rules of the page "SMS-К": every recipient with keys has a phone number.
RuleTable SmskRules();

}  // namespace zorvel::rules
