/*
 * Checks four IP/UDP settings, values 1 and 2 of both `gd` and `gt`, against their schema ranges.
 * OutOfRange carries the shape they share: it reads the value at index 0, compares it with the
 * schema range, and builds a fault offering the default. The four checks run in table order, and
 * each yields at most one fault.
 */
#include "rules/pk4_rules.h"

#include <string>

#include "model/commands.h"
#include "rules/range_rule.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using model::T_ComDevice_Config;
using std::to_string;

// A fault offering the schema default when value p of the key lies outside its range; the
// recommendation is the prefix, the range and the suffix.
std::optional<Fault> OutOfRange(const T_ComDevice_Config& config, std::uint8_t key, int p,
                                const char* error, const char* prefix, const char* suffix,
                                const char* focus) {
    // The range comes from the current model's schema for the same key and value number.
    const SchemaRange range = RangeOf(key, p);
    if (range.Holds(config.ParamNum(key, 0, p))) {
        return std::nullopt;
    }
    // The recommendation reads prefix, min, "..", max, suffix, and the default resets value p at
    // index 0.
    return FixOrDefaultFault(error,
                             prefix + to_string(range.min) + ".." + to_string(range.max) + suffix,
                             {key, 0, p}, focus);
}

constexpr const char* kPeriodRange = "Период отправки сообщений может быть задан в диапазоне ";
constexpr const char* kSeconds = " секунд";

std::optional<Fault> Check_PK4_Duty1(const T_ComDevice_Config& config) {
    return OutOfRange(config, cmd::gd, 1,
                      "Недопустимая величина периода отправки сообщений дежурного режим первого "
                      "типа (без подтверждения пульта).",
                      kPeriodRange, kSeconds, "E_PK4_Duty1");
}

std::optional<Fault> Check_PK4_Duty2(const T_ComDevice_Config& config) {
    return OutOfRange(config, cmd::gd, 2,
                      "Недопустимая величина периода отправки сообщений дежурного режим второго "
                      "типа (с подтверждением от пульта).",
                      kPeriodRange, kSeconds, "E_PK4_Duty2");
}

std::optional<Fault> Check_PK4_WaitAns(const T_ComDevice_Config& config) {
    return OutOfRange(config, cmd::gt, 1,
                      "Недопустимая величина времени ожидания ответа на переданное сообщение.",
                      "Время ожидания может быть задано в диапазоне ", kSeconds, "E_PK4_Answer");
}

std::optional<Fault> Check_PK4_NoAnswer(const T_ComDevice_Config& config) {
    // A count of messages, so the suffix is empty.
    return OutOfRange(config, cmd::gt, 2,
                      "Недопустимая величина числа неответов на переданное сообщение, после "
                      "которого происходит снижение темпа повторов сообщения.",
                      "Допустимое число неответов может быть задано в диапазоне ", "",
                      "E_PK4_NoAnswer");
}

// The checks' order here is the order their faults appear in.
constexpr Rule kPk4Rules[] = {OneFault<Check_PK4_Duty1>, OneFault<Check_PK4_Duty2>,
                              OneFault<Check_PK4_WaitAns>, OneFault<Check_PK4_NoAnswer>};

}  // namespace

RuleTable Pk4Rules() {
    return kPk4Rules;
}

}  // namespace zorvel::rules
