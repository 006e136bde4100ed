#pragma once

#include <string>
#include <string_view>

#include "model/com_device_config.h"

// The steps of opening a configuration that need no window, shared by the desktop program and
// the command-line tool. Both work through the shared configuration text buffer.
namespace zorvel::files {

// An empty path clears the buffer. Otherwise reads the file in blocks (byte 0 as a line feed) and
// opens its text with OpenLoadFromText. Throws FileReadError.
void OpenLoadFromFile(const std::string& path);

// Detects the text's model, switches to it when it differs from the current one
// (SwitchCurrentModel), and puts the text into the buffer.
void OpenLoadFromText(std::string_view text);

// Rebuilds the configuration for the current model, reads the buffer's text into it and completes
// the file keys `ks` with fileKey, the key an encrypted file was opened with (else empty). The
// desktop program rebuilds its pages afterwards.
void LoadFormFromFile(model::T_ComDevice_Config& config, const std::string& fileKey);

// Reads a plain configuration file into config as the model detected from its text, as opening it
// would, while the current model and the shared text buffer stay as they were (a file to compare
// with). Throws FileReadError.
void LoadDetachedFromFile(const std::string& path, model::T_ComDevice_Config& config);
// The same for a text already read.
void LoadDetachedFromText(std::string_view text, model::T_ComDevice_Config& config);

}  // namespace zorvel::files
