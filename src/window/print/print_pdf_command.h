#pragma once

#include "window/shell_kit.h"

#include <QStringList>
#include <QTextStream>

// zorvel-configurator --print-pdf OUT.pdf FILE [--key-file K] [--with-secrets]: opens FILE as
// the program does, writes its printed form to OUT.pdf and ends, without a window or a display.
namespace zorvel::window {

inline constexpr const char* kPrintPdfOption = "--print-pdf";

// Its exit statuses besides 0.
inline constexpr int kPrintPdfExitUsage = 64;
inline constexpr int kPrintPdfExitDataError = 65;  // FILE is no configuration or does not decipher
inline constexpr int kPrintPdfExitNoInput = 66;
inline constexpr int kPrintPdfExitCannotCreate = 73;

// Whether the command line (without the program itself) asks for the PDF form.
bool AsksForPrintPdf(const QStringList& arguments);

// Runs the command; messages go to err. Gives the exit status: 0 when OUT was written, 64 for a
// usage error, 66 when FILE or the key file cannot be read, 65 when FILE does not decipher with
// the key, 73 when OUT cannot be written.
int RunPrintPdf(const QStringList& arguments, QTextStream& err);

}  // namespace zorvel::window
