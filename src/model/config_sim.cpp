/*
 * Master SIM as 1 or 2, stored in `ms`.1 as 0 or 1.
 */
#include "model/com_device_config.h"
#include "model/commands.h"

namespace zorvel::model {

int T_ComDevice_Config::MasterSim() const {
    return HasParam(cmd::ms) ? ParamNum(cmd::ms, 0, 1) + 1 : 0;
}

bool T_ComDevice_Config::SetMasterSim(int v) {
    // Any other value is refused before the stored parameter is touched.
    return (v == 1 || v == 2) && SetParamNum(cmd::ms, 0, 1, v - 1);
}

}  // namespace zorvel::model
