#pragma once

#include <bitset>
#include <cstdint>
#include <string>

// The model-filtered option lists: loop, relay and key types, SMS sending modes, SMS event
// groups and presets, radio sensor types and expander types. Every operation reads CurrentModel()
// at the time of the call. Texts are CP1251; an option text is the name, "|" and the hint, whose
// lines are separated by carriage returns.
namespace zorvel::model {

// An option colour: an RGB value, or a system colour that the front end maps to its palette.
struct OptionColour {
    enum class Kind : std::uint8_t { Rgb, Window, WindowText };
    Kind kind = Kind::Rgb;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const OptionColour&, const OptionColour&) = default;
};

inline constexpr OptionColour kWindowColour{OptionColour::Kind::Window};
inline constexpr OptionColour kWindowTextColour{OptionColour::Kind::WindowText};
inline constexpr OptionColour kLightRed{OptionColour::Kind::Rgb, 0xFF, 0xAA, 0xAA};
inline constexpr OptionColour kLightBlue{OptionColour::Kind::Rgb, 0xAA, 0xAA, 0xFF};
inline constexpr OptionColour kLightGreen{OptionColour::Kind::Rgb, 0x71, 0xFF, 0x71};
inline constexpr OptionColour kLightCyan{OptionColour::Kind::Rgb, 0xBB, 0xFF, 0xFF};

// The four tables of code records with an ordered per-model filter.
enum class OptionTable : std::uint8_t {
    SmsMode,    // sending mode of an SMS recipient (sn.1)
    LoopType,   // type of a loop (lm.1, lr.1)
    RelayType,  // type of a relay (rm.1)
    KeyType,    // type of a key (the marker of ua.1)
};

// A record number of an option table (0-based, as the defaults and accessors name them).
using OptionRecord = std::uint8_t;

// The number of filter rows of the table that apply to the current model.
int OptionCount(OptionTable table);

// The record of the n-th applying filter row (n from 1); 0 when there are fewer.
OptionRecord OptionRecordAt(OptionTable table, int n);

// The record of the first applying filter row whose record has this code; 0 when none.
OptionRecord OptionRecordOfCode(OptionTable table, int code);

// The stored value of a record; 0 for a record the table does not have.
int OptionCode(OptionTable table, OptionRecord record);

// The item background of a record; the window colour for a record the table does not have.
OptionColour OptionBackground(OptionTable table, OptionRecord record);

// The item text colour: the window text colour in every table (the relay grid paints with it).
OptionColour OptionTextColour(OptionTable table, OptionRecord record);

// Name + "|" + hint; empty for a record the table does not have.
const std::string& OptionText(OptionTable table, OptionRecord record);

// The list text alone (the part of OptionText before "|").
const std::string& OptionName(OptionTable table, OptionRecord record);

// The brief name of a key type; empty for record 0 and for records the table does not have.
const std::string& KeyTypeShortName(OptionRecord record);

// A set of event-group codes; the same 256-member set that holds partitions and keys.
using EventGroupSet = std::bitset<256>;

// Event groups (codes 1..14) and presets (codes above 100, each with the set of its groups)
// that apply to the current model, in table order.
int EventGroupCount();

// The code of the n-th applying row (n from 1); 0 when there are fewer.
int EventGroupCodeAt(int n);

// The group set of the n-th applying row: empty for a group, its groups for a preset, empty
// when there are fewer rows.
EventGroupSet EventGroupSetAt(int n);

// Name + "|" + hint of the first applying row with the code; empty when none.
const std::string& EventGroupText(int code);

// The background of an event group; the window colour for presets and unknown codes. The text
// colour of every group is kWindowTextColour.
OptionColour EventGroupBackground(int code);

// "НЕТ СООБЩЕНИЙ" for the empty set; else the matching preset's name or "ПОЛЬЗОВАТЕЛЬСКИЙ",
// followed (except for the preset of all groups) by ":" and the groups 1..16 as runs, "1,3-5".
std::string EventSetText(const EventGroupSet& set);

// The row colour of an SMS recipient's event set.
OptionColour EventSetColour(const EventGroupSet& set);

// The SMS sending-mode record that stands for an event set (sn.1 gets its code).
OptionRecord SendingModeOfEventSet(const EventGroupSet& set);

// Radio sensor types, not filtered by model.
inline constexpr int kRadioTypeCount = 19;

// Name + "|" + hint of the first radio type with the code; empty when none.
const std::string& RadioTypeText(int code);

// The code of radio type row i (1..kRadioTypeCount); 0 otherwise.
int RadioTypeCodeAt(int i);

// Whether a radio sensor of the type may be bound to a loop of the loop type code.
bool RadioCompatible(int loopCode, int sensorType);

// Name + "|" + hint of the expander type with the code on the current model; empty when none.
const std::string& ExpanderTypeTextOfCode(int code);

// The grid background of an expander type.
OptionColour ExpanderTypeColour(int code);

}  // namespace zorvel::model
