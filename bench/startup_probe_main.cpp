// The configurator's own start-up, ending as soon as the main window has been shown: the process
// that the start-up benchmark times.
#include <QApplication>
#include <QTimer>

#include "window/main_window.h"
#include "window/startup.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const auto configurator = zorvel::window::StartConfigurator(app.arguments().mid(1));
    QObject::connect(configurator->main.get(), &zorvel::window::TFormMain::FirstShown, &app,
                     [] { QTimer::singleShot(0, qApp, &QApplication::quit); });
    configurator->main->show();
    return app.exec();
}
