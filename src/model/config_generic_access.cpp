/*
 * Reaches parameter values by command: each call maps a command, an index i and a value number p
 * (1 or 2) to one stored instance. Locate takes the command's access rules, picks the schema row
 * for the model, turns i into a slot position by the key's index form and checks it against the
 * slot. Reading and Writing wrap Locate, and Writing also enforces the write rule. The typed
 * getters and setters elsewhere go through the Param and SetParam methods here. These give 0,
 * empty text, an empty set or false when no instance is found; ParamNum instead gives a per-key
 * number when the model lacks the key.
 */
#include <cstdlib>

#include "model/com_device_config.h"
#include "model/key_access.h"
#include "model/model_counts.h"

namespace zorvel::model {
namespace {

bool IsParam(int p) {
    return p == 1 || p == 2;
}

// The 0-based position that index i names in the key's form, or -1 when out of bounds.
int PositionOf(const KeyAccess& access, const TParamImage& row, int i) {
    // Example: with last 8, i=3 gives position 2, while i=0 or i=9 gives -1.
    auto within = [i](int last) { return i >= 1 && i <= last ? i - 1 : -1; };
    switch (access.form) {
        case IndexForm::Single:
            return 0;
        case IndexForm::Position:
            // The index is its own 1-based position, so a first above 1 leaves the lower slot
            // positions unused.
            return i >= access.first && i <= access.last ? i - 1 : -1;
        case IndexForm::InstanceCount:
            return within(InstanceCount(row));
        case IndexForm::Idx:
            // IndexMin maps to position 0, and IndexMax counts by its absolute value. Example:
            // IndexMin 0 and IndexMax -5 allow 0 to 5 at positions 0 to 5.
            return i >= row.IndexMin && i <= std::abs(row.IndexMax) ? i - row.IndexMin : -1;
        case IndexForm::BaseLoops:
            return within(BaseLoopCount());
        case IndexForm::Relays:
            return within(RelayCount());
        case IndexForm::Keys:
            return within(KeyCount());
    }
    return -1;
}

// Whether a writer may touch parameter p of the key at all.
bool Writable(const KeyAccess& access, ModelNumber model) {
    if (access.rule == WriteRule::ReadOnly)
        return false;
    // Model9Only keys are writable only when this configuration's own model is 9.
    return access.rule != WriteRule::Model9Only || model == 9;
}

}  // namespace

const T_ComDevice* T_ComDevice_Config::Locate(std::uint8_t cmd, int i, bool forReading) const {
    const KeyAccess* access = FindKeyAccess(cmd);
    if (!access)
        return nullptr;
    // Readers of keys marked readsCurrentModel use the current model's schema row; writers always
    // use this configuration's model.
    const ModelNumber model = forReading && access->readsCurrentModel ? CurrentModel() : model_;
    const int r = FindParam(cmd, model);
    if (r < 0)
        return nullptr;
    const int pos = PositionOf(*access, ParamRow(r), i);
    // The slot may be shorter than the index form allows, so the position is checked against it as
    // well.
    if (pos < 0 || pos >= SlotCount(cmd))
        return nullptr;
    return &slots_[cmd][pos];
}

const T_ComDevice* T_ComDevice_Config::Reading(std::uint8_t cmd, int i, int p) const {
    return IsParam(p) ? Locate(cmd, i, true) : nullptr;
}

T_ComDevice* T_ComDevice_Config::Writing(std::uint8_t cmd, int i, int p) {
    const T_ComDevice* device = IsParam(p) ? Locate(cmd, i, false) : nullptr;
    // FindKeyAccess is not null here, since Locate returned an instance only after finding it.
    if (!device || !Writable(*FindKeyAccess(cmd), model_))
        return nullptr;
    return const_cast<T_ComDevice*>(device);
}

bool T_ComDevice_Config::HasParam(std::uint8_t cmd) const {
    return FindParam(cmd, model_) >= 0;
}

int T_ComDevice_Config::ParamNum(std::uint8_t cmd, int i, int p) const {
    if (!IsParam(p))
        return 0;
    if (const T_ComDevice* device = Reading(cmd, i, p))
        return device->GetNum(p);
    const KeyAccess* access = FindKeyAccess(cmd);
    // When the model has no such parameter the key's missingNumber comes back; when it has one but
    // the index is out of range, 0.
    return access && !HasParam(cmd) ? access->missingNumber : 0;
}

bool T_ComDevice_Config::SetParamNum(std::uint8_t cmd, int i, int p, int v) {
    T_ComDevice* device = Writing(cmd, i, p);
    if (!device)
        return false;
    const KeyAccess& access = *FindKeyAccess(cmd);
    // Range rules check only value 1; value 2 goes straight to SetNum.
    if (p == 1) {
        const TParamImage& row = ParamRow(FindParam(cmd, model_));
        switch (access.rule) {
            case WriteRule::Within:
                if (v < access.low || v > access.high)
                    return false;
                break;
            case WriteRule::WithinLimits:
                if (v < row.Min1 || v > row.Max1)
                    return false;
                break;
            case WriteRule::AboveTwoIsZero:
                if (v > 2)
                    v = 0;
                break;
            case WriteRule::NeverReportsChange:
                device->SetNum(p, v);
                // The value is stored, but false is returned whatever it was, so callers never see
                // a change.
                return false;
            default:
                break;
        }
    }
    return device->SetNum(p, v);
}

std::string T_ComDevice_Config::ParamText(std::uint8_t cmd, int i, int p) const {
    const T_ComDevice* device = Reading(cmd, i, p);
    return device ? device->GetText(p) : std::string();
}

bool T_ComDevice_Config::SetParamText(std::uint8_t cmd, int i, int p, const std::string& s) {
    T_ComDevice* device = Writing(cmd, i, p);
    return device && device->SetText(p, s);
}

bool T_ComDevice_Config::ParamFlag(std::uint8_t cmd, int i, int p) const {
    const int value = ParamNum(cmd, i, p);
    const KeyAccess* access = FindKeyAccess(cmd);
    // With onlyOneIsOn a value such as 2 reads as off; otherwise any non-zero value is on.
    return access && access->onlyOneIsOn ? value == 1 : value != 0;
}

bool T_ComDevice_Config::SetParamFlag(std::uint8_t cmd, int i, int p, bool on) {
    return SetParamNum(cmd, i, p, on ? 1 : 0);
}

PartitionSet T_ComDevice_Config::ParamSet(std::uint8_t cmd, int i, int p) const {
    const T_ComDevice* device = Reading(cmd, i, p);
    if (!device)
        return {};
    const bool groups = p == 1 && FindKeyAccess(cmd)->set1 == SetBound::EventGroups;
    // Event group lists are read up to item 199, every other list up to 255.
    return SetFromList(*device, static_cast<std::uint8_t>(p), groups ? 199 : 255);
}

bool T_ComDevice_Config::SetParamSet(std::uint8_t cmd, int i, int p, const PartitionSet& set) {
    T_ComDevice* device = Writing(cmd, i, p);
    if (!device)
        return false;
    const KeyAccess& access = *FindKeyAccess(cmd);
    const auto list = static_cast<std::uint8_t>(p);
    // Value 2 always uses partition bounds 1 to PartitionCount(). Value 1 stores event groups in 0
    // to 16, and first-five-keys sets in 1 to KeyCount() with an extra argument of 5.
    switch (p == 1 ? access.set1 : SetBound::Partitions) {
        case SetBound::EventGroups:
            return StoreSetInList(*device, list, set, 0, 16);
        case SetBound::FirstFiveKeys:
            return StoreSetInList(*device, list, set, 1, KeyCount(), 5);
        case SetBound::Partitions:
            break;
    }
    return StoreSetInList(*device, list, set, 1, PartitionCount());
}

}  // namespace zorvel::model
