#pragma once

#include "window/shell_kit.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QLineEdit;
class QTimer;
class QWidget;

namespace zorvel::window {

// Tells the main window when an edit on its pages may have come to an end: at once when the focus
// leaves one of its controls (typing in one field is one edit), and just after a click, a key or a
// wheel turn in the window has been handled. It also sends Ctrl+Z and Ctrl+Y to a field of the
// window while the field holds typing that is not yet an edit of its own, and to the window's
// history otherwise.
class EditWatcher : public QObject {
  public:
    // focusLeft runs when a control of the window loses the focus; inputDone after an input.
    EditWatcher(QWidget& window, std::function<void()> focusLeft, std::function<void()> inputDone);
    ~EditWatcher() override;

    // The focused field holds text typed since it got the focus or since the last edit.
    bool TypingInField() const;
    // The field's text as it is now counts as settled.
    void FieldSettled();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool InWindow(const QObject* object) const;
    void FocusChanged(QWidget* old, QWidget* now);

    QWidget& window_;
    std::function<void()> focusLeft_;
    QTimer* inputDone_;
    QPointer<QLineEdit> field_;
    QString fieldText_;
};

}  // namespace zorvel::window
