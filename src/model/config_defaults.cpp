/*
 * Writes model-specific default values into a command slot. ApplyDefaults picks a case by command
 * number and writes only into instances the slot already holds, so the slot must be sized first.
 * Commands without a case are left untouched. The per-model code lists live in tables that pair a
 * model mask with codes, and CodesOfCurrentModel takes the first entry whose mask contains the
 * current model.
 */
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/builtin_secrets.h"
#include "model/com_device_config.h"
#include "model/commands.h"
#include "model/model_counts.h"
#include "model/model_mask_literal.h"

namespace zorvel::model {
namespace {

// Codes for the first loops, relays or relay partitions of the models of a mask.
struct ModelDefaults {
    // Bit n stands for model n, as CodesOfCurrentModel tests it.
    ModelMask models;
    // Codes in order from the first instance; copied into a vector when the entry is chosen.
    std::initializer_list<int> codes;
};

// Loop type codes from loop 1 on: 1 entry/exit delay, 4 walk-through, 2 intruder, 8 fire,
// 6 panic. Loops not named keep the schema default.
constexpr std::array<ModelDefaults, 6> kLoopTypes{{
    {Models("1-3,6,22"), {1, 4, 2, 8}},
    {Models("4,7,9,23"), {1, 4, 2, 2, 2, 2, 8, 8}},
    {Models("5,8,24"), {1, 4, 2, 2, 2, 2, 8, 8, 2, 2, 2, 2, 2, 2, 2, 2}},
    {Models("10-17"), {1, 4, 2, 2}},
    {Models("18-20"), {6, 6, 6, 6}},
    {Models("21"), {1, 4, 2, 2, 2}},
}};

// Relay type codes from relay 1 on: 4 siren, 2 indicator, 0 SMS control.
constexpr std::array<ModelDefaults, 2> kRelayTypes{{
    {Models("1-9,22-24"), {4, 2, 0, 0}},
    {Models("10-14,21"), {4}},
}};

// The partition of each relay from relay 1 on (0: none).
constexpr std::array<ModelDefaults, 2> kRelayPartitions{{
    {Models("1-9,22-24"), {1, 1, 0, 0}},
    {Models("10-14,21"), {1}},
}};

// The codes that apply to the current model; empty when none.
template <std::size_t N>
std::vector<int> CodesOfCurrentModel(const std::array<ModelDefaults, N>& table) {
    // Example: model 7 gives bit 1<<7, which the second loop entry contains, so loops 1 to 8 get
    // 1,4,2,2,2,2,8,8. If two masks in one table overlapped, the earlier entry would win.
    const ModelMask bit = ModelMask{1} << CurrentModel();
    for (const ModelDefaults& entry : table) {
        if (entry.models & bit)
            return std::vector<int>(entry.codes);
    }
    return {};
}

constexpr std::string_view kHeaderText = "Config VRKT soft v.3.0";
constexpr std::string_view kTrapAddress = "000.000.000.000";
constexpr std::string_view kCommunity = "public";
constexpr std::string_view kUpdateSite = "https://update.example.com/firmware/";

}  // namespace

void T_ComDevice_Config::ApplyDefaults(std::uint8_t command) {
    auto& slot = slots_[command];
    const int count = static_cast<int>(slot.size());
    auto setText = [&](int pos, std::string_view text) {
        // Positions beyond the slot are dropped, so a model with fewer instances just gets fewer
        // defaults.
        if (pos < count)
            slot[pos].SetText(1, std::string(text));
    };
    switch (command) {
        case cmd::Zorvel:
            setText(0, kHeaderText);
            break;
        case cmd::ez:
            if (count > 0)
                slot[0].SetNum(1, 1);
            break;
        case cmd::sa:
            setText(0, kTrapAddress);
            break;
        case cmd::sc:
            setText(0, kCommunity);
            break;
        case cmd::lm: {
            const std::vector<int> codes = CodesOfCurrentModel(kLoopTypes);
            for (int k = 0; k < static_cast<int>(codes.size()) && k < count; ++k) {
                slot[k].SetNum(1, codes[k]);
                slot[k].SetNum(2, 0);
            }
            if (count > 0)
                slot[0].SetNum(2, ParamLimit(cmd::lm, 2, kLimitDef));
            break;
        }
        case cmd::yz:
        case cmd::zn:
            // Both cases bind every base loop to partition 1. BindLoop uses zn when the model has
            // it and yz otherwise, so the binding lands whichever slot is being set up.
            for (int loop = 1; loop <= BaseLoopCount(); ++loop)
                BindLoop(loop, 1);
            break;
        case cmd::ys:
            // Only model 9 has value 1 of its base loops' ys instances cleared to 0.
            if (CurrentModel() != 9)
                break;
            for (int k = 0; k < BaseLoopCount() && k < count; ++k)
                slot[k].SetNum(1, 0);
            break;
        case cmd::rm: {
            const std::vector<int> codes = CodesOfCurrentModel(kRelayTypes);
            for (int k = 0; k < static_cast<int>(codes.size()) && k < count; ++k) {
                slot[k].SetNum(1, codes[k]);
                // Each relay named in the table also gets the schema default for value 2.
                slot[k].SetNum(2, ParamLimit(cmd::rm, 2, kLimitDef));
            }
            break;
        }
        case cmd::rz: {
            const std::vector<int> partitions = CodesOfCurrentModel(kRelayPartitions);
            // Example: models 1 to 9 give {1,1,0,0}, so relays 1 and 2 get the set {1} and relays
            // 3 and 4 are given an empty set.
            for (int r = 1; r <= static_cast<int>(partitions.size()); ++r) {
                PartitionSet set;
                if (partitions[r - 1] > 0)
                    set.set(partitions[r - 1]);
                SetRelayPartitions(r, set);
            }
            break;
        }
        case cmd::so: {
            // Every partition the file can carry: on the expander model fewer than it has.
            const int last = std::min(PartitionCount(), ParamLimit(cmd::so, 2, kLimitMax));
            PartitionSet all;
            for (int p = 1; p <= last; ++p)
                all.set(p);
            // At most the first nine instances get value 2 listing partitions 1 to last. Then
            // instance 1 is marked absent and instance 2 present.
            for (int k = 0; k < 9 && k < count; ++k) {
                StoreSetInList(slot[k], 2, all, 1, last);
            }
            if (count > 0)
                slot[0].SetPresent(false);
            if (count > 1)
                slot[1].SetPresent(true);
            break;
        }
        case cmd::gk:
            // The first four instances, where present, get the built-in channel key; later
            // instances keep their value.
            for (int k = 0; k < 4; ++k)
                setText(k, Secrets().channelKey);
            break;
        case cmd::hs:
            setText(0, kUpdateSite);
            break;
        default:
            break;
    }
}

}  // namespace zorvel::model
