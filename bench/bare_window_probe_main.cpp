// The baseline of the start-up benchmark: a bare Qt main window of the configurator's size,
// ending as soon as it has been shown and printing the processor time it used. With "--resident" it
// prints its resident memory first. With "--text" it shows one line of text in the program's font:
// a window that shows text starts the system's font machinery before it is shown, the bare window
// only at exit.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include "probe_report.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool resident = app.arguments().contains("--resident");
    const bool text = app.arguments().contains("--text");
    if (text) {
        // Before any widget, as the configurator does, so that no other font is ever looked up.
        QFont font("Liberation Sans");
        font.setPixelSize(12);
        QApplication::setFont(font);
    }
    QMainWindow window;
    window.setFixedSize(792, 551);
    if (text) {
        auto* label = new QLabel(QString::fromUtf8("Общие"), &window);
        label->adjustSize();
    }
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
