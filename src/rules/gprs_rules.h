#pragma once

#include "rules/rule.h"

namespace zorvel::rules {

// The servers of SIM card 2 are those of SIM card 1: addresses and ports alike.
bool GPRS_ServersEqual(const model::T_ComDevice_Config& config);

// The rules of the page "GPRS", checked only while GPRS is in use: the addresses of the six
// servers, then their ports.
RuleTable GprsRules();

}  // namespace zorvel::rules
