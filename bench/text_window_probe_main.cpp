// A second baseline of the start-up benchmark: the bare window with one line of text in the
// program's font. A window that shows text starts the system's font machinery before it is shown;
// the bare window starts it only at exit. Ends as soon as it has been shown and prints the
// processor time it used.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include "probe_report.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QFont font("Liberation Sans");
    font.setPixelSize(12);
    QApplication::setFont(font);
    QMainWindow window;
    window.setFixedSize(792, 551);
    auto* label = new QLabel(QString::fromUtf8("Общие"), &window);
    label->adjustSize();
    window.show();
    QTimer::singleShot(0, &app, [] {
        PrintCpuMilliseconds();
        QApplication::quit();
    });
    return app.exec();
}
