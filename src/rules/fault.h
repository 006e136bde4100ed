#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/com_device_config.h"

// What a validation rule reports: the texts of the error dialog, the answers it offers, where the
// default goes and which control the user is sent to.
namespace zorvel::rules {

// The answers the error dialog offers besides closing it.
enum class Answers : std::uint8_t {
    FixOnly,       // "Исправить"
    FixOrDefault,  // "Исправить" and "Установить "по-умолчанию""
};

// One parameter value: key command, index in the key's form, value 1 or 2.
struct ParamRef {
    std::uint8_t cmd;
    int index;
    int param;
};

struct Fault {
    std::string error;           // CP1251
    std::string recommendation;  // CP1251
    Answers answers = Answers::FixOnly;
    // The value that "Установить "по-умолчанию"" sets to its schema default (FixOrDefault only).
    std::optional<ParamRef> defaultTarget;
    std::string focus;  // object name of the control to correct
    // The cell of a grid control to make current, when the fault belongs to one item of a grid:
    // row and column counted with the grid's title row and number column, so row r shows item r.
    int focusRow = -1;
    int focusColumn = -1;
    // A copy of the default target's value that takes the default along with it (the port of a
    // mirrored server).
    std::optional<ParamRef> mirrorTarget = std::nullopt;
};

// Stores the schema default of the current model into the fault's default target and its
// mirror; does nothing for a fault without one.
void StoreDefault(const Fault& fault, model::T_ComDevice_Config& config);

}  // namespace zorvel::rules
