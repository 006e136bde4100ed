/*
 * Maps arming delays to list items and back.
 */
#include "rules/arming_delay.h"

#include <algorithm>
#include <array>

namespace zorvel::rules {
namespace {

constexpr std::array kArmingSeconds{0, 5, 15, 30, 60, 120, 180};
constexpr int kShortestDarkening = 5;

}  // namespace

std::span<const int> ArmingDelays() {
    return kArmingSeconds;
}

int ArmingDelayIndex(int seconds) {
    if (seconds == 0) {
        return 0;
    }
    // Times below 5 count as 5. For 22, the upper item is 30, and the half gap (30-15)/2 is 7,
    // below 30-22=8, so 15 (item 2) wins. For 23, 7 ≥ 7 gives item 3.
    const int a = std::max(seconds, kShortestDarkening);
    for (int i = 1; i < static_cast<int>(kArmingSeconds.size()); ++i) {
        const int upper = kArmingSeconds[i];
        if (upper >= a) {
            return (upper - kArmingSeconds[i - 1]) / 2 >= upper - a ? i : i - 1;
        }
    }
    // Times above 180 land on the last item.
    return static_cast<int>(kArmingSeconds.size()) - 1;
}

int ArmingDelaySeconds(int index) {
    // Indexes out of range are clamped to the first or last item.
    return kArmingSeconds.at(std::clamp(index, 0, static_cast<int>(kArmingSeconds.size()) - 1));
}

}  // namespace zorvel::rules
