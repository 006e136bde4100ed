#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "model/com_device_config.h"
#include "model/commands.h"
#include "model/model_counts.h"
#include "model/parameter_schema.h"
#include "model/partition_set.h"

namespace zorvel::testing {

namespace cmd = model::cmd;

// Any value the file may hold for one instance: numbers in the schema's range, lists of up to
// three members, addresses for the address keys and short words for the other texts.
inline void FillInstanceWithRandomValues(model::T_ComDevice& device, std::uint8_t command,
                                         const model::TParamImage& image, std::mt19937& rng) {
    const auto between = [&rng](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    const bool address = command == cmd::gs || command == cmd::ip || command == cmd::sa;
    for (std::uint8_t p = 1; p <= 2; ++p) {
        const int lo = p == 1 ? image.Min1 : image.Min2;
        const int hi = p == 1 ? image.Max1 : image.Max2;
        switch (p == 1 ? image.Type1 : image.Type2) {
            case model::ValueType::Dig:
                device.SetNum(p, between(lo, hi));
                break;
            case model::ValueType::DigList: {
                const int first = std::max(lo, 1);
                const int last = std::max(first, std::min(hi, model::PartitionCount()));
                model::PartitionSet set;
                for (int k = 0; k < 3; ++k) {
                    set.set(static_cast<std::size_t>(between(first, last)));
                }
                model::StoreSetInList(device, p, set, first, last);
                break;
            }
            case model::ValueType::Str:
            case model::ValueType::StrPlus:
                device.SetText(p, (address ? "10,1,2," : "A") + std::to_string(between(1, 254)));
                break;
            case model::ValueType::None:
                break;
        }
    }
}

// Random values for every instance of every key of the model.
inline void FillWithRandomValues(model::T_ComDevice_Config& config, std::mt19937& rng) {
    for (int c = 0; c < model::T_ComDevice_Config::kSlotCount; ++c) {
        const auto command = static_cast<std::uint8_t>(c);
        const int row = model::FindParam(command, config.Model());
        for (int pos = 0; row >= 0 && pos < config.SlotCount(command); ++pos) {
            FillInstanceWithRandomValues(config.Instance(command, pos), command,
                                         model::ParamRow(row), rng);
        }
    }
}

// Random values for a few random instances only, so that most of the configuration stays valid;
// only of the keys that pass the filter.
template <typename Filter>
void ChangeAFewValues(model::T_ComDevice_Config& config, int changes, std::mt19937& rng,
                      Filter takes) {
    std::vector<std::uint8_t> commands;
    for (int c = 0; c < model::T_ComDevice_Config::kSlotCount; ++c) {
        const auto command = static_cast<std::uint8_t>(c);
        if (model::FindParam(command, config.Model()) >= 0 && config.SlotCount(command) > 0 &&
            takes(command)) {
            commands.push_back(command);
        }
    }
    for (int n = 0; n < changes && !commands.empty(); ++n) {
        const std::uint8_t command =
            commands[std::uniform_int_distribution<std::size_t>(0, commands.size() - 1)(rng)];
        const int pos = std::uniform_int_distribution<int>(0, config.SlotCount(command) - 1)(rng);
        FillInstanceWithRandomValues(config.Instance(command, pos), command,
                                     model::ParamRow(model::FindParam(command, config.Model())),
                                     rng);
    }
}

}  // namespace zorvel::testing
