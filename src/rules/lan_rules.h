#pragma once

#include <string_view>

#include "rules/rule.h"

namespace zorvel::rules {

// `ie`.1: the local network off, on Ethernet or on Wi-Fi.
inline constexpr int kLanOff = 0;
inline constexpr int kLanEthernet = 1;
inline constexpr int kLanWiFi = 2;

// The caption of the local network's tab: "LAN" on models with Wi-Fi (`mb`), else "Ethernet".
std::string_view LanCaption(model::ModelNumber model);

// The rules of the page "Ethernet": the device's addresses on Ethernet, the Wi-Fi network name on
// Wi-Fi, and in every mode the servers' addresses, the DNS server and the servers' ports.
RuleTable LanRules();

// A server name typed as an IP address (DnsNameAsAddressFault) on this page.
Fault LanDnsNameAsAddressFault(const std::string& dnsEdit);

}  // namespace zorvel::rules
