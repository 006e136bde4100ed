#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/com_device_config.h"
#include "model/current_model.h"

// The writer of configuration texts: every instance of every key the model has, in command order,
// so a saved file is always complete. The caller ends each line with CR LF.
namespace zorvel::files {

// Appends the configuration's lines for the model (callers pass CurrentModel()).
void WriteConfigText(const model::T_ComDevice_Config& config, std::vector<std::string>& lines,
                     model::ModelNumber model);

// The line of the instance at position pos of command cmd; empty when the model lacks the
// command, its key is empty, or the instance has a negative index.
std::string FormatLine(const model::T_ComDevice_Config& config, std::uint8_t cmd, int pos,
                       model::ModelNumber model);

// Appends blanks until the line is at least 45 characters long.
void PadLine(std::string& line);

}  // namespace zorvel::files
