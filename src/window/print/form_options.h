#pragma once

#include "window/shell_kit.h"

#include <string>

// What the user chose for one print of the form.
namespace zorvel::window::print {

struct PrintOptions {
    // "Печатать ключи и пароли": the file key, the access password, channel keys, GPRS and
    // Wi-Fi passwords and key codes print in clear; otherwise masked. It alone decides: what the
    // keys page hides on screen does not change the print.
    bool withSecrets = false;
    std::string printDate;  // CP1251, in the system's short date format
};

// The secret as printed: unchanged when shown, else "********"; an empty value stays empty.
std::string Secret(const std::string& value, bool shown);

}  // namespace zorvel::window::print
