/*
 * Typed accessors for expander i, built on the generic ParamNum and SetParamNum. The two values of
 * rl hold the type and the partition, and the two values of ra hold the loop count and the first
 * loop. The Text variants turn a 0 into a fixed CP1251 fallback text. The counting helpers treat
 * an expander as used when its type is above 0.
 */
#include "model/com_device_config.h"
#include "model/commands.h"
#include "model/model_counts.h"
#include "model/options/option_tables.h"
#include "text/cp1251.h"

namespace zorvel::model {
namespace {

// The number, or the fallback text when it is 0 (or missing).
std::string NumberOr(int value, const std::string& fallback) {
    // Example: 5 gives "5", and 0 gives the fallback.
    return value != 0 ? std::to_string(value) : fallback;
}

}  // namespace

int T_ComDevice_Config::ExpanderType(int i) const {
    return ParamNum(cmd::rl, i, 1);
}

bool T_ComDevice_Config::SetExpanderType(int i, int v) {
    return SetParamNum(cmd::rl, i, 1, v);
}

std::string T_ComDevice_Config::ExpanderTypeText(int i) const {
    static const std::string unassigned =
        text::Utf8ToCp1251("расширитель не назначен|Не задано привязки расширителя");
    // When no rl instance can be read for i, the unassigned text is returned rather than the text
    // for code 0.
    if (!Reading(cmd::rl, i, 1))
        return unassigned;
    return ExpanderTypeTextOfCode(ExpanderType(i));
}

int T_ComDevice_Config::ExpanderPartition(int i) const {
    return ParamNum(cmd::rl, i, 2);
}

bool T_ComDevice_Config::SetExpanderPartition(int i, int v) {
    return SetParamNum(cmd::rl, i, 2, v);
}

std::string T_ComDevice_Config::ExpanderPartitionText(int i) const {
    static const std::string fallback = text::Utf8ToCp1251("раздел не назначен");
    return NumberOr(ExpanderPartition(i), fallback);
}

int T_ComDevice_Config::ExpanderLoopCount(int i) const {
    return ParamNum(cmd::ra, i, 1);
}

bool T_ComDevice_Config::SetExpanderLoopCount(int i, int v) {
    return SetParamNum(cmd::ra, i, 1, v);
}

std::string T_ComDevice_Config::ExpanderLoopCountText(int i) const {
    static const std::string fallback = text::Utf8ToCp1251("число шл.не задано");
    return NumberOr(ExpanderLoopCount(i), fallback);
}

int T_ComDevice_Config::ExpanderFirstLoop(int i) const {
    return ParamNum(cmd::ra, i, 2);
}

bool T_ComDevice_Config::SetExpanderFirstLoop(int i, int v) {
    return SetParamNum(cmd::ra, i, 2, v);
}

std::string T_ComDevice_Config::ExpanderFirstLoopText(int i) const {
    static const std::string fallback = text::Utf8ToCp1251("шлейф не задан");
    return NumberOr(ExpanderFirstLoop(i), fallback);
}

int T_ComDevice_Config::UsedExpanderCount() const {
    int used = 0;
    for (int i = 1; i <= ExpanderCount(); ++i)
        used += ExpanderType(i) > 0 ? 1 : 0;
    return used;
}

int T_ComDevice_Config::NthUsedExpander(int n) const {
    int seen = 0;
    for (int i = 1; i <= ExpanderCount(); ++i) {
        // seen grows only on used expanders. n counts from 1, so 0 comes back when fewer than n
        // are used, and also for n of 0 or less.
        if (ExpanderType(i) > 0 && ++seen == n)
            return i;
    }
    return 0;
}

}  // namespace zorvel::model
