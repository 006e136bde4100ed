#pragma once

#include <string>

#include "model/com_device_config.h"

// The steps of opening a configuration that need no window, shared by the desktop program and
// the command-line tool. Both work through the shared configuration text buffer.
namespace zorvel::files {

// An empty path clears the buffer. Otherwise detects the file's model, switches to it when it
// differs from the current one (SwitchCurrentModel), and puts the file's text into the buffer.
// Throws FileReadError.
void OpenLoadFromFile(const std::string& path);

// Rebuilds the configuration for the current model, reads the buffer's text into it and completes
// the file keys `ks` with fileKey, the key an encrypted file was opened with (else empty). The
// desktop program rebuilds its pages afterwards.
void LoadFormFromFile(model::T_ComDevice_Config& config, const std::string& fileKey);

}  // namespace zorvel::files
