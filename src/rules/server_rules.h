#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/fault.h"

// The checks of the console servers' addresses and ports that the GPRS and Ethernet pages share.
namespace zorvel::rules {

// The checked addresses by their number in the checks: 1 `ip`[1], 2 `ip`[3], 3 `ip`[2],
// 4..6 `gs`[7..9], 7 `ip`[4], 8..10 `gs`[1..3], 11..13 `gs`[4..6].
std::string CheckedAddress(const model::T_ComDevice_Config& config, int index);

// Check_IP_Serv: an IP address passes when each group lies within 0..255; a DNS name fails when
// it is made of digits only.
bool Check_IP_Serv(const model::T_ComDevice_Config& config, int index, bool isIP);

// Check_IP_Port of the server stored in `gs`[gsIndex]: while the server is in use (an address
// other than 000.000.000.000, which an empty address shows as, or a name) its port lies within
// the schema range.
bool Check_IP_Port(const model::T_ComDevice_Config& config, int gsIndex);

// Whether a name typed into a DNS edit is stored as an IP address would be (four numbers joined
// by "."), so that it reads back as an address.
bool DnsNameReadsAsAddress(std::string_view typedName);

// The fault of such a name: only the page, which sees which form the user chose, can find it.
Fault DnsNameAsAddressFault(const char* dnsError, const std::string& dnsEdit);

// The controls a server's faults send the user to.
struct ServerControls {
    const char* ipEdit;
    const char* dnsEdit;
    const char* portEdit;
};

// The fault of the address with that number, which stands for a server: the IP address message
// or dnsError, by the form of the address.
std::optional<Fault> ServerAddressFault(const model::T_ComDevice_Config& config, int index,
                                        const char* dnsError, const ServerControls& controls);

}  // namespace zorvel::rules
