/*
 * SMS settings of T_ComDevice_Config for SMS slot s. `so`.1 holds the event groups, `so`.2 the
 * partitions and `su`.1 the keys, each as a set through the generic set accessors. The remaining
 * methods read and clear the presence marks of the `so` instances.
 */
#include "model/com_device_config.h"
#include "model/commands.h"

namespace zorvel::model {

PartitionSet T_ComDevice_Config::SmsEventGroups(int s) const {
    return ParamSet(cmd::so, s, 1);
}

bool T_ComDevice_Config::SetSmsEventGroups(int s, const PartitionSet& set) {
    return SetParamSet(cmd::so, s, 1, set);
}

PartitionSet T_ComDevice_Config::SmsPartitions(int s) const {
    return ParamSet(cmd::so, s, 2);
}

bool T_ComDevice_Config::SetSmsPartitions(int s, const PartitionSet& set) {
    return SetParamSet(cmd::so, s, 2, set);
}

PartitionSet T_ComDevice_Config::SmsKeys(int s) const {
    return ParamSet(cmd::su, s, 1);
}

bool T_ComDevice_Config::SetSmsKeys(int s, const PartitionSet& set) {
    return SetParamSet(cmd::su, s, 1, set);
}

// The defaults leave the first `so` instance absent and the second present; a file that has
// `so` lines marks the instances it lists.
bool T_ComDevice_Config::HasSmsEventSets() const {
    // SlotCount is checked before Instance(cmd::so, 1), so a configuration with a single `so` slot
    // never reaches the second instance.
    return FirstPresent(cmd::so) || (SlotCount(cmd::so) > 1 && Instance(cmd::so, 1).Present());
}

bool T_ComDevice_Config::SmsEventSetsAreDefaults() const {
    // True only for the exact defaults pattern: first instance absent, second present.
    return !FirstPresent(cmd::so) && SlotCount(cmd::so) > 1 && Instance(cmd::so, 1).Present();
}

void T_ComDevice_Config::ClearSmsEventSetsDefaultsMarker() {
    // Clearing the second instance's mark makes SmsEventSetsAreDefaults false; with one slot or
    // none there is no mark to clear.
    if (SlotCount(cmd::so) > 1)
        Instance(cmd::so, 1).SetPresent(false);
}

bool T_ComDevice_Config::UsesSmsEventSets() const {
    // Both the key itself and at least one present instance are required.
    return HasParam(cmd::so) && HasSmsEventSets();
}

}  // namespace zorvel::model
