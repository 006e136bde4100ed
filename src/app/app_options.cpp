/*
 * Only the first argument is looked at, and an empty list gives nothing; the version line is the
 * program name followed by the build-time ZORVEL_VERSION.
 */
#include "app/app_options.h"

#include "app/help.h"

namespace zorvel::app {

std::optional<std::string> InfoOptionText(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return std::nullopt;
    }
    const std::string version = "zorvel-configurator " ZORVEL_VERSION "\n";
    if (arguments.front() == "--version") {
        return version;
    }
    if (arguments.front() == "--help" || arguments.front() == "-h") {
        return HelpText();
    }
    return std::nullopt;
}

}  // namespace zorvel::app
