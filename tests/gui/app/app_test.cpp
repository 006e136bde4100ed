/*
 * Tests the command-line info options, the drawn application icon, and how GuardedApplication
 * handles exceptions thrown from event handlers. The program's main creates a GuardedApplication,
 * which the last test reaches through QCoreApplication::instance(). That test swaps the reporter
 * to collect messages and restores the default reporter afterwards.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <stdexcept>

#include "app/app_icon.h"
#include "app/app_options.h"
#include "app/guarded_application.h"

namespace zorvel::app {
namespace {

TEST(InfoOptions, HelpAndVersionOnlyAsTheFirstArgument) {
    // ZORVEL_VERSION is a build-time macro; the version text ends in a newline.
    const std::string version = std::string("zorvel-configurator ") + ZORVEL_VERSION + "\n";
    EXPECT_EQ(InfoOptionText({"--version"}), version);
    const auto help = InfoOptionText({"--help"});
    ASSERT_TRUE(help.has_value());
    // rfind(version, 0) returns 0 only when the help text begins with the version line.
    EXPECT_EQ(help->rfind(version, 0), 0u);
    EXPECT_NE(help->find("Использование: zorvel-configurator [-debug] [ФАЙЛ]"), std::string::npos);
    EXPECT_EQ(InfoOptionText({"-h"}), help);
    // An info option is recognised only as the first argument, so "--help" after a file name
    // returns nothing.
    for (const std::vector<std::string>& others :
         {std::vector<std::string>{}, {"config.ini"}, {"-debug"}, {"config.ini", "--help"}}) {
        EXPECT_FALSE(InfoOptionText(others).has_value());
    }
}

TEST(AppIcon, DrawnAtEveryInstalledSize) {
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage icon = AppIcon(size);
        EXPECT_EQ(icon.size(), QSize(size, size));
        // The corner must be fully transparent and the centre fully opaque at every size.
        EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0) << size;  // transparent corner
        EXPECT_EQ(icon.pixelColor(size / 2, size / 2).alpha(), 255) << size;
    }
}

// An object whose event handler fails.
class Failing : public QObject {
  public:
    // Throws only for User events; every other event goes to the base handler.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            throw std::runtime_error("broken handler");
        }
        return QObject::event(event);
    }
};

TEST(GuardedApplication, AnExceptionOfAHandlerIsReportedAndTheProgramGoesOn) {
    // The static_cast holds because this program's main creates a GuardedApplication.
    auto& app = static_cast<GuardedApplication&>(*QCoreApplication::instance());
    QStringList reported;
    app.SetReporter([&reported](const QString& error) { reported << error; });
    Failing failing;
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    // Both events are delivered; two reports show that the first exception did not stop the event
    // loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(reported, (QStringList{"broken handler", "broken handler"}));
    // Restores the default reporter, so the lambda capturing the local list is not called after
    // this test ends.
    app.SetReporter(&GuardedApplication::ReportError);
}

}  // namespace
}  // namespace zorvel::app
