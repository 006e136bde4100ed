#pragma once

#include <optional>
#include <string>
#include <vector>

// The key of an encrypted file on the command line. A key is a secret: it is never printed, and
// --key-file keeps it out of the process list.
namespace zorvel::cli {

struct KeyOption {
    std::optional<std::string> key;  // CP1251; nothing when no key option was given
    int status = 0;                  // a usage or input error when not 0
    std::string error;               // names the option or the file and the cause, never the key
};

// Takes "--key KEY" or "--key-file FILE" out of args. KEY and the key file's first line (without
// its line end; FILE "-" is standard input) are UTF-8 and come back in CP1251.
KeyOption TakeKeyOption(std::vector<std::string>& args);

}  // namespace zorvel::cli
