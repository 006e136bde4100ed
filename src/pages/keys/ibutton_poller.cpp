/*
 * Polls the iButton reader every kIntervalMs with a timer while the target editor is visible and
 * focused, and replays a serial it reads as posted key events. Start must come first; Poll stops
 * itself once the target is gone, hidden or unfocused.
 */
#include "pages/keys/ibutton_poller.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zorvel::pages {
namespace {

// Posts a press and a release. The events are queued, so they arrive in posting order after the
// current handler returns.
void PostKey(QWidget& target, int key, const QString& text = {}) {
    QCoreApplication::postEvent(&target,
                                new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(&target,
                                new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

}  // namespace

IButtonPoller::IButtonPoller(QObject* parent) : QObject(parent) {
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &IButtonPoller::Poll);
}

void IButtonPoller::Start(QWidget& target) {
    reader_.ClearSeen();
    target_ = &target;
    timer_.start();
}

void IButtonPoller::Stop() {
    timer_.stop();
    target_ = nullptr;
}

void IButtonPoller::Poll() {
    // The editor may have been closed or destroyed without telling.
    if (target_ == nullptr || !target_->isVisible() || !target_->hasFocus()) {
        Stop();
        return;
    }
    if (const auto serial = reader_.Poll()) {
        Type(QString::fromStdString(*serial));
    }
}

void IButtonPoller::Type(const QString& serial) {
    QWidget& target = *target_;
    // End, then one backspace per character, clears text as long as the serial before the reversed
    // characters and Return are posted. For example, a 12-character serial posts 12 backspaces.
    PostKey(target, Qt::Key_End);
    for (int i = 0; i < serial.size(); ++i) {
        PostKey(target, Qt::Key_Backspace);
    }
    for (auto c = serial.crbegin(); c != serial.crend(); ++c) {
        PostKey(target, 0, QString(*c));
    }
    PostKey(target, Qt::Key_Return);
    QApplication::beep();
}

}  // namespace zorvel::pages
