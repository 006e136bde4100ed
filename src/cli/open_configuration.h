#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/key_option.h"
#include "model/com_device_config.h"
#include "rules/page_stores.h"

namespace zorvel::cli {

// Opens FILE as the desktop program does and loads it into config: an encrypted file (".cry")
// deciphered with the key (which the configuration keeps as its file key), any other file with
// its model detected. With asModel the text is read as that model instead. What opening and
// saving unedited do to it in the desktop program is done too; notices (when given) receive what
// opening shows. On failure reports
// "zorvel-cli COMMAND: FILE: cause" on err and returns the exit status: 66 for an unreadable
// file, 65 for a file that holds no configuration, 64 for an encrypted file without a key, 2, 3
// or 4 for a file that does not decipher.
std::optional<int> OpenConfiguration(std::string_view command, const std::string& path,
                                     const KeyOption& key,
                                     std::optional<model::ModelNumber> asModel,
                                     model::T_ComDevice_Config& config, std::ostream& err,
                                     rules::Notices* notices = nullptr);

}  // namespace zorvel::cli
