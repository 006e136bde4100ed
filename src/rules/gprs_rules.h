#pragma once

#include "rules/rule.h"

namespace zorvel::rules {

// The servers of SIM card 2 are those of SIM card 1: addresses and ports alike.
bool GPRS_ServersEqual(const model::T_ComDevice_Config& config);

// The stored GPRS mode (`sm`.1) the page shows as on; 0 is off, other modes are kept as read.
inline constexpr int kGprsOn = 1;

// The rules of the page "GPRS", checked only while GPRS is on: the addresses of the six
// servers, then their ports.
RuleTable GprsRules();

// A server name typed as an IP address (DnsNameAsAddressFault) on this page.
Fault GprsDnsNameAsAddressFault(const std::string& dnsEdit);

}  // namespace zorvel::rules
