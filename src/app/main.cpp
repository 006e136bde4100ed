#include <QApplication>

#include "window/main_window.h"
#include "window/startup.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const auto configurator = zorvel::shell::StartConfigurator(app.arguments().mid(1));
    configurator->main->show();
    return app.exec();
}
