// The configurator's own start-up, ending as soon as the main window has been shown: the process
// that the start-up benchmark times; it prints the processor time it used. With "--resident" it
// ends once every page is built instead, and prints its resident memory.
#include <QApplication>
#include <QTimer>

#include "pages/page_order.h"
#include "probe_report.h"
#include "window/main_window.h"
#include "window/startup.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool resident = arguments.removeAll("--resident") > 0;
    const auto configurator = zorvel::window::StartConfigurator(arguments);
    zorvel::window::TFormMain& main = *configurator->main;
    QObject::connect(&main, &zorvel::window::TFormMain::FirstShown, &app, [&main, resident] {
        QTimer::singleShot(0, qApp, [&main, resident] {
            if (resident) {
                for (int id = 0; id < zorvel::pages::kPageCount; ++id) {
                    main.PageOf(static_cast<zorvel::pages::PageId>(id)).Sheet().grab();
                }
                PrintResidentKilobytes();
            }
            PrintCpuMilliseconds();
            QApplication::quit();
        });
    });
    main.show();
    return app.exec();
}
