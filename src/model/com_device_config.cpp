#include "model/com_device_config.h"

namespace zorvel::model {

void T_ComDevice_Config::Rebuild(ModelNumber model) {
    for (auto& slot : slots_)
        slot.clear();
    model_ = model;
    for (int c = 0; c < kSlotCount; ++c) {
        const auto command = static_cast<std::uint8_t>(c);
        const int r = FindParam(command, model);
        if (r < 0)
            continue;
        const int count = InstanceCount(ParamRow(r));
        auto& slot = slots_[c];
        slot.reserve(count);
        for (int k = 1; k <= count; ++k)
            slot.push_back(T_ComDevice::CreateFor(command, k));
        ApplyDefaults(command);
    }
}

int T_ComDevice_Config::SlotCount(std::uint8_t cmd) const {
    return cmd < kSlotCount ? static_cast<int>(slots_[cmd].size()) : 0;
}

int T_ComDevice_Config::LastPresentPosition(std::uint8_t cmd) const {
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
