#include <QIcon>
#include <exception>
#include <iostream>

#include "app/app_icon.h"
#include "app/app_options.h"
#include "app/guarded_application.h"
#include "window/main_window.h"
#include "window/startup.h"

int main(int argc, char* argv[]) {
    if (const auto text = zorvel::app::InfoOptionText({argv + 1, argv + argc})) {
        std::cout << *text;
        return 0;
    }
    zorvel::app::GuardedApplication app(argc, argv);
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 256}) {
        icon.addPixmap(QPixmap::fromImage(zorvel::app::AppIcon(size)));
    }
    QApplication::setWindowIcon(icon);
    try {
        const auto configurator = zorvel::shell::StartConfigurator(app.arguments().mid(1));
        configurator->main->show();
        return app.exec();
    } catch (const std::exception& error) {
        zorvel::app::GuardedApplication::ReportError(QString::fromLocal8Bit(error.what()));
        return 1;
    }
}
