/*
 * Chooses captions, hint numbers and combo items for the "Режимы" page by the current model's
 * number and by which commands and parameter limits that model has.
 */
#include "pages/mode/mode_texts.h"

#include "model/commands.h"
#include "model/model_mask_literal.h"
#include "model/parameter_schema.h"
#include "pages/page_order.h"

namespace zorvel::pages::mode_texts {
namespace {

namespace cmd = model::cmd;

bool CurrentModelIn(model::ModelMask mask) {
    // Bit n of the mask stands for model n: for model 12 and the mask "10-13,21", the shift brings
    // bit 12 down and the test is true.
    return (mask >> model::CurrentModel()) & 1u;
}

}  // namespace

QString UnlockModeCaption() {
    return CurrentModelIn(model::Models("10-13,21"))
               ? "При снятии сначала выполняется сброс реле с режимом \"сирена\""
               : "При снятии сначала выполняется сброс пожарных шлейфов и сирены";
}

QString LockNoIPCaption() {
    if (CurrentModelIn(model::Models("22-24"))) {
        return "Запрещена постановка на охрану при отсутствии связи с УТ";
    }
    if (CurrentModelIn(model::Models("1-2,15-21"))) {
        return "Запрещена постановка на охрану при отсутствии связи с пультом по GPRS";
    }
    return "Запрещена постановка на охрану при отсутствии связи с пультом";
}

int LockNoIPHint() {
    // Models with the gi command get hint 224; all others get 223.
    return ModelHas(cmd::gi) ? 224 : 223;
}

QStringList MasterChannelItems() {
    // The item index is the value stored for cmd::mc: 0 for Ethernet, 1 for GPRS, and 2 for the
    // radio channel, which is offered only when the model has cmd::rf.
    QStringList items{"Ethernet", "GPRS"};
    if (ModelHas(cmd::rf)) {
        items << "Радиоканал";
    }
    return items;
}

// Models whose SMS control is only on or off have 1 as the highest value.
QStringList RuleSmsItems() {
    // The combo index is stored as the value of cmd::rc, so the items must cover 0 up to the
    // parameter's maximum.
    if (model::ParamLimit(cmd::rc, 1, model::kLimitMax) == 1) {
        return {"запрещено", "разрешено"};
    }
    return {"запрещено", "только постановка/снятие", "полное управление"};
}

}  // namespace zorvel::pages::mode_texts
