/*
 * Applies to a configuration, without any user input, the writes that the pages' Redraw and UnLoad
 * steps make, and collects the notices those writes raise. The per-page dispatch in RedrawStores
 * and UnLoadNormalization is chained in the page orders from page_order. OpenedAndUnloaded runs
 * every Redraw store before any UnLoad normalisation. Only the loops page stores on Redraw; UnLoad
 * changes the indicator, loops and SMS pages.
 */
#include "rules/page_stores.h"

#include "model/commands.h"
#include "model/loop_keys.h"
#include "model/parameter_schema.h"
#include "rules/arming_delay.h"
#include "rules/loop_rows.h"
#include "rules/page_order.h"
#include "rules/sms_rules.h"
#include "text/cp1251.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using model::T_ComDevice_Config;

constexpr int kSmsRecipients = 9;

// A loop type the model does not offer is stored as "не используется", with a word to the user.
Notices StoreOfferedLoopTypes(T_ComDevice_Config& config) {
    // The expander bindings are recorded before the loop walk.
    RecordExpanderLoops(config);
    Notices notices;
    for (const int loop : ShownLoops(config)) {
        if (LoopTypeAllowed(config.LoopMode(loop))) {
            continue;
        }
        // One notice is raised per replaced loop, with its texts converted to CP1251.
        config.SetLoopMode(loop, kUnusedLoop);
        const std::string number = std::to_string(loop);
        notices.push_back(
            {PageId::Shleifs, text::Utf8ToCp1251("Недопустимый тип шлейфа №" + number),
             text::Utf8ToCp1251("Тип шлейфа №" + number + " установлен как \"НЕИСПОЛЬЗУЕМЫЙ\"")});
    }
    return notices;
}

void NormalizeLoops(T_ComDevice_Config& config) {
    for (const int loop : ShownLoops(config)) {
        NormalizeLoopForType(config, loop);
    }
}

// Event sets decide the sending modes; without them the modes are the recipients' own.
void DeriveSmsSendingModes(T_ComDevice_Config& config) {
    if (!config.UsesSmsEventSets()) {
        return;
    }
    for (int i = 1; i <= kSmsRecipients; ++i) {
        // Each of the nine recipients has `sn`.1 overwritten with the mode its event sets give.
        config.SetParamNum(cmd::sn, i, 1, SmsSendingMode(config, i));
    }
}

// The remote indicator's list shows the nearest time it offers; saving stores that time.
void StoreShownArmingDelay(T_ComDevice_Config& config) {
    if (!ModelHas(cmd::ed)) {
        return;
    }
    // Maps the stored seconds to a list index and back, which snaps any stored value to a time the
    // list offers.
    config.SetParamNum(cmd::ed, 0, 1,
                       ArmingDelaySeconds(ArmingDelayIndex(config.ParamNum(cmd::ed, 0, 1))));
}

}  // namespace

void NormalizeLoopForType(T_ComDevice_Config& config, int loop) {
    const int type = config.LoopMode(loop);
    // For example, a type-1 loop with delay 0 takes the schema default of value 2 of its mode
    // command, while any type other than 1 or 16 gets delay 0.
    if (LoopsHaveDelays()) {
        if (!HasEntryDelay(type)) {
            config.SetLoopDelay(loop, 0);
        } else if (config.LoopDelay(loop) == 0) {
            config.SetLoopDelay(
                loop, model::ParamLimit(model::LoopModeCommand(loop), 2, model::kLimitDef));
        }
    }
    // Types 14 and 7 (7 except on model 20) are unbound from their partition, and any other type
    // sitting in partition 0 moves to partition 1.
    if (HasLoopPartitions(config)) {
        if (LoopTypeWithoutPartition(type)) {
            config.BindLoop(loop, 0);
        } else if (config.LoopPartition(loop) == 0) {
            config.BindLoop(loop, 1);
        }
    }
}

Notices RedrawStores(PageId page, T_ComDevice_Config& config) {
    switch (page) {
        case PageId::Shleifs:
            // No other page stores anything on Redraw, so the other pages return no notices.
            return StoreOfferedLoopTypes(config);
        default:
            return {};
    }
}

void UnLoadNormalization(PageId page, T_ComDevice_Config& config) {
    switch (page) {
        case PageId::Indic:
            StoreShownArmingDelay(config);
            break;
        case PageId::Shleifs:
            NormalizeLoops(config);
            break;
        case PageId::SMS:
            DeriveSmsSendingModes(config);
            break;
        default:
            break;
    }
}

Notices RedrawStores_All(T_ComDevice_Config& config) {
    Notices notices;
    for (const PageId page : RedrawOrder()) {
        for (Notice& notice : RedrawStores(page, config)) {
            notices.push_back(std::move(notice));
        }
    }
    return notices;
}

void UnLoadNormalization_All(T_ComDevice_Config& config) {
    for (const PageId page : UnLoadOrder()) {
        UnLoadNormalization(page, config);
    }
}

Notices OpenedAndUnloaded(T_ComDevice_Config& config) {
    // The order matters: a loop whose type Redraw replaced with 7 then loses its delay and, except
    // on model 20, its partition in UnLoad.
    Notices notices = RedrawStores_All(config);
    UnLoadNormalization_All(config);
    return notices;
}

}  // namespace zorvel::rules
