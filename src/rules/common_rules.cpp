/*
 * Checks the general page's settings: the balance polling period, balance command and low balance
 * threshold of SIM cards 1 and 2, then the password, then the file encryption key. Each check
 * returns no fault when its value passes. Otherwise it returns one fault from FixOnlyFault or
 * FixOrDefaultFault naming the control to focus. Templates on the SIM number pick each SIM's
 * control names. CommonRules hands out the static table of all nine checks, each wrapped by
 * OneFault.
 */
#include "rules/common_rules.h"

#include <string>

#include "model/builtin_secrets.h"
#include "model/commands.h"
#include "rules/range_rule.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using model::T_ComDevice_Config;
using std::to_string;

std::optional<Fault> BalancePeriod(const T_ComDevice_Config& config, int sim, const char* focus) {
    // The range comes from the schema for value 1 of `cb`. When it does not hold this SIM's stored
    // value, the fault's default target is that same value, so the dialog can reset it.
    const SchemaRange range = RangeOf(cmd::cb, 1);
    if (range.Holds(config.ParamNum(cmd::cb, sim, 1))) {
        return std::nullopt;
    }
    // The lower bound shown is one above the minimum: 0 switches the polling off.
    return FixOrDefaultFault("Недопустимая величина периода проверки баланса",
                             "Период проверки баланса должен находится в диапазоне " +
                                 to_string(range.min + 1) + ".." + to_string(range.max) +
                                 " часов, 0 - баланс не проверяется",
                             {cmd::cb, sim, 1}, focus);
}

std::optional<Fault> BalanceCommand(const T_ComDevice_Config& config, int sim, const char* focus) {
    // Only a positive period with an empty command text is reported. E.g. period 24 with empty
    // text gives the fault, while period 0 with empty text passes because polling is off.
    if (config.ParamNum(cmd::cb, sim, 1) < 1 || !config.ParamText(cmd::cb, sim, 2).empty()) {
        return std::nullopt;
    }
    // Offers only the fix answer, so the fault carries no default target.
    return FixOnlyFault("Не заданы команды для выполнения контроля баланса",
                        "При установленном ненулевом периоде контроля баланса должна быть задана "
                        "команды, соответсвтующая GSM-оператору, предоставившему SIM-карту",
                        focus);
}

std::optional<Fault> BalanceThreshold(const T_ComDevice_Config& config, int sim,
                                      const char* focus) {
    // Unlike the period, the threshold's message shows the schema range as it is, starting at
    // range.min.
    const SchemaRange range = RangeOf(cmd::ct, 1);
    if (range.Holds(config.ParamNum(cmd::ct, sim, 1))) {
        return std::nullopt;
    }
    return FixOrDefaultFault("Недопустимая величина порога оповещения о недостаточном балансе",
                             "Значение порога оповещения должно находится в диапазоне " +
                                 to_string(range.min) + ".." + to_string(range.max) +
                                 " единиц тарификации",
                             {cmd::ct, sim, 1}, focus);
}

// SIM-card models call the password the remote-control password, the others the administrator
// password.
bool RemoteControlPassword(const T_ComDevice_Config& config) {
    // The password's name depends on whether the configuration has the `cm` command, not on its
    // value.
    return config.HasParam(cmd::cm);
}

// Both password rules send the user to this same edit.
constexpr const char* kPasswordFocus = "E_Common_Password";

std::optional<Fault> PasswordLength(const T_ComDevice_Config& config) {
    const std::string password = config.ParamText(cmd::password, 0, 1);
    // An empty password passes here and is left to PasswordSet, and so does any password of 5 or
    // more characters. E.g. "123" fails, while "" and "12345" pass.
    if (password.empty() || password.size() >= 5) {
        return std::nullopt;
    }
    const bool remote = RemoteControlPassword(config);
    return FixOnlyFault(remote ? "Пароль удаленного управления должен иметь длину 5 символов"
                               : "Пароль администратора должен иметь длину 5 символов",
                        remote ? "Введите 5 символов пароля управления"
                               : "Введите 5 символов пароля администратора",
                        kPasswordFocus);
}

std::optional<Fault> PasswordSet(const T_ComDevice_Config& config) {
    const std::string password = config.ParamText(cmd::password, 0, 1);
    // A non-empty password passes unless it equals the factory password from the built-in secrets.
    // Both empty and factory values give this fault.
    if (!password.empty() && password != model::Secrets().factoryPassword) {
        return std::nullopt;
    }
    const std::string whose =
        RemoteControlPassword(config) ? "удаленного управления" : "администратора";
    return FixOnlyFault(
        "Не установлен пароль " + whose + " или\rпароль имеет значение \"по умолчанию\"",
        "Введите 5 символов пароля " + whose, kPasswordFocus);
}

std::optional<Fault> FileKeySet(const T_ComDevice_Config& config) {
    // Only the text of `ks` index 1, value 1 is looked at, and any non-empty text passes.
    if (!config.ParamText(cmd::ks, 1, 1).empty()) {
        return std::nullopt;
    }
    return FixOnlyFault("Не задан ключ шифрования файла конфигурации",
                        "Для защиты информации в приборе следует задать ключ шифрования",
                        "E_Common_KEY");
}

// Sim is meant to be 1 or 2, and any Sim other than 1 gets the SIM 2 control names.
template <int Sim>
std::optional<Fault> BalancePeriodOf(const T_ComDevice_Config& c) {
    return BalancePeriod(c, Sim, Sim == 1 ? "E_Common_BalanceDelay1" : "E_Common_BalanceDelay2");
}
template <int Sim>
std::optional<Fault> BalanceCommandOf(const T_ComDevice_Config& c) {
    return BalanceCommand(c, Sim, Sim == 1 ? "E_Common_BalancePhone1" : "E_Common_BalancePhone2");
}
template <int Sim>
std::optional<Fault> BalanceThresholdOf(const T_ComDevice_Config& c) {
    return BalanceThreshold(c, Sim, Sim == 1 ? "E_Common_BalanceVal1" : "E_Common_BalanceVal2");
}

// The order is balance period, command and threshold, each for SIM 1 then SIM 2, then the password
// length, the password being set and the file key.
constexpr Rule kCommonRules[] = {
    OneFault<BalancePeriodOf<1>>,  OneFault<BalancePeriodOf<2>>,    OneFault<BalanceCommandOf<1>>,
    OneFault<BalanceCommandOf<2>>, OneFault<BalanceThresholdOf<1>>, OneFault<BalanceThresholdOf<2>>,
    OneFault<PasswordLength>,      OneFault<PasswordSet>,           OneFault<FileKeySet>,
};

}  // namespace

RuleTable CommonRules() {
    // Hands out the file's static table, which lives for the whole program.
    return kCommonRules;
}

}  // namespace zorvel::rules
