#include "rules/check_order.h"

#include "model/commands.h"
#include "model/parameter_schema.h"
#include "rules/common_rules.h"
#include "rules/mode_rules.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using model::T_ComDevice_Config;

bool Always(const T_ComDevice_Config&) {
    return true;
}

template <std::uint8_t C>
bool Has(const T_ComDevice_Config& config) {
    return config.HasParam(C);
}

bool NoPe(const T_ComDevice_Config& config) {
    return !config.HasParam(cmd::pe);
}

bool XoIndexed(const T_ComDevice_Config& config) {
    const int row = model::FindParam(cmd::xo, config.Model());
    return row >= 0 && model::ParamRow(row).IndexMin != model::ParamRow(row).IndexMax;
}

}  // namespace

std::span<const PageRules> CheckAllOrder() {
    static const PageRules pages[] = {
        {"Режимы", Always, ModeRules()},  {"Индикация", NoPe, {}},
        {"Разделы", XoIndexed, {}},       {"Шлейфы", Has<cmd::la>, {}},
        {"Реле", Has<cmd::rm>, {}},       {"Ключи", Has<cmd::ua>, {}},
        {"SMS", Has<cmd::sn>, {}},        {"SMS-К", Has<cmd::su>, {}},
        {"GSM-дозвон", Has<cmd::dn>, {}}, {"IP/UDP", Has<cmd::gi>, {}},
        {"GPRS", Has<cmd::sm>, {}},       {"Ethernet", Has<cmd::ie>, {}},
        {"Общие", Always, CommonRules()},
    };
    return pages;
}

}  // namespace zorvel::rules
