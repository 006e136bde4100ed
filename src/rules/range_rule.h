#pragma once

#include <optional>
#include <string>

#include "rules/fault.h"

// The shape most rules share: a number that must lie within its schema range.
namespace zorvel::rules {

// The schema range of value `param` of a key for the current model.
struct SchemaRange {
    int min;
    int max;
    bool Holds(int value) const { return value >= min && value <= max; }
};
SchemaRange RangeOf(std::uint8_t cmd, int param);

// A fault offering "Исправить" and the schema default of the value; texts are UTF-8.
Fault FixOrDefaultFault(const std::string& errorUtf8, const std::string& recommendationUtf8,
                        ParamRef target, const char* focus);

// A fault offering "Исправить" only; texts are UTF-8.
Fault FixOnlyFault(const std::string& errorUtf8, const std::string& recommendationUtf8,
                   const char* focus);

}  // namespace zorvel::rules
