#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace zorvel::shell {

// The file text dialog: shows the configuration text buffer (the last configuration file read).
// What is typed into it is never read back.
class TFormDebug : public QDialog {
  public:
    explicit TFormDebug(QWidget* parent);

    // Fills the memo from the shared configuration text buffer.
    void ShowBuffer();

    QPlainTextEdit& memo_Debug() { return *memo_Debug_; }

  private:
    QPlainTextEdit* memo_Debug_;
};

}  // namespace zorvel::shell
