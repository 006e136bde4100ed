/*
 * Checks the GPRS page's six servers, three per SIM card, but only while the stored GPRS mode
 * equals kGprsOn. The address rules and port rules share the kServers control names, indexed by
 * server number minus one. Addresses go to ServerAddressFault by address number, and ports go to
 * Check_IP_Port by server number. When SIM 2's servers equal SIM 1's, a port fault also carries
 * the twin server's port as a mirror, so resetting one resets both.
 */
#include "rules/gprs_rules.h"

#include <array>
#include <string>

#include "model/commands.h"
#include "rules/range_rule.h"
#include "rules/server_rules.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using model::T_ComDevice_Config;

constexpr int kServersPerSim = 3;
constexpr const char* kDnsError = "Недопустимое DNS-имя сервера для приема сообщений.";
// The number of server n's address in the address checks (`gs`[n]).
constexpr int kFirstServerAddress = 8;

constexpr std::array<ServerControls, 2 * kServersPerSim> kServers{{
    {"E_GPRS_IP_Server1", "E_GPRS_DNS_Server1", "E_GPRS_Port1"},
    {"E_GPRS_IP_Server2", "E_GPRS_DNS_Server2", "E_GPRS_Port2"},
    {"E_GPRS_IP_Server3", "E_GPRS_DNS_Server3", "E_GPRS_Port3"},
    {"E_GPRS_IP_Server4", "E_GPRS_DNS_Server4", "E_GPRS_Port4"},
    {"E_GPRS_IP_Server5", "E_GPRS_DNS_Server5", "E_GPRS_Port5"},
    {"E_GPRS_IP_Server6", "E_GPRS_DNS_Server6", "E_GPRS_Port6"},
}};

// Only the mode the page shows as on is checked: any other stored mode shows as off.
bool GprsInUse(const T_ComDevice_Config& config) {
    return config.ParamNum(cmd::sm, 0, 1) == kGprsOn;
}

template <int N>
std::optional<Fault> ServerAddress(const T_ComDevice_Config& config) {
    if (!GprsInUse(config)) {
        return std::nullopt;
    }
    // Server N is address number N + 7, so server 1 is 8 and server 6 is 13.
    return ServerAddressFault(config, kFirstServerAddress + N - 1, kDnsError, kServers[N - 1]);
}

// The default port goes to server N, and to its copy when SIM card 2 mirrors SIM card 1.
template <int N>
std::optional<Fault> ServerPort(const T_ComDevice_Config& config) {
    if (!GprsInUse(config) || Check_IP_Port(config, N)) {
        return std::nullopt;
    }
    const SchemaRange range = RangeOf(cmd::gs, 2);
    Fault fault =
        FixOrDefaultFault("Недопустимый номер порта сервера для приема сообщений.",
                          "Порт может быть задан в диапазоне " + std::to_string(range.min) + ".." +
                              std::to_string(range.max),
                          {cmd::gs, N, 2}, kServers[N - 1].portEdit);
    // Whether to mirror is decided when the fault is built, on the configuration as it stands
    // then.
    if (GPRS_ServersEqual(config)) {
        // Pairs a slot of one SIM with the same slot of the other. E.g. server 2 gets twin 5, and
        // server 5 gets twin 2, so the default reaches both copies.
        const int twin = N > kServersPerSim ? N - kServersPerSim : N + kServersPerSim;
        fault.mirrorTarget = ParamRef{cmd::gs, twin, 2};
    }
    return fault;
}

constexpr Rule kGprsRules[] = {
    OneFault<ServerAddress<1>>, OneFault<ServerAddress<2>>, OneFault<ServerAddress<3>>,
    OneFault<ServerAddress<4>>, OneFault<ServerAddress<5>>, OneFault<ServerAddress<6>>,
    OneFault<ServerPort<1>>,    OneFault<ServerPort<2>>,    OneFault<ServerPort<3>>,
    OneFault<ServerPort<4>>,    OneFault<ServerPort<5>>,    OneFault<ServerPort<6>>,
};

}  // namespace

bool GPRS_ServersEqual(const T_ComDevice_Config& config) {
    // Compares slot k of SIM 1 with slot k of SIM 2 for k from 1 to 3, address and port alike. The
    // first difference gives false.
    for (int k = 1; k <= kServersPerSim; ++k) {
        if (config.GprsServer(1, k) != config.GprsServer(2, k) ||
            config.GprsPort(1, k) != config.GprsPort(2, k)) {
            return false;
        }
    }
    return true;
}

RuleTable GprsRules() {
    return kGprsRules;
}

Fault GprsDnsNameAsAddressFault(const std::string& dnsEdit) {
    // Reuses this page's DNS error text, which the address rules also use.
    return DnsNameAsAddressFault(kDnsError, dnsEdit);
}

}  // namespace zorvel::rules
