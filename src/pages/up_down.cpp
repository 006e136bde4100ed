/*
 * A pair of arrow buttons that steps the integer in a line editor. Each click parses the editor's
 * text, adds or subtracts one, and writes the value back clamped to the range; a text that is not
 * a number becomes the minimum. Pressing either button first passes the editor to
 * shell::Event_UpDownMouseDown.
 */
#include "pages/up_down.h"

#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

#include "shell/focus_colouring.h"

namespace zorvel::pages {
namespace {

constexpr int kWidth = 17;

QToolButton* MakeArrow(QWidget& parent, Qt::ArrowType arrow) {
    auto* button = new QToolButton(&parent);
    button->setArrowType(arrow);
    // Holding a button down repeats its clicks.
    button->setAutoRepeat(true);
    // The buttons never take the focus from the editor.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

UpDown::UpDown(QLineEdit& associate, QWidget* parent)
    : QWidget(parent),
      associate_(associate),
      up_(MakeArrow(*this, Qt::UpArrow)),
      down_(MakeArrow(*this, Qt::DownArrow)) {
    // The buttons split the editor's height; an odd height of 21 gives 10 to the up arrow and 11
    // to the down arrow.
    const int height = associate.height();
    resize(kWidth, height);
    up_->setGeometry(0, 0, kWidth, height / 2);
    down_->setGeometry(0, height / 2, kWidth, height - height / 2);
    for (QToolButton* button : {up_, down_}) {
        connect(button, &QToolButton::pressed, this,
                [this] { shell::Event_UpDownMouseDown(associate_); });
    }
    connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void UpDown::SetRange(int min, int max) {
    min_ = min;
    max_ = max;
}

void UpDown::SetPosition(int position) {
    // Writes the number without checking it against the range.
    associate_.setText(QString::number(position));
}

void UpDown::Step(int delta) {
    bool ok = false;
    const int value = associate_.text().toInt(&ok);
    // Clamps to the range: with a max of 100, stepping up from 100 stays at 100.
    SetPosition(ok ? std::clamp(value + delta, min_, max_) : min_);
}

}  // namespace zorvel::pages
