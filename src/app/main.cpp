/*
 * The entry point has three paths. --help and --version are answered before any Qt object exists.
 * --print-pdf runs headless on the offscreen platform. Any other command line opens the main
 * window with the drawn icon. An exception thrown while starting is reported and ends the program
 * with 1, while exceptions during exec are caught by GuardedApplication::notify.
 */
#include <QIcon>
#include <QTextStream>
#include <cstdio>
#include <exception>
#include <iostream>

#include "app/app_icon.h"
#include "app/app_options.h"
#include "app/guarded_application.h"
#include "window/main_window.h"
#include "window/print/print_pdf_command.h"
#include "window/startup.h"

namespace {

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    // argv[0] is skipped, and each argument is decoded from the local 8-bit encoding.
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The vector is built from argv+1 up to argv+argc; with only the program name the range is
    // empty and nothing is printed.
    if (const auto text = zorvel::app::InfoOptionText({argv + 1, argv + argc})) {
        std::cout << *text;
        return 0;
    }
    if (zorvel::window::AsksForPrintPdf(Arguments(argc, argv))) {
        // The PDF form needs no window, so it runs where there is no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        zorvel::app::GuardedApplication app(argc, argv);
        QTextStream err(stderr);
        // mid(1) drops the program name before the options are parsed.
        return zorvel::window::RunPrintPdf(app.arguments().mid(1), err);
    }
    zorvel::app::GuardedApplication app(argc, argv);
    QIcon icon;
    // Several sizes are added so that each place the icon is shown can use the closest one rather
    // than a scaled copy.
    for (const int size : {16, 32, 48, 64, 256}) {
        icon.addPixmap(QPixmap::fromImage(zorvel::app::AppIcon(size)));
    }
    QApplication::setWindowIcon(icon);
    try {
        // configurator stays alive until exec returns, because the shown window is reached through
        // it.
        const auto configurator = zorvel::window::StartConfigurator(app.arguments().mid(1));
        configurator->main->show();
        return app.exec();
    } catch (const std::exception& error) {
        zorvel::app::GuardedApplication::ReportError(QString::fromLocal8Bit(error.what()));
        return 1;
    }
}
