#pragma once

#include <cstdint>

// How the generic accessors of T_ComDevice_Config address and guard each key.
namespace zorvel::model {

// How the index argument i picks an instance.
enum class IndexForm : std::uint8_t {
    Single,         // one instance; i is not used
    Position,       // 1-based position within first..last
    InstanceCount,  // 1-based position within the row's instance count
    Idx,            // the instance's Index, within IndexMin..IndexMax of the row
    BaseLoops,      // 1-based position within BaseLoopCount()
    Relays,         // 1-based position within RelayCount()
    Keys,           // 1-based position within KeyCount()
};

// What a writer accepts.
enum class WriteRule : std::uint8_t {
    Any,
    ReadOnly,            // no parameter is written
    Model9Only,          // written only when the configuration is of model 9
    Within,              // parameter 1 only within low..high
    WithinLimits,        // parameter 1 only within Min1..Max1 of the row
    AboveTwoIsZero,      // parameter 1: a value above 2 is stored as 0
    NeverReportsChange,  // stored, but the writer always returns false
};

// Members that a set writer stores.
enum class SetBound : std::uint8_t {
    Partitions,     // 1..PartitionCount()
    EventGroups,    // 0..16; read back only items up to 199
    FirstFiveKeys,  // 1..KeyCount(), at most five members
};

struct KeyAccess {
    std::uint8_t cmd;
    IndexForm form = IndexForm::Single;
    std::int16_t first = 0, last = 0;  // bounds of IndexForm::Position
    WriteRule rule = WriteRule::Any;
    std::int32_t low = 0, high = 0;  // bounds of WriteRule::Within
    bool onlyOneIsOn = false;        // a flag reads true only for 1
    bool readsCurrentModel = false;  // readers look the row up for CurrentModel()
    std::int32_t missingNumber = 0;  // what a number reader gives when the model lacks the key
    SetBound set1 = SetBound::Partitions;
};

// The access entry of the command; nullptr for commands without accessors.
const KeyAccess* FindKeyAccess(std::uint8_t cmd);

}  // namespace zorvel::model
