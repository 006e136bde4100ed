#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <functional>
#include <utility>

namespace zorvel::shell {

// Watches the key presses that reach an object (also those its children pass on) and lets a
// handler take them: the handler returns true for a key it has handled.
class KeyPressFilter : public QObject {
  public:
    KeyPressFilter(QObject& watched, std::function<bool(int key)> handler)
        : QObject(&watched), handler_(std::move(handler)) {
        watched.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && handler_(static_cast<QKeyEvent*>(event)->key())) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<bool(int key)> handler_;
};

}  // namespace zorvel::shell
