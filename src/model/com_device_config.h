#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/com_device.h"
#include "model/current_model.h"
#include "model/parameter_schema.h"
#include "model/partition_set.h"

namespace zorvel::model {

// One device configuration: 100 slots, slot c holding the instances of command c in index order
// (position k holds index IndexMin + k of the command's row).
//
// Typed access follows one rule: the command's row is looked up for the configuration's Model()
// (the readers of command 48, the `so` set readers and TotalLoopsWithExpanders use
// CurrentModel()); a missing row or an index out of bounds reads 0, false, "" or the empty set,
// and a writer then stores nothing and returns false. A writer that stores returns whether the
// value changed. Counts used as bounds (loops, partitions, relays, keys) describe CurrentModel().
class T_ComDevice_Config {
  public:
    static constexpr int kSlotCount = 100;

    // Create: builds the configuration of the model with its defaults.
    explicit T_ComDevice_Config(ModelNumber model) { Rebuild(model); }
    static T_ComDevice_Config Create(ModelNumber model) { return T_ComDevice_Config(model); }

    // Discards every instance, then makes each command's instances for the model with the
    // schema's and the per-model defaults. Index bases and defaults come from CurrentModel()'s
    // rows; slot sizes follow the model (26 for model detection).
    void Rebuild(ModelNumber model);

    ModelNumber Model() const { return model_; }

    // Number of instances in slot cmd (0 for cmd >= kSlotCount).
    int SlotCount(std::uint8_t cmd) const;

    // The instance at a 0-based position; throws std::out_of_range outside the slot.
    T_ComDevice& Instance(std::uint8_t cmd, int pos) { return slots_.at(cmd).at(pos); }
    const T_ComDevice& Instance(std::uint8_t cmd, int pos) const { return slots_.at(cmd).at(pos); }

    // 1-based position of the last present instance of the slot, 0 when none.
    int LastPresentPosition(std::uint8_t cmd) const;

    // The slot is not empty and its first instance is present.
    bool FirstPresent(std::uint8_t cmd) const;

    friend bool operator==(const T_ComDevice_Config&, const T_ComDevice_Config&) = default;

    // --- Generic access: cmd is a command of model/commands.h, i the index in the key's form
    // (ignored for single-instance keys, a 1-based position, or the instance's index), p the
    // parameter 1 or 2. Per-key guards (accepted values, read-only keys) apply.

    bool HasParam(std::uint8_t cmd) const;
    int ParamNum(std::uint8_t cmd, int i, int p) const;
    bool SetParamNum(std::uint8_t cmd, int i, int p, int v);
    std::string ParamText(std::uint8_t cmd, int i, int p) const;
    bool SetParamText(std::uint8_t cmd, int i, int p, const std::string& s);
    // Not 0; for the keys that count only 1 as on, equal to 1.
    bool ParamFlag(std::uint8_t cmd, int i, int p) const;
    bool SetParamFlag(std::uint8_t cmd, int i, int p, bool on);
    // A "DIG+" list as a set, members bounded per key (normally 1..PartitionCount()).
    PartitionSet ParamSet(std::uint8_t cmd, int i, int p) const;
    bool SetParamSet(std::uint8_t cmd, int i, int p, const PartitionSet& set);

    // --- SIM cards.

    // `ms`.1 + 1 (1 or 2); 0 when the model lacks `ms`.
    int MasterSim() const;
    // v must be 1 or 2; stores v - 1.
    bool SetMasterSim(int v);

    // --- Loops: i counts 1..TotalLoopCount(); loops above BaseLoopCount() are expander loops
    // (`lb`, `lr`).

    std::string LoopName(int i) const;
    bool SetLoopName(int i, const std::string& s);
    // The loop type code; 0 (loop type record 0) when missing.
    int LoopMode(int i) const;
    bool SetLoopMode(int i, int v);
    // Limits are those of `lm`.2.
    int LoopDelay(int i) const;
    bool SetLoopDelay(int i, int v);
    // For a above BaseLoopCount(): the loop number of the (a - base)-th expander loop that is
    // bound to an expander (command 48), or a when there are fewer; a itself otherwise.
    int ExpanderLoopOrdinal(int a) const;
    // BaseLoopCount() plus the loop counts `ra`[k].1 of every expander.
    int TotalLoopsWithExpanders() const;
    // The partition of loop i (through `zn` lists or `yz`), 0 when none.
    int LoopPartition(int i) const;
    // Moves loop i into partition p (p = 0: into none).
    bool BindLoop(int i, int p);

    // --- Exit delays: one for the device (`xo` without index) or one per partition.

    int ExitDelay() const;
    bool SetExitDelay(int v);
    std::int32_t ExitDelayLimit(std::uint8_t kind) const;
    // p in 1..PartitionCount(); reads ExitDelay() when `xo` has no index.
    int PartitionExitDelay(int p) const;
    bool SetPartitionExitDelay(int p, int v);
    std::int32_t PartitionExitDelayLimit(std::uint8_t kind) const;

    // --- Radio system.

