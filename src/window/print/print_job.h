#pragma once

#include <QByteArray>
#include <QString>

#include "model/com_device_config.h"
#include "window/print/form_options.h"
#include "window/shell_kit.h"

class QPagedPaintDevice;
class QPrinter;

// Printing the form on a printer, into a preview or into a PDF document.
namespace zorvel::window::print {

// The options of a print now: the date in the system's short format; secrets masked.
PrintOptions OptionsForToday();

// Prints the form of the configuration on the device; false when the device cannot be painted
// on. A printer gets the job title.
bool PrintConfiguration(QPrinter& printer, const model::T_ComDevice_Config& config,
                        const PrintOptions& options);

// The form as a PDF document on A4, with margins like a printer's; empty when it could not be
// made.
QByteArray PdfOfConfiguration(const model::T_ComDevice_Config& config, const PrintOptions& options);

}  // namespace zorvel::window::print
