/*
 * Checks the indication page: the duty message period, the remote indicator time, the siren time,
 * and the SNMP trap period, trap server address and port, and agent port. Each check passes when
 * the configuration lacks its command, as HasParam reports. Otherwise it compares the stored value
 * with the schema range from RangeOf. All range faults offer the default, while the trap address
 * fault offers only the fix answer. DutyPeriodFault is also exported, so the page can report the
 * very same fault.
 */
#include "rules/indic_rules.h"

#include <cctype>
#include <string>

#include "model/commands.h"
#include "rules/range_rule.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using model::T_ComDevice_Config;
using std::to_string;

// 0 switches the duty message off; any other value must be a period in hours.
std::optional<Fault> DutyPeriod(const T_ComDevice_Config& config) {
    const int period = config.ParamNum(cmd::om, 0, 1);
    const SchemaRange range = RangeOf(cmd::om, 1);
    // A period below 1 means off and passes, and any other period must lie in range.min +
    // 1..range.max. E.g. with a schema range of 0..N, 0 passes as off and N + 1 fails.
    if (!config.HasParam(cmd::om) || period < 1 ||
        (period >= range.min + 1 && period <= range.max)) {
        return std::nullopt;
    }
    // Built by DutyPeriodFault, so the page's own check reports identical texts, target and focus.
    return DutyPeriodFault();
}

std::optional<Fault> IndicatorTime(const T_ComDevice_Config& config) {
    const SchemaRange range = RangeOf(cmd::el, 1);
    // A missing `el` passes before its value is range-checked. The siren, trap and port rules
    // below follow the same pattern.
    if (!config.HasParam(cmd::el) || range.Holds(config.ParamNum(cmd::el, 0, 1))) {
        return std::nullopt;
    }
    // The message shows the schema range as it is, starting at range.min.
    return FixOrDefaultFault("Недопустимая величина времени работы выносного индикатора",
                             "Время работы выносного индикатора должно находится в диапазоне " +
                                 to_string(range.min) + ".." + to_string(range.max) + "сек.",
                             {cmd::el, 0, 1}, "E_Indic_ExtIndic");
}

std::optional<Fault> SirenTime(const T_ComDevice_Config& config) {
    const SchemaRange range = RangeOf(cmd::st, 1);
    if (!config.HasParam(cmd::st) || range.Holds(config.ParamNum(cmd::st, 0, 1))) {
        return std::nullopt;
    }
    return FixOrDefaultFault("Недопустимая величина времени работы сирены",
                             "Время работы сирены должно находится в диапазоне " +
                                 to_string(range.min) + ".." + to_string(range.max) + "сек.",
                             {cmd::st, 0, 1}, "E_Indic_Sirena");
}

std::optional<Fault> TrapPeriod(const T_ComDevice_Config& config) {
    const SchemaRange range = RangeOf(cmd::sd, 1);
    if (!config.HasParam(cmd::sd) || range.Holds(config.ParamNum(cmd::sd, 0, 1))) {
        return std::nullopt;
    }
    return FixOrDefaultFault("Недопустимая величина периода формирования TRAP-сообщекний",
                             "Период формирования TRAP-сообщекний должно находится в диапазоне " +
                                 to_string(range.min + 1) + ".." + to_string(range.max) + "мин.",
                             {cmd::sd, 0, 1}, "E_SNMP_trap_loop");
}

// The stored address is four groups of three digits joined by ","; the number of a group that is
// not all digits does not count.
bool AddressElementTooLarge(const std::string& address) {
    // Steps four characters at a time: three digits and the ',' that follows. E.g.
    // "192,168,001,300" gives the groups 192, 168, 001 and 300, and 300 is at least 256, so the
    // result is true.
    for (std::size_t start = 0; start < address.size(); start += 4) {
        const std::string group = address.substr(start, 3);
        bool digits = true;
        for (const char c : group) {
            digits = digits && std::isdigit(static_cast<unsigned char>(c)) != 0;
        }
        // std::stoi runs only on all-digit groups. A shorter last group still counts when it is
        // all digits.
        if (digits && std::stoi(group) >= 256) {
            return true;
        }
    }
    return false;
}

std::optional<Fault> TrapAddress(const T_ComDevice_Config& config) {
    const std::string address = config.ParamText(cmd::sa, 0, 1);
    // Passes when `sa` is absent, the address is empty, it holds anything besides digits and ',',
    // or every group is below 256. Only an all-digit address with a group of 256 or more gives the
    // fault.
    if (!config.HasParam(cmd::sa) || address.empty() ||
        address.find_first_not_of("0123456789,") != std::string::npos ||
        !AddressElementTooLarge(address)) {
        return std::nullopt;
    }
    return FixOnlyFault("Недопустимый IP-адрес сервера для приема TRAP-сообщений.",
                        "Элементы IP-адреса должны находится в диапазоне 0..255",
                        "E_SNMP_addr_mng");
}

std::optional<Fault> ManagerPort(const T_ComDevice_Config& config) {
    // The manager port is value 2 of `sa`, the same command whose value 1 holds the trap address.
    const SchemaRange range = RangeOf(cmd::sa, 2);
    if (!config.HasParam(cmd::sa) || range.Holds(config.ParamNum(cmd::sa, 0, 2))) {
        return std::nullopt;
    }
    return FixOrDefaultFault("Недопустимый номер порта сервера для приема TRAP-сообщений.",
                             "Порт может быть задан в диапазоне " + to_string(range.min + 1) +
                                 ".." + to_string(range.max),
                             {cmd::sa, 0, 2}, "E_SNMP_port_mng");
}

std::optional<Fault> AgentPort(const T_ComDevice_Config& config) {
    // The agent port has its own command, `sp` value 1.
    const SchemaRange range = RangeOf(cmd::sp, 1);
    if (!config.HasParam(cmd::sp) || range.Holds(config.ParamNum(cmd::sp, 0, 1))) {
        return std::nullopt;
    }
    return FixOrDefaultFault("Недопустимый номер порта для приема SNMP-запросов.",
                             "Порт может быть задан в диапазоне " + to_string(range.min + 1) +
                                 ".." + to_string(range.max),
                             {cmd::sp, 0, 1}, "E_SNMP_port_agent");
}

constexpr Rule kIndicRules[] = {
    OneFault<DutyPeriod>,  OneFault<IndicatorTime>, OneFault<SirenTime>, OneFault<TrapPeriod>,
    OneFault<TrapAddress>, OneFault<ManagerPort>,   OneFault<AgentPort>,
};

}  // namespace

RuleTable IndicRules() {
    return kIndicRules;
}

Fault DutyPeriodFault() {
    // The range is read from the schema again, so the message matches what DutyPeriod checks.
    const SchemaRange range = RangeOf(cmd::om, 1);
    return FixOrDefaultFault(
        "Недопустимая величина периода формирования сообщений \"Дежурный режим\"",
        "Период формирования сообщений должен находится в диапазоне " + to_string(range.min + 1) +
            ".." + to_string(range.max) + " часов",
        {cmd::om, 0, 1}, "E_Indic_DutyDelay");
}

}  // namespace zorvel::rules
