#pragma once

#include <string>
#include <string_view>

#include "model/current_model.h"

// Recognising the device model of a configuration text from which keys and indices it holds.
namespace zorvel::files {

// The model whose signature the text shows (models 15 to 20 told apart by `vc`); fallback when
// none matches.
model::ModelNumber DetectModelFromText(std::string_view text,
                                       model::ModelNumber fallback = model::CurrentModel());

// Reads the file in blocks (byte 0 as a line feed) and detects its model. Throws FileReadError.
model::ModelNumber DetectModelFromFile(const std::string& path);

}  // namespace zorvel::files
