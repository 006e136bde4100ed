#include "rules/fault.h"

#include "model/parameter_schema.h"

namespace zorvel::rules {

void StoreDefault(const Fault& fault, model::T_ComDevice_Config& config) {
    if (!fault.defaultTarget) {
        return;
    }
    const ParamRef& target = *fault.defaultTarget;
    config.SetParamNum(target.cmd, target.index, target.param,
                       model::ParamLimit(target.cmd, target.param, model::kLimitDef));
}

}  // namespace zorvel::rules
