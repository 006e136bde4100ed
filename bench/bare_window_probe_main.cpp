// The baseline of the start-up benchmark: a bare Qt main window of the configurator's size,
// ending as soon as it has been shown.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setFixedSize(792, 551);
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
