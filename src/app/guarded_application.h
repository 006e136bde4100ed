#pragma once

#include <QApplication>
#include <QString>
#include <functional>

namespace zorvel::app {

// The application object of the desktop program: an exception that escapes an event handler is
// logged and shown to the user instead of ending the program.
class GuardedApplication : public QApplication {
  public:
    using Reporter = std::function<void(const QString& error)>;

    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Logs the error and shows it in a message box; tests replace the showing.
    static void ReportError(const QString& error);
    void SetReporter(Reporter reporter) { reporter_ = std::move(reporter); }

  private:
    Reporter reporter_ = &GuardedApplication::ReportError;
};

}  // namespace zorvel::app
