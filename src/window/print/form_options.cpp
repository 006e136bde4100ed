/*
 * Prints eight asterisks whatever the length; an empty value stays empty.
 */
#include "window/print/form_options.h"

namespace zorvel::window::print {

std::string Secret(const std::string& value, bool shown) {
    return shown || value.empty() ? value : std::string(8, '*');
}

}  // namespace zorvel::window::print
