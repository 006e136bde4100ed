/*
 * Checks server addresses and ports. A fixed table maps check positions 1..13 to the stored `ip`
 * or `gs` instance, in check order rather than stored order. Check_IP_Serv and Check_IP_Port
 * return true when the value passes. ServerAddressFault turns a failing address into a fault aimed
 * at the IP edit or the DNS edit, depending on whether the stored text reads as an IP.
 */
#include "rules/server_rules.h"

#include "files/server_address.h"
#include "files/text_routines.h"
#include "model/commands.h"
#include "rules/range_rule.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using model::T_ComDevice_Config;

struct Stored {
    std::uint8_t cmd;
    int index;
};

// Position i reads element i - 1, so position 4 is `gs` 7 and position 7 is `ip` 4.
constexpr Stored kCheckedAddresses[] = {
    {cmd::ip, 1}, {cmd::ip, 3}, {cmd::ip, 2}, {cmd::gs, 7}, {cmd::gs, 8},
    {cmd::gs, 9}, {cmd::ip, 4}, {cmd::gs, 1}, {cmd::gs, 2}, {cmd::gs, 3},
    {cmd::gs, 4}, {cmd::gs, 5}, {cmd::gs, 6},
};
constexpr int kCheckedAddressCount = sizeof(kCheckedAddresses) / sizeof(kCheckedAddresses[0]);

}  // namespace

std::string CheckedAddress(const T_ComDevice_Config& config, int index) {
    // A position outside the table reads as an empty address.
    if (index < 1 || index > kCheckedAddressCount) {
        return {};
    }
    const Stored& stored = kCheckedAddresses[index - 1];
    return config.ParamText(stored.cmd, stored.index, 1);
}

bool Check_IP_Serv(const T_ComDevice_Config& config, int index, bool isIP) {
    const std::string address = CheckedAddress(config, index);
    // Digits and "," only: what an address edit stores.
    const bool ipForm = !address.empty() && files::IsNumberList(address);
    if (isIP) {
        // An IP not in digit-and-comma form passes here; one in that form passes only when every
        // element is in range.
        return !ipForm || files::IpInRange(address);
    }
    // A DNS name fails only when it is non-empty and made of digits and commas alone.
    return !ipForm;
}

bool Check_IP_Port(const T_ComDevice_Config& config, int gsIndex) {
    const std::string address = config.ParamText(cmd::gs, gsIndex, 1);
    // An empty address shows as 000.000.000.000, a server left unused like that one.
    const bool inUse = !files::IsServerIp(address) || !files::IpIsZero(address);
    // The port of an unused server is not checked.
    return !inUse || RangeOf(cmd::gs, 2).Holds(config.ParamNum(cmd::gs, gsIndex, 2));
}

bool DnsNameReadsAsAddress(std::string_view typedName) {
    const std::string stored = files::DnsStored(typedName);
    // A typed name passes as DNS unless its stored form reads as an IP.
    return !stored.empty() && files::IsServerIp(stored);
}

Fault DnsNameAsAddressFault(const char* dnsError, const std::string& dnsEdit) {
    return FixOnlyFault(dnsError, "Четыре числа, разделенные точками, задаются как IP-адрес",
                        dnsEdit.c_str());
}

std::optional<Fault> ServerAddressFault(const T_ComDevice_Config& config, int index,
                                        const char* dnsError, const ServerControls& controls) {
    const std::string address = CheckedAddress(config, index);
    const bool isIP = files::IsServerIp(address);
    if (Check_IP_Serv(config, index, isIP)) {
        return std::nullopt;
    }
    if (isIP) {
        return FixOnlyFault("Недопустимый IP-адрес сервера для приема сообщений.",
                            "Элементы IP-адреса должны находится в диапазоне 0..255",
                            controls.ipEdit);
    }
    return FixOnlyFault(dnsError, "DNS-имя сервера не может состоять из одних цифр",
                        controls.dnsEdit);
}

}  // namespace zorvel::rules
