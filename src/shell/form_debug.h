#pragma once

#include <QDialog>
#include <cstddef>

class QLabel;
class QPlainTextEdit;

namespace zorvel::shell {

// The file text dialog: shows the configuration text buffer (the last configuration file read).
// What is typed into it is never read back.
class TFormDebug : public QDialog {
  public:
    explicit TFormDebug(QWidget* parent);

    // A configuration is a few kilobytes; a larger file shows only its start, and says so.
    static constexpr std::size_t kShownBytes = 1024 * 1024;

    // Fills the memo from the shared configuration text buffer, at most kShownBytes of it.
    void ShowBuffer();

    QPlainTextEdit& memo_Debug() { return *memo_Debug_; }

  private:
    QPlainTextEdit* memo_Debug_;
    QLabel* L_Debug_Cut_;
};

}  // namespace zorvel::shell
