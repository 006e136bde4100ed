/*
 * Builds a configuration's slots from the schema and answers presence queries over them. Rebuild
 * sizes each slot by the model's row but takes index bases from the current model's row.
 */
#include "model/com_device_config.h"

namespace zorvel::model {

void T_ComDevice_Config::Rebuild(ModelNumber model) {
    // Cleared first so that the commands the model lacks are left with empty slots.
    for (auto& slot : slots_)
        slot.clear();
    model_ = model;
    for (int c = 0; c < kSlotCount; ++c) {
        const auto command = static_cast<std::uint8_t>(c);
        const int r = FindParam(command, model);
        if (r < 0)
            continue;
        // The instances differ only in their index: copies of the first, as CreateFor makes them.
        const T_ComDevice first = T_ComDevice::CreateFor(command, 1);
        const int current = FindParam(command, kCurrentOrNoModel);
        const bool indexed = current >= 0 && HasIndex(ParamRow(current));
        auto& slot = slots_[c];
        slot.assign(InstanceCount(ParamRow(r)), first);
        if (indexed) {
            for (std::size_t k = 1; k < slot.size(); ++k)
                slot[k].SetIndex(first.Index() + static_cast<int>(k));
        }
        ApplyDefaults(command);
    }
}

int T_ComDevice_Config::SlotCount(std::uint8_t cmd) const {
    return cmd < kSlotCount ? static_cast<int>(slots_[cmd].size()) : 0;
}

int T_ComDevice_Config::LastPresentPosition(std::uint8_t cmd) const {
    // Scans from the end, so the first present instance found is the last one.
    for (int pos = SlotCount(cmd); pos > 0; --pos) {
        if (slots_[cmd][pos - 1].Present())
            return pos;
    }
    return 0;
}

bool T_ComDevice_Config::FirstPresent(std::uint8_t cmd) const {
    return SlotCount(cmd) > 0 && slots_[cmd].front().Present();
}

}  // namespace zorvel::model
