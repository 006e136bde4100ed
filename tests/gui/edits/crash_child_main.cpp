#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include "window/edits/recovery_file.h"
#include "window/main_window.h"
#include "window/startup.h"

// The desktop program as it starts (its start-up, its settings and recovery folders, the start
// file from the command line) with one edit typed into a field as a user types it. Once the edit
// is in the recovery file it says so on its standard output and runs on until it is killed.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto configurator = zorvel::window::StartConfigurator(app.arguments().mid(1));
    zorvel::window::TFormMain& main = *configurator->main;
    const QString folder = zorvel::window::DefaultRecoveryFolder();
    QObject::connect(&main, &zorvel::window::TFormMain::FirstShown, &main, [&main] {
        QTimer::singleShot(0, &main, [&main] {
            main.activateWindow();
            if (!QTest::qWaitForWindowActive(&main)) {
                QTextStream(stdout) << "not active" << Qt::endl;
            }
            auto* phone = main.findChild<QLineEdit*>("E_Common_PhoneNumber1");
            QTest::mouseClick(phone, Qt::LeftButton);
            QTest::keyClicks(phone, "89001234567");
            QTest::keyClick(phone, Qt::Key_Tab);
        });
    });
    auto* poll = new QTimer(&main);
    QObject::connect(poll, &QTimer::timeout, &main, [poll, folder] {
        if (!QDir(folder).entryList({"*.recovery"}, QDir::Files).isEmpty()) {
            poll->stop();
            QTextStream(stdout) << "edited " << folder << Qt::endl;
        }
    });
    poll->start(50);
    main.show();
    return app.exec();
}
