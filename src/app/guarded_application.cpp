/*
 * Wraps QApplication::notify so that an exception thrown while an event is delivered goes to the
 * reporter instead of unwinding out of the event loop. notify then returns false, as for an event
 * that was not handled.
 */
#include "app/guarded_application.h"

#include <QMessageBox>
#include <exception>

namespace zorvel::app {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        reporter_(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        reporter_("неизвестное исключение");
    }
    return false;
}

void GuardedApplication::ReportError(const QString& error) {
    // The error is logged before the modal box is shown. The box's parent is the active window,
    // which is null when no window of the program is active.
    qCritical("zorvel-configurator: unexpected error: %s", qPrintable(error));
    QMessageBox::critical(QApplication::activeWindow(), "Ошибка",
                          "Внутренняя ошибка программы:\n" + error +
                              "\n\nДействие прервано, программа продолжает работу.");
}

}  // namespace zorvel::app
