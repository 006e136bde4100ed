// The baseline of the start-up benchmark: a bare Qt main window of the configurator's size,
// ending as soon as it has been shown and printing the processor time it used. With "--resident" it
// prints its resident memory first.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include "probe_report.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool resident = app.arguments().contains("--resident");
    QMainWindow window;
    window.setFixedSize(792, 551);
    window.show();
    QTimer::singleShot(0, &app, [&window, resident] {
        if (resident) {
            window.grab();
            PrintResidentKilobytes();
        }
        PrintCpuMilliseconds();
        QApplication::quit();
    });
    return app.exec();
}
