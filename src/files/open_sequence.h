#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "model/com_device_config.h"
#include "model/current_model.h"

// The steps of opening a configuration that need no window, shared by the desktop program and
// the command-line tool. Both work through the shared configuration text buffer.
namespace zorvel::files {

// What the program says of a file that holds no configuration (UTF-8).
inline constexpr std::string_view kNotConfigurationText = "Файл не является файлом конфигурации";

// A file in which the reader recognises no line; what() names the file and says so.
class NotConfigurationError : public std::runtime_error {
  public:
    explicit NotConfigurationError(const std::string& path);
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// An empty path clears the buffer. Otherwise reads the file in blocks (byte 0 as a line feed) and
// opens its text with OpenLoadFromText. Throws FileReadError, and NotConfigurationError when the
// text is refused.
void OpenLoadFromFile(const std::string& path);

// Detects the text's model (fallback when no signature matches). When the text holds no line the
// reader recognises for that model, returns false and changes nothing. Otherwise switches to the
// model when it differs from the current one (SwitchCurrentModel), puts the text into the buffer
// and returns true.
bool OpenLoadFromText(std::string_view text, model::ModelNumber fallback = model::CurrentModel());

// The model check of OpenLoadFromText without touching the buffer: switches to the text's model
// and returns true, or returns false and changes nothing.
bool SwitchToModelOfText(std::string_view text, model::ModelNumber fallback);

// Rebuilds the configuration for the current model, reads the buffer's text into it and completes
// the file keys `ks` with fileKey, the key an encrypted file was opened with (else empty). The
// desktop program rebuilds its pages afterwards.
void LoadFormFromFile(model::T_ComDevice_Config& config, const std::string& fileKey);

// Reads a plain configuration file into config as the model detected from its text, as opening it
// would, while the current model and the shared text buffer stay as they were (a file to compare
// with). Throws FileReadError, and NotConfigurationError when opening would refuse the text.
void LoadDetachedFromFile(const std::string& path, model::T_ComDevice_Config& config);
// The same for a text already read.
void LoadDetachedFromText(std::string_view text, model::T_ComDevice_Config& config);

// Reads a text the writer made for the current model back into config, as opening reads a file,
// without model detection or key completion and with the shared text buffer as it was (an earlier
// state of the configuration on the pages).
void ReadBackWrittenText(std::string_view text, model::T_ComDevice_Config& config);

}  // namespace zorvel::files
