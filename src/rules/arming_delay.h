#pragma once

#include <span>

// The times until the remote indicator goes dark after arming (`ed`) that its list offers.
namespace zorvel::rules {

// 0 ("always on"), then 5 to 180 seconds, in list order.
std::span<const int> ArmingDelays();
// The item of a stored time: 0 is "always on"; any other time is the nearest item from 5 seconds
// up, a tie going to the longer time.
int ArmingDelayIndex(int seconds);
// The stored time of an item.
int ArmingDelaySeconds(int index);

}  // namespace zorvel::rules
