#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "platform/ibutton_reader.h"

class QWidget;

namespace zorvel::pages {

// Polls the iButton reader while a key code editor has the focus and types the serial number of
// a DS1990A key touched to the reader into it: End, twelve backspaces, the digits last first (the
// editor takes codes reversed) and Enter, then a beep. A key is typed once; it is typed again
// only after it has been off the reader for more polls than the reader remembers it.
class IButtonPoller : public QObject {
    Q_OBJECT

  public:
    static constexpr int kIntervalMs = 150;

    explicit IButtonPoller(QObject* parent = nullptr);

    // Forgets the seen keys, takes the editor as target and starts polling.
    void Start(QWidget& target);
    void Stop();
    bool Polling() const { return timer_.isActive(); }
    const platform::IButtonReader& Reader() const { return reader_; }

  private:
    void Poll();
    void Type(const QString& serial);

    platform::IButtonReader reader_;
    QPointer<QWidget> target_;
    QTimer timer_;
};

}  // namespace zorvel::pages
