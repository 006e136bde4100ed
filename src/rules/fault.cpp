/*
 * Writes the schema default into a fault's default target and, when present, its mirror, so both
 * copies end up holding the same value.
 */
#include "rules/fault.h"

#include "model/parameter_schema.h"

namespace zorvel::rules {

void StoreDefault(const Fault& fault, model::T_ComDevice_Config& config) {
    for (const auto& target : {fault.defaultTarget, fault.mirrorTarget}) {
        if (target) {
            config.SetParamNum(target->cmd, target->index, target->param,
                               model::ParamLimit(target->cmd, target->param, model::kLimitDef));
        }
    }
}

}  // namespace zorvel::rules
