#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/current_model.h"

// The parameter schema: which parameters each model has, with index ranges, value types, limits
// and defaults. Every decision about what a model offers is a lookup in this one table.
namespace zorvel::model {

// Value type of a parameter; the names are those of the key reference file.
enum class ValueType : std::uint8_t {
    None = 0,     // "---": no parameter
    Dig = 1,      // "DIG": a signed 32-bit number
    Str = 2,      // "STR": a string trimmed in files
    StrPlus = 3,  // "STR+": a string running to the end of its line
    DigList = 4,  // "DIG+": a list of up to 32 numbers
};

// Mask bit 0: the row applies to every model; otherwise bit m: it applies to model m (1..31).
using ModelMask = std::uint32_t;
inline constexpr ModelMask kAllModelsBit = 1;

// One schema row. Texts are CP1251. A minimum below 0 switches the range check off when a file
// is read; a default may lie outside its range.
struct TParamImage {
    ModelMask Models;
    std::uint8_t Cmd;  // command number 0..99, also the configuration slot
    std::string Key;   // empty for rows that are never written
    std::int16_t IndexMin;
    std::int16_t IndexMax;  // IndexMin = IndexMax = 0: the parameter has no index
    ValueType Type1;
    std::int32_t Min1, Def1, Max1;
    ValueType Type2;
    std::int32_t Min2, Def2, Max2;
    std::string Comment;  // "; " and the text, as printed in the key reference file
};

inline constexpr int kParamRowCount = 148;
inline constexpr int kCommandCount = 100;

// The whole schema in table order (row order matters: the first matching row wins).
const std::array<TParamImage, kParamRowCount>& ParameterSchema();

// Row access for readers and writers; row must be in 0..kParamRowCount-1.
const TParamImage& ParamRow(int row);

// Whether the row applies to the model (1..31; a higher model matches only all-model rows).
bool RowAppliesTo(const TParamImage& row, ModelNumber model);

// The first row with the command that applies to the model (kCurrentOrNoModel: CurrentModel()),
// or -1 when the model lacks the command.
int FindParam(std::uint8_t cmd, ModelNumber model);

// Whether the row has an index (IndexMin and IndexMax not both 0).
bool HasIndex(const TParamImage& row);

// How many instances the row describes: |IndexMax| - IndexMin + 1, or 1 when |IndexMax| equals
// IndexMin.
int InstanceCount(const TParamImage& row);

// Kinds of ParamLimit.
inline constexpr std::uint8_t kLimitMin = 0;
inline constexpr std::uint8_t kLimitDef = 1;
inline constexpr std::uint8_t kLimitMax = 2;

// Minimum, default or maximum of parameter 1 or 2 of the current model's row for the command;
// 0 for any other param or kind, and when the current model lacks the command.
std::int32_t ParamLimit(std::uint8_t cmd, int param, std::uint8_t kind);

}  // namespace zorvel::model
