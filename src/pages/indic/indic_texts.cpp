/*
 * Builds the item lists of the "Индикация" combos and maps the remote indicator's arming-mode
 * items to and from stored seconds through one table, whose index is the combo's item index.
 */
#include "pages/indic/indic_texts.h"

#include <algorithm>
#include <array>

namespace zorvel::pages::indic_texts {
namespace {

// Item i goes dark after kArmingSeconds[i] seconds; item 0's 0 means "always on", so
// ArmingModeItems gives it its own text and starts its loop at 1.
constexpr std::array kArmingSeconds{0, 5, 15, 30, 60, 120, 180};
constexpr int kShortestDarkening = 5;

}  // namespace

QStringList ArmingModeItems() {
    QStringList items{"Включен всегда"};
    for (std::size_t i = 1; i < kArmingSeconds.size(); ++i) {
        items << QString("Гашение через %1 сек").arg(kArmingSeconds[i]);
    }
    return items;
}

int ArmingModeIndex(int seconds) {
    if (seconds == 0) {
        return 0;
    }
    // Times below 5 (including negatives) count as 5. For 10: upper 15, half-gap (15-5)/2 = 5 >=
    // 15-10, so item 2. For 22: half-gap 7 < 8, so item 2 (15 s). Above 180 gives the last item.
    const int a = std::max(seconds, kShortestDarkening);
    for (int i = 1; i < static_cast<int>(kArmingSeconds.size()); ++i) {
        const int upper = kArmingSeconds[i];
        if (upper >= a) {
            return (upper - kArmingSeconds[i - 1]) / 2 >= upper - a ? i : i - 1;
        }
    }
    return static_cast<int>(kArmingSeconds.size()) - 1;
}

int ArmingModeSeconds(int index) {
    // An index outside the table is clamped first: -1 gives 0 seconds, 10 gives 180.
    return kArmingSeconds.at(std::clamp(index, 0, static_cast<int>(kArmingSeconds.size()) - 1));
}

QStringList SirenRadioItems() {
    return {"Включать всегда", "Включать при взятом разделе", "Не включать"};
}

QStringList CaseIndicationItems() {
    return {"Включена всегда", "Гашение через 30 сек."};
}

}  // namespace zorvel::pages::indic_texts
