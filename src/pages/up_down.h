#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace zorvel::pages {

// The up-down of a number editor: two arrow buttons beside the editor that step its value within
// a range. Pressing either gives the editor the focus, so that its row lights up.
class UpDown : public QWidget {
  public:
    UpDown(QLineEdit& associate, QWidget* parent);

    void SetRange(int min, int max);
    int Min() const { return min_; }
    int Max() const { return max_; }
    // Writes the position into the editor.
    void SetPosition(int position);

  private:
    void Step(int delta);

    QLineEdit& associate_;
    QToolButton* up_;
    QToolButton* down_;
    int min_ = 0;
    int max_ = 100;
};

}  // namespace zorvel::pages
