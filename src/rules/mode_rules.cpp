/*
 * Checks the SIM-card settings of the mode page with two rules, each finding at most one fault
 * that offers the schema default.
 */
#include "rules/mode_rules.h"

#include <string>

#include "model/commands.h"
#include "rules/range_rule.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using model::T_ComDevice_Config;
using std::to_string;

std::optional<Fault> SwitchAttempts(const T_ComDevice_Config& config) {
    const SchemaRange range = RangeOf(cmd::ca, 1);
    // Value 1 of `ca` at index 0 is compared with the schema range of that same value.
    if (range.Holds(config.ParamNum(cmd::ca, 0, 1))) {
        return std::nullopt;
    }
    return FixOrDefaultFault(
        "Недопустимое число неудачных попыток связи перед переключением на другую SIM-карту",
        "Число попыток переключения должно находится в диапазоне " + to_string(range.min) + ".." +
            to_string(range.max),
        {cmd::ca, 0, 1}, "E_Mode_SIM_CountConect");
}

std::optional<Fault> ReturnDelay(const T_ComDevice_Config& config) {
    const SchemaRange range = RangeOf(cmd::cm, 2);
    // The return delay is checked only in the reserved SIM mode; in any other mode `cm`.2 passes
    // whatever it holds.
    if (config.ParamNum(cmd::cm, 0, 1) != kReservedSimMode ||
        range.Holds(config.ParamNum(cmd::cm, 0, 2))) {
        return std::nullopt;
    }
    return FixOrDefaultFault(
        "Недопустимая величина задержки перед переключением на основную SIM-карту.",
        "Величина задержки должна находится в диапазоне " + to_string(range.min) + ".." +
            to_string(range.max) + " минут",
        {cmd::cm, 0, 2}, "E_Mode_SIMDelay");
}

// The attempts rule runs before the delay rule, so their faults come in that order.
constexpr Rule kModeRules[] = {OneFault<SwitchAttempts>, OneFault<ReturnDelay>};

}  // namespace

RuleTable ModeRules() {
    return kModeRules;
}

}  // namespace zorvel::rules
