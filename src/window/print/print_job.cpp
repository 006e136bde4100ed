/*
 * Connects the form to Qt paint devices. PrintOn opens a painter on a printer or a PDF writer,
 * wraps it in a QtPrintCanvas and a PrintEngine, and runs PrintForm. The public functions first
 * set the printer's job title, or the PDF page layout and metadata, then call PrintOn. The PDF is
 * written into an in-memory buffer, so no file is touched here.
 */
#include "window/print/print_job.h"

#include <QBuffer>
#include <QDate>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "shell/qt_text.h"
#include "window/print/print_engine.h"
#include "window/print/print_form.h"
#include "window/print/qt_print_canvas.h"

namespace zorvel::window::print {
namespace {

constexpr int kPdfResolution = 600;
constexpr double kPdfMarginMillimetres = 10;

bool PrintOn(QPagedPaintDevice& device, const model::T_ComDevice_Config& config,
             const PrintOptions& options) {
    QPainter painter;
    // A device that cannot be painted on gives false before anything is laid out.
    if (!painter.begin(&device)) {
        return false;
    }
    QtPrintCanvas canvas(device, painter);
    PrintEngine engine(canvas);
    PrintForm(engine, config, options);
    // Success is the result of end(), so a device that fails while finishing its output also gives
    // false.
    return painter.end();
}

}  // namespace

PrintOptions OptionsForToday() {
    PrintOptions options;
    options.printDate =
        shell::ToCp1251(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    return options;
}

bool PrintConfiguration(QPrinter& printer, const model::T_ComDevice_Config& config,
                        const PrintOptions& options) {
    printer.setDocName(shell::ToQString(JobTitle(config)));
    return PrintOn(printer, config, options);
}

QByteArray PdfOfConfiguration(const model::T_ComDevice_Config& config,
                              const PrintOptions& options) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives only in this block, so it is gone before the buffer's bytes are taken.
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setTitle(shell::ToQString(JobTitle(config)));
        writer.setCreator(QStringLiteral("zorvel-configurator"));
        const double margin = kPdfMarginMillimetres;
        // A4 portrait with 10 mm margins on every side; the painter's origin is then at the margin
        // corner, as it is for a printer's printable area.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(margin, margin, margin, margin),
                                         QPageLayout::Millimeter));
        if (!PrintOn(writer, config, options)) {
            // A failed render gives an empty array, which the callers take as "could not be made".
            return {};
        }
    }
    return buffer.data();
}

}  // namespace zorvel::window::print
