/*
 * Checks the local network page. The device address, mask and gateway are checked only on
 * Ethernet, and the Wi-Fi network name only on Wi-Fi. The three server addresses, the DNS server
 * and the server ports are checked in every mode, including off. Addresses go through
 * Check_IP_Serv and ServerAddressFault by address number, while ports read `gs` from index 7 on
 * and offer the schema default. LanCaption picks the tab title by whether the model's schema has
 * `mb`.
 */
#include "rules/lan_rules.h"

#include <array>

#include "model/commands.h"
#include "model/parameter_schema.h"
#include "rules/range_rule.h"
#include "rules/server_rules.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using model::T_ComDevice_Config;

constexpr const char* kDnsError = "Недопустимое DNS-имя сервера приема сообщений.";

// The numbers of the addresses in the address checks.
constexpr int kDeviceAddress = 1;
constexpr int kNetworkMask = 2;
constexpr int kGateway = 3;
constexpr int kFirstServerAddress = 4;
constexpr int kDnsServer = 7;
// `gs`[6 + k] holds server k.
constexpr int kServerBefore = 6;

// Indexed by server number minus one, in both the address and the port rules.
constexpr std::array<ServerControls, 3> kServers{{
    {"E_LAN_IP_Server1", "E_LAN_DNS_Server1", "E_LAN_Port1"},
    {"E_LAN_IP_Server2", "E_LAN_DNS_Server2", "E_LAN_Port2"},
    {"E_LAN_IP_Server3", "E_LAN_DNS_Server3", "E_LAN_Port3"},
}};

constexpr const char* kAddressRange = "Элементы IP-адреса должны находится в диапазоне 0..255";

int LanMode(const T_ComDevice_Config& config) {
    return config.ParamNum(cmd::ie, 0, 1);
}

std::optional<Fault> DeviceAddress(const T_ComDevice_Config& config) {
    // Any mode but Ethernet skips the device's address, and the mask and gateway checks below do
    // the same.
    if (LanMode(config) != kLanEthernet || Check_IP_Serv(config, kDeviceAddress, true)) {
        return std::nullopt;
    }
    return FixOnlyFault("Недопустимый IP-адрес устройства.", kAddressRange, "E_LAN_IP");
}

std::optional<Fault> NetworkMask(const T_ComDevice_Config& config) {
    if (LanMode(config) != kLanEthernet || Check_IP_Serv(config, kNetworkMask, true)) {
        return std::nullopt;
    }
    return FixOnlyFault("Недопустимая маска устройства.",
                        "Элементы маски должны находится в диапазоне 0..255", "E_LAN_Mask");
}

std::optional<Fault> Gateway(const T_ComDevice_Config& config) {
    if (LanMode(config) != kLanEthernet || Check_IP_Serv(config, kGateway, true)) {
        return std::nullopt;
    }
    return FixOnlyFault("Недопустимый IP-адрес шлюза.", kAddressRange, "E_LAN_GateWay");
}

std::optional<Fault> WiFiName(const T_ComDevice_Config& config) {
    // Only an empty name while on Wi-Fi is a fault, and in other modes the name is ignored.
    if (LanMode(config) != kLanWiFi || !config.ParamText(cmd::ws, 0, 1).empty()) {
        return std::nullopt;
    }
    return FixOnlyFault("Необходимо указать имя используемой WiFi-сети.",
                        "Укажите имя используемой WiFi-сети.", "E_LAN_WiFi_Name");
}

template <int K>
std::optional<Fault> ServerAddress(const T_ComDevice_Config& config) {
    // Server K is address number K + 3, so server 1 is 4 and server 3 is 6.
    return ServerAddressFault(config, kFirstServerAddress + K - 1, kDnsError, kServers[K - 1]);
}

std::optional<Fault> DnsServer(const T_ComDevice_Config& config) {
    // There is no mode test, so the DNS server is checked even with the network off.
    if (Check_IP_Serv(config, kDnsServer, true)) {
        return std::nullopt;
    }
    return FixOnlyFault("Недопустимый адрес DNS-сервера.", kAddressRange, "E_LAN_DNS");
}

template <int K>
std::optional<Fault> ServerPort(const T_ComDevice_Config& config) {
    // Server K is `gs` index 6 + K, so server 1 is 7 and server 3 is 9. The default target uses
    // the same index.
    const int index = kServerBefore + K;
    if (Check_IP_Port(config, index)) {
        return std::nullopt;
    }
    return FixOrDefaultFault("Недопустимый номер порта сервера для приема сообщений.",
                             "Порт не может принимать нулевое значение и быть больше 65535",
                             {cmd::gs, index, 2}, kServers[K - 1].portEdit);
}

constexpr Rule kLanRules[] = {
    OneFault<DeviceAddress>,    OneFault<NetworkMask>,      OneFault<Gateway>,
    OneFault<WiFiName>,         OneFault<ServerAddress<1>>, OneFault<ServerAddress<2>>,
    OneFault<ServerAddress<3>>, OneFault<DnsServer>,        OneFault<ServerPort<1>>,
    OneFault<ServerPort<2>>,    OneFault<ServerPort<3>>,
};

}  // namespace

std::string_view LanCaption(model::ModelNumber model) {
    // A non-negative FindParam result means the model's schema has `mb`.
    return model::FindParam(cmd::mb, model) >= 0 ? "LAN" : "Ethernet";
}

RuleTable LanRules() {
    return kLanRules;
}

Fault LanDnsNameAsAddressFault(const std::string& dnsEdit) {
    // Reuses this page's DNS error text, which the server address rules also use.
    return DnsNameAsAddressFault(kDnsError, dnsEdit);
}

}  // namespace zorvel::rules
