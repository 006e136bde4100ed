#include <QApplication>
#include <QTextStream>
#include <cstdio>

#include "window/main_window.h"
#include "window/print/print_pdf_command.h"
#include "window/startup.h"

namespace {

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (zorvel::shell::AsksForPrintPdf(Arguments(argc, argv))) {
        // The PDF form needs no window, so it runs where there is no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        QTextStream err(stderr);
        return zorvel::shell::RunPrintPdf(app.arguments().mid(1), err);
    }
    QApplication app(argc, argv);
    const auto configurator = zorvel::shell::StartConfigurator(app.arguments().mid(1));
    configurator->main->show();
    return app.exec();
}
