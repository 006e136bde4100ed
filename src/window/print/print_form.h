#pragma once

#include <string>

#include "model/com_device_config.h"
#include "window/print/form_options.h"
#include "window/print/print_engine.h"
#include "window/shell_kit.h"

// The printed configuration form: its blocks in order, placed on the pages, and its footer.
namespace zorvel::window::print {

// Prints the whole form of the configuration from the top of the first page. The configuration
// is only read.
void PrintForm(PrintEngine& engine, const model::T_ComDevice_Config& config,
               const PrintOptions& options);

// The title of the print job (CP1251): the model's name with the alias and the identifier.
std::string JobTitle(const model::T_ComDevice_Config& config);

}  // namespace zorvel::window::print
