/*
 * Moves sets of numbers between the bitset and a device's numbered lists, and prints them as text.
 * Every path clamps members to 255, the bitset's last bit, and never reads or prints member 0.
 */
#include "model/partition_set.h"

#include <algorithm>
#include <array>

#include "model/model_counts.h"

namespace zorvel::model {

PartitionSet SetFromList(const T_ComDevice& device, std::uint8_t l, int highest) {
    PartitionSet set;
    // Zero items mark unused places and are skipped, as are items above the limit: with highest
    // 10, items 3, 0 and 12 give {3}.
    for (int i = 1; i <= T_ComDevice::kListItems; ++i) {
        const int item = device.GetItem(l, i);
        if (item > 0 && item <= std::min(highest, 255))
            set.set(item);
    }
    return set;
}

bool StoreSetInList(T_ComDevice& device, std::uint8_t l, const PartitionSet& set, int lowest,
                    int highest, int maxMembers) {
    // Zero-initialised, so the places after the last member are written as 0 and the list is
    // cleared beyond it.
    std::array<int, T_ComDevice::kListItems> items{};
    int count = 0;
    for (int member = std::max(lowest, 0); member <= std::min(highest, 255); ++member) {
        if (count == std::min(maxMembers, T_ComDevice::kListItems))
            break;
        if (set.test(member))
            items[count++] = member;
    }
    bool changed = false;
    for (int i = 1; i <= T_ComDevice::kListItems; ++i) {
        // SetItem is written first so that it runs for every item, even after a change has been
        // found.
        changed = device.SetItem(l, i, items[i - 1]) || changed;
    }
    return changed;
}

std::string RangesText(const PartitionSet& set, int last) {
    std::string text;
    last = std::min(last, 255);
    for (int first = 1; first <= last; ++first) {
        if (!set.test(first))
            continue;
        int end = first;
        while (end + 1 <= last && set.test(end + 1))
            ++end;
        if (!text.empty())
            text += ',';
        text += std::to_string(first);
        if (end > first)
            text += '-' + std::to_string(end);
        // The loop's increment then steps past the run just printed.
        first = end;
    }
    return text;
}

std::string PartitionRangesText(const PartitionSet& set) {
    return RangesText(set, PartitionCount());
}

std::string NumberListText(const PartitionSet& set) {
    std::string text;
    const int last = std::min(KeyCount(), 255);
    for (int member = 1; member <= last; ++member) {
        if (!set.test(member))
            continue;
        if (!text.empty())
            text += ',';
        text += std::to_string(member);
    }
    return text;
}

}  // namespace zorvel::model
