/*
 * Decides, for the current model, which main-window pages show a tab and which pages run in each
 * of the four page steps, by looking commands up in the model's parameter schema. Create covers
 * every page. Redraw and UnLoad filter a fixed list of steps through Select, which keeps the
 * list's order. Check follows the order of the rule tables. The Redraw and UnLoad lists use
 * conditions of their own, apart from TabShown, so a page can run a step while its tab is hidden.
 */
#include "rules/page_order.h"

#include <initializer_list>

#include "model/commands.h"
#include "model/parameter_schema.h"
#include "rules/check_order.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using P = PageId;

bool Always() {
    return true;
}
bool NoPe() {
    return !ModelHas(cmd::pe);
}
// A template, so that each command yields a plain function that fits a Step's `runs` pointer.
template <std::uint8_t C>
bool Has() {
    return ModelHas(C);
}
// The partitions page exists only where every partition has its own exit delay.
bool XoIndexed() {
    return ModelHasIndexed(cmd::xo);
}
bool AnyExtension() {
    // The extensions page needs only one of these five commands.
    for (std::uint8_t c : {cmd::mr, cmd::rf, cmd::ir, cmd::rl, cmd::ha}) {
        if (ModelHas(c)) {
            return true;
        }
    }
    return false;
}

struct Step {
    PageId page;
    bool (*runs)();
};

// Keeps each step whose predicate holds, in list order. For example, a model without `pe` drops
// Indic and keeps Common ahead of Mode.
std::vector<PageId> Select(std::initializer_list<Step> steps) {
    std::vector<PageId> pages;
    for (const Step& step : steps) {
        if (step.runs()) {
            pages.push_back(step.page);
        }
    }
    return pages;
}

}  // namespace

bool ModelHas(std::uint8_t c) {
    return model::FindParam(c, model::CurrentModel()) >= 0;
}

bool ModelHasIndexed(std::uint8_t c) {
    const int row = model::FindParam(c, model::CurrentModel());
    // A row whose lowest and highest index are equal counts as not indexed.
    return row >= 0 && model::ParamRow(row).IndexMin != model::ParamRow(row).IndexMax;
}

bool TabShown(PageId page) {
    switch (page) {
        case P::Common:
            return true;
        case P::Mode:
            return ModelHas(cmd::cm);
        case P::Indic:
            return NoPe();
        case P::Shleifs:
            return ModelHas(cmd::lm);
        case P::Parts:
            return ModelHasIndexed(cmd::xo);
        case P::Rele:
            return ModelHas(cmd::rm);
        case P::Keys:
            return ModelHas(cmd::ua);
        case P::SMS:
        case P::SMSK:
            // Both SMS tabs depend on `sn`, while Redraw and UnLoad run SMSK on `su`.
            return ModelHas(cmd::sn);
        case P::GSM:
            return ModelHas(cmd::dn);
        case P::PK4:
            return ModelHas(cmd::gi);
        case P::GPRS:
            return ModelHas(cmd::sm);
        case P::LAN:
            return ModelHas(cmd::ie);
        case P::EXT:
            return AnyExtension();
    }
    // Reached only for a value outside the enum's cases.
    return false;
}

std::vector<PageId> CreateOrder() {
    // Parts comes before Shleifs here, unlike the enum's tab order.
    return {P::Common, P::Mode, P::Indic, P::Parts, P::Shleifs, P::Rele, P::Keys,
            P::SMS,    P::SMSK, P::GSM,   P::PK4,   P::GPRS,    P::LAN,  P::EXT};
}

std::vector<PageId> RedrawOrder() {
    // Mode and EXT run here for every model, whatever TabShown returns for them.
    return Select({{P::Common, Always},
                   {P::Mode, Always},
                   {P::Indic, NoPe},
                   {P::Parts, XoIndexed},
                   {P::Shleifs, Has<cmd::lm>},
                   {P::Rele, Has<cmd::rm>},
                   {P::Keys, Has<cmd::ua>},
                   {P::SMS, Has<cmd::sn>},
                   {P::SMSK, Has<cmd::su>},
                   {P::GSM, Has<cmd::dn>},
                   {P::PK4, Has<cmd::gi>},
                   {P::GPRS, Has<cmd::sm>},
                   {P::LAN, Has<cmd::ie>},
                   {P::EXT, Always}});
}

// There is no unload of the partitions page here: its grid stores each cell as it is edited.
std::vector<PageId> UnLoadOrder() {
    // Common runs late, after GPRS and before LAN.
    return Select({{P::Mode, Always},
                   {P::Indic, NoPe},
                   {P::Shleifs, Has<cmd::lm>},
                   {P::Rele, Has<cmd::rm>},
                   {P::Keys, Has<cmd::ua>},
                   {P::SMS, Has<cmd::sn>},
                   {P::SMSK, Has<cmd::su>},
                   {P::GSM, Has<cmd::dn>},
                   {P::PK4, Has<cmd::gi>},
                   {P::GPRS, Has<cmd::sm>},
                   {P::Common, Always},
                   {P::LAN, Has<cmd::ie>},
                   {P::EXT, Always}});
}

std::vector<PageId> CheckOrder() {
    std::vector<PageId> pages;
    for (const PageRules& page : CheckAllOrder()) {
        // Each page's own predicate decides, given the current model.
        if (page.runs(model::CurrentModel())) {
            pages.push_back(page.page);
        }
    }
    return pages;
}

}  // namespace zorvel::rules
