/*
 * Accessors for loops, loop partitions and exit delays, built on the generic parameter access.
 * Loops count from 1. Base loops use la and lm, and loops above BaseLoopCount use lb and lr, as
 * LoopNameCommand and LoopModeCommand choose. A loop's partition comes from the zn lists when the
 * model has zn, else from the yz number. The exit delay is either one value or one value per
 * partition, depending on whether the xo schema row has an index.
 */
#include "model/com_device_config.h"
#include "model/commands.h"
#include "model/loop_keys.h"
#include "model/model_counts.h"
#include "model/options/option_tables.h"

namespace zorvel::model {
namespace {

bool IsLoop(int i) {
    return i >= 1 && i <= TotalLoopCount();
}

int UnusedLoopCode() {
    return OptionCode(OptionTable::LoopType, 0);
}

}  // namespace

std::uint8_t LoopNameCommand(int loop) {
    // There is no range check here, so 0 or a negative loop gives la; the callers in this file
    // test IsLoop first.
    return loop <= BaseLoopCount() ? cmd::la : cmd::lb;
}

std::uint8_t LoopModeCommand(int loop) {
    return loop <= BaseLoopCount() ? cmd::lm : cmd::lr;
}

std::string T_ComDevice_Config::LoopName(int i) const {
    return IsLoop(i) ? ParamText(LoopNameCommand(i), i, 1) : std::string();
}

bool T_ComDevice_Config::SetLoopName(int i, const std::string& s) {
    return IsLoop(i) && SetParamText(LoopNameCommand(i), i, 1, s);
}

int T_ComDevice_Config::LoopMode(int i) const {
    const std::uint8_t command = LoopModeCommand(i);
    // A loop without a readable mode instance reports the unused-loop code rather than 0.
    return IsLoop(i) && Reading(command, i, 1) ? ParamNum(command, i, 1) : UnusedLoopCode();
}

bool T_ComDevice_Config::SetLoopMode(int i, int v) {
    return IsLoop(i) && SetParamNum(LoopModeCommand(i), i, 1, v);
}

int T_ComDevice_Config::LoopDelay(int i) const {
    return IsLoop(i) ? ParamNum(LoopModeCommand(i), i, 2) : 0;
}

bool T_ComDevice_Config::SetLoopDelay(int i, int v) {
    return IsLoop(i) && SetParamNum(LoopModeCommand(i), i, 2, v);
}

int T_ComDevice_Config::ExpanderLoopOrdinal(int a) const {
    const int base = BaseLoopCount();
    // Base loops map to themselves. Example with 8 base loops: a=10 asks for the second used
    // expander loop. Loops from 9 upward are scanned, skipping those whose expanderLoop value is
    // the unused code. If too few are found, a itself is returned.
    if (a <= base)
        return a;
    int seen = 0;
    for (int loop = base + 1; loop <= TotalLoopCount(); ++loop) {
        if (ParamNum(cmd::expanderLoop, loop, 1) == UnusedLoopCode())
            continue;
        if (++seen == a - base)
            return loop;
    }
    return a;
}

int T_ComDevice_Config::TotalLoopsWithExpanders() const {
    const int base = BaseLoopCount();
    // Models without ra have only their base loops; otherwise each expander's loop count is added.
    if (FindParam(cmd::ra, kCurrentOrNoModel) < 0)
        return base;
    int total = base;
    for (int k = 1; k <= ExpanderCount(); ++k)
        total += ParamNum(cmd::ra, k, 1);
    return total;
}

int T_ComDevice_Config::LoopPartition(int i) const {
    if (!IsLoop(i))
        return 0;
    if (HasParam(cmd::zn)) {
        // Partitions are scanned in order, so a loop listed twice would report the lower
        // partition; 0 means unbound.
        for (int p = 1; p <= PartitionCount() && p <= SlotCount(cmd::zn); ++p) {
            const T_ComDevice& partition = Instance(cmd::zn, p - 1);
            for (int item = 1; item <= T_ComDevice::kListItems; ++item) {
                if (partition.GetItem(1, item) == i)
                    return p;
            }
        }
        return 0;
    }
    return HasParam(cmd::yz) ? ParamNum(cmd::yz, i, 1) : 0;
}

bool T_ComDevice_Config::BindLoop(int i, int p) {
    if (!IsLoop(i))
        return false;
    if (!HasParam(cmd::zn))
        return HasParam(cmd::yz) && SetParamNum(cmd::yz, i, 1, p);
    auto& partitions = slots_[cmd::zn];
    // The copy lets the return value report whether the lists actually changed.
    const std::vector<T_ComDevice> before = partitions;
    for (T_ComDevice& partition : partitions) {
        for (int item = 1; item <= T_ComDevice::kListItems; ++item) {
            // The loop is first removed from every partition list, so it ends in at most one.
            if (partition.GetItem(1, item) == i)
                partition.SetItem(1, item, 0);
        }
    }
    // A p outside the partition lists, such as 0, leaves the loop unbound. So does a target list
    // with no free item.
    if (p >= 1 && p <= static_cast<int>(partitions.size())) {
        T_ComDevice& target = partitions[p - 1];
        for (int item = 1; item <= T_ComDevice::kListItems; ++item) {
            if (target.GetItem(1, item) == 0) {
                target.SetItem(1, item, i);
                break;
            }
        }
    }
    return partitions != before;
}

int T_ComDevice_Config::ExitDelay() const {
    const int r = FindParam(cmd::xo, model_);
    // The single delay is read only when xo has no index; index 0 names its one instance.
    return r >= 0 && !HasIndex(ParamRow(r)) ? ParamNum(cmd::xo, 0, 1) : 0;
}

bool T_ComDevice_Config::SetExitDelay(int v) {
    const int r = FindParam(cmd::xo, model_);
    return r >= 0 && !HasIndex(ParamRow(r)) && SetParamNum(cmd::xo, 0, 1, v);
}

std::int32_t T_ComDevice_Config::ExitDelayLimit(std::uint8_t kind) const {
    const int r = FindParam(cmd::xo, model_);
    return r >= 0 && !HasIndex(ParamRow(r)) ? ParamLimit(cmd::xo, 1, kind) : 0;
}

int T_ComDevice_Config::PartitionExitDelay(int p) const {
    const int r = FindParam(cmd::xo, model_);
    if (r < 0 || !HasIndex(ParamRow(r)))
        return ExitDelay();
    return p >= 1 && p <= PartitionCount() ? ParamNum(cmd::xo, p, 1) : 0;
}

bool T_ComDevice_Config::SetPartitionExitDelay(int p, int v) {
    const int r = FindParam(cmd::xo, model_);
    // Writes only when xo is per partition and p names a valid partition.
    return r >= 0 && HasIndex(ParamRow(r)) && p >= 1 && p <= PartitionCount() &&
           SetParamNum(cmd::xo, p, 1, v);
}

std::int32_t T_ComDevice_Config::PartitionExitDelayLimit(std::uint8_t kind) const {
    const int r = FindParam(cmd::xo, model_);
    return r >= 0 && HasIndex(ParamRow(r)) ? ParamLimit(cmd::xo, 1, kind) : 0;
}

}  // namespace zorvel::model