    // "i:" and the radio type text of `yr`[i].2's low byte; the type text alone for i = 0 or on
    // model 17.
    std::string RadioSensorCaption(int i) const;
    // The n-th sensor i in 1..192 that is registered (`yr`[i].1 != 0); 0 when none.
    int NthRegisteredRadioSensor(int n) const;
    // Caption of the radio fob of user i (models 9, 17 and 20; empty otherwise).
    std::string RadioKeyCaption(int i) const;
    // Whether registered sensor i may serve a loop of the type code (sensor 0 always may).
    bool RadioSensorFitsLoop(int loopCode, int i) const;

    // --- Relays: r in 1..RelayCount().

    // `rm`[r].1; the code of relay type record 1 when r is out of range.
    int RelayType(int r) const;
    bool SetRelayType(int r, int v);
    // Name + "|" + hint of the relay's type (of relay type record 1 when r is out of range).
    std::string RelayTypeText(int r) const;
    int RelayDelay(int r) const;
    bool SetRelayDelay(int r, int v);
    PartitionSet RelayPartitions(int r) const;
    bool SetRelayPartitions(int r, const PartitionSet& set);

    // --- Keys: k in 1..KeyCount(). `ua`[k].1 holds a type marker ("!" or "*") and the user
    // name, `ua`[k].2 the key code reversed against the file.

    // 1 for "!", 2 for "*", else 0 (the key type codes).
    int KeyMarker(int k) const;
    bool SetKeyMarker(int k, int marker);
    // The name without its marker (at most 10 characters).
    std::string KeyName(int k) const;
    // Keeps the current marker when the model offers it; cut to 10 characters.
    bool SetKeyName(int k, const std::string& name);
    std::string KeyCode(int k) const;
    // A non-empty code is padded on the right with "0" to 12 characters.
    bool SetKeyCode(int k, const std::string& code);
    // "Ключ №007" and, when named, ("name").
    std::string KeyCaption(int k) const;
    PartitionSet KeyPartitions(int k) const;
    bool SetKeyPartitions(int k, const PartitionSet& set);

    // --- SMS recipients: s in 1..9.

    // Event groups of `so`[s].1 (reads items up to 199, writes members 0..16).
    PartitionSet SmsEventGroups(int s) const;
    bool SetSmsEventGroups(int s, const PartitionSet& set);
    // Partitions of `so`[s].2.
    PartitionSet SmsPartitions(int s) const;
    bool SetSmsPartitions(int s, const PartitionSet& set);
    // Keys of `su`[s].1 (members 1..KeyCount(), at most the first five stored).
    PartitionSet SmsKeys(int s) const;
    bool SetSmsKeys(int s, const PartitionSet& set);
    // The first or the second `so` instance is present (after reading: the file had `so`).
    bool HasSmsEventSets() const;
    // Only the second `so` instance is present: the marker the defaults leave.
    bool SmsEventSetsAreDefaults() const;
    // Clears the presence of the second `so` instance.
    void ClearSmsEventSetsDefaultsMarker();
    // The recipients are set by event groups and partitions rather than by sending modes: the
    // model has `so` and the configuration marks it present.
    bool UsesSmsEventSets() const;

    // --- Servers: g = 1..2 the server group, k = 1..3 the server of the group (`gs` indices
    // 1..6); the third group k = 1..3 is `gs` indices 7..9.

    std::string GprsServer(int g, int k) const;
    bool SetGprsServer(int g, int k, const std::string& s);
    int GprsPort(int g, int k) const;
    bool SetGprsPort(int g, int k, int v);
    std::string ThirdServer(int k) const;
    bool SetThirdServer(int k, const std::string& s);
    int ThirdServerPort(int k) const;
    bool SetThirdServerPort(int k, int v);

    // --- Expanders: i is the index of `rl` and `ra`.

    int ExpanderType(int i) const;
    bool SetExpanderType(int i, int v);
    // Name + "|" + hint of the type; empty for a code that names no expander type of the
    // model; the "not assigned" text when i is out of range or the model lacks `rl`.
    std::string ExpanderTypeText(int i) const;
    int ExpanderPartition(int i) const;
    bool SetExpanderPartition(int i, int v);
    std::string ExpanderPartitionText(int i) const;
    int ExpanderLoopCount(int i) const;
    bool SetExpanderLoopCount(int i, int v);
    std::string ExpanderLoopCountText(int i) const;
    int ExpanderFirstLoop(int i) const;
    bool SetExpanderFirstLoop(int i, int v);
    std::string ExpanderFirstLoopText(int i) const;
    // Expanders 1..ExpanderCount() with a type code above 0.
    int UsedExpanderCount() const;
    // The n-th such expander, 0 when none.
    int NthUsedExpander(int n) const;

  private:
    // The instance that index i names for reading parameter p, or nullptr (the rule above).
    const T_ComDevice* Reading(std::uint8_t cmd, int i, int p) const;
    // As Reading, for writing: nullptr also when the key's writers may not store.
    T_ComDevice* Writing(std::uint8_t cmd, int i, int p);
    const T_ComDevice* Locate(std::uint8_t cmd, int i, bool forReading) const;
    void ApplyDefaults(std::uint8_t cmd);

    ModelNumber model_ = kCurrentOrNoModel;
    std::array<std::vector<T_ComDevice>, kSlotCount> slots_;
};

}  // namespace zorvel::model
