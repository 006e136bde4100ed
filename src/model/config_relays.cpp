/*
 * Relay settings of T_ComDevice_Config, each read and written through the generic parameter
 * accessors. Relay r's type and delay are parameters 1 and 2 of its `rm` instance. Its partitions
 * are parameter 1 of its `rz` instance. The two type readers fall back to the placeholder record
 * kNoRelayRecord when Reading reports no `rm`.1 for r.
 */
#include "model/com_device_config.h"
#include "model/commands.h"
#include "model/model_counts.h"
#include "model/options/option_tables.h"

namespace zorvel::model {
namespace {

// The type shown for a relay that does not exist.
constexpr OptionRecord kNoRelayRecord = 1;

}  // namespace

int T_ComDevice_Config::RelayType(int r) const {
    // With no `rm`.1 to read, this returns the code of the placeholder record rather than
    // ParamNum's value, so RelayType and RelayTypeText name the same record.
    if (!Reading(cmd::rm, r, 1))
        return OptionCode(OptionTable::RelayType, kNoRelayRecord);
    return ParamNum(cmd::rm, r, 1);
}

bool T_ComDevice_Config::SetRelayType(int r, int v) {
    return SetParamNum(cmd::rm, r, 1, v);
}

std::string T_ComDevice_Config::RelayTypeText(int r) const {
    // A read value is mapped back from its stored code to its record before the text lookup;
    // without one, the placeholder record is used directly.
    const OptionRecord record =
        Reading(cmd::rm, r, 1) ? OptionRecordOfCode(OptionTable::RelayType, ParamNum(cmd::rm, r, 1))
                               : kNoRelayRecord;
    return OptionText(OptionTable::RelayType, record);
}

int T_ComDevice_Config::RelayDelay(int r) const {
    return ParamNum(cmd::rm, r, 2);
}

bool T_ComDevice_Config::SetRelayDelay(int r, int v) {
    return SetParamNum(cmd::rm, r, 2, v);
}

PartitionSet T_ComDevice_Config::RelayPartitions(int r) const {
    return ParamSet(cmd::rz, r, 1);
}

bool T_ComDevice_Config::SetRelayPartitions(int r, const PartitionSet& set) {
    return SetParamSet(cmd::rz, r, 1, set);
}

}  // namespace zorvel::model
