/*
 * Lists the pages of the overall check in order. Each page has a caption, a predicate that decides
 * from the model's parameter schema whether the page runs, and its rule table. Most predicates
 * test whether the model's schema holds one command. The array is built once, on the first call.
 */
#include "rules/check_order.h"

#include "model/commands.h"
#include "model/parameter_schema.h"
#include "rules/common_rules.h"
#include "rules/gprs_rules.h"
#include "rules/gsm_rules.h"
#include "rules/indic_rules.h"
#include "rules/keys_rules.h"
#include "rules/lan_rules.h"
#include "rules/mode_rules.h"
#include "rules/parts_rules.h"
#include "rules/pk4_rules.h"
#include "rules/rele_rules.h"
#include "rules/shleifs_rules.h"
#include "rules/sms_rules.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using model::ModelNumber;
using P = PageId;

bool Always(ModelNumber) {
    return true;
}

template <std::uint8_t C>
bool Has(ModelNumber m) {
    // FindParam gives a negative row when the model lacks the command.
    return model::FindParam(C, m) >= 0;
}

bool NoPe(ModelNumber m) {
    // The indication page runs only for models without the pe command.
    return !Has<cmd::pe>(m);
}

bool XoIndexed(ModelNumber m) {
    const int row = model::FindParam(cmd::xo, m);
    // The parts page runs only when xo exists and its index range spans more than one value.
    return row >= 0 && model::ParamRow(row).IndexMin != model::ParamRow(row).IndexMax;
}

}  // namespace

std::span<const PageRules> CheckAllOrder() {
    static const PageRules pages[] = {
        {P::Mode, "Режимы", Always, ModeRules()},
        {P::Indic, "Индикация", NoPe, IndicRules()},
        {P::Parts, "Разделы", XoIndexed, PartsRules()},
        {P::Shleifs, "Шлейфы", Has<cmd::la>, ShleifsRules()},
        {P::Rele, "Реле", Has<cmd::rm>, ReleRules()},
        {P::Keys, "Ключи", Has<cmd::ua>, KeysRules()},
        {P::SMS, "SMS", Has<cmd::sn>, SmsRules()},
        {P::SMSK, "SMS-К", Has<cmd::su>, SmskRules()},
        {P::GSM, "GSM-дозвон", Has<cmd::dn>, GsmRules()},
        {P::PK4, "IP/UDP", Has<cmd::gi>, Pk4Rules()},
        {P::GPRS, "GPRS", Has<cmd::sm>, GprsRules()},
        {P::LAN, "Ethernet", Has<cmd::ie>, LanRules()},
        {P::Common, "Общие", Always, CommonRules()},
    };
    return pages;
}

std::string_view TabCaption(const PageRules& page, model::ModelNumber model) {
    // Only the LAN page's caption depends on the model; every other page uses its stored caption.
    return page.page == P::LAN ? LanCaption(model) : page.caption;
}

}  // namespace zorvel::rules
