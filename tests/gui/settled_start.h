#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "window/main_window.h"

namespace zorvel::window::testing {

// Runs the event loop until the window has built the pages it put off at start-up, as it does
// once it has been painted; false when they were still owed after the time.
inline bool SettleStart(TFormMain& main, int timeoutMs = 5000) {
    const QDeadlineTimer deadline(timeoutMs);
    QCoreApplication::processEvents();
    while (main.PagesOwed() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return !main.PagesOwed();
}

}  // namespace zorvel::window::testing
