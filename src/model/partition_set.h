#pragma once

#include <bitset>
#include <cstdint>
#include <string>

#include "model/com_device.h"

namespace zorvel::model {

// A set of small numbers 0..255: partitions, keys or event groups. Stored in a file as a "DIG+"
// list. The same type as the option tables' EventGroupSet.
using PartitionSet = std::bitset<256>;

// The non-zero items 1..32 of list l that are at most `highest`.
PartitionSet SetFromList(const T_ComDevice& device, std::uint8_t l, int highest = 255);

// Clears items 1..32 of list l, then stores the members lowest..highest in ascending order from
// item 1, at most maxMembers of them. Returns whether the list changed.
bool StoreSetInList(T_ComDevice& device, std::uint8_t l, const PartitionSet& set, int lowest,
                    int highest, int maxMembers = T_ComDevice::kListItems);

// Members 1..last as comma-separated runs: {1, 3, 4, 5, 8} gives "1,3-5,8".
std::string RangesText(const PartitionSet& set, int last);

// RangesText over the partitions 1..PartitionCount().
std::string PartitionRangesText(const PartitionSet& set);

// Members 1..KeyCount() in ascending order joined by ",".
std::string NumberListText(const PartitionSet& set);

}  // namespace zorvel::model
