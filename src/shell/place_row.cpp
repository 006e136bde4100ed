#include "shell/place_row.h"

#include <QLabel>
#include <cstdlib>

#include "shell/focus_colouring.h"
#include "shell/label_width.h"

namespace zorvel::shell {
namespace {

int TextWidth(const QLabel* label) {
    return label ? LabelTextWidth(*label) : 0;
}

int WidthOf(const QWidget* widget) {
    return widget ? widget->width() : 0;
}

void PlaceLabel(QLabel& label, int x, int top, int rowHeight, int width) {
    const int height = label.sizeHint().height();
    label.setGeometry(x, top + (rowHeight - height) / 2, width, height);
    HighlightControl(label, HighlightMode::Normal);
}

}  // namespace

int PlaceRow(int left, int top, int width, QWidget* upDown, QWidget* editor, QLabel* unitLabel,
             QLabel* captionLabel, QLabel* rowBack) {
    if (editor == nullptr && rowBack == nullptr) {
        return 0;
    }
    const int h = editor ? editor->height() : rowBack->height();
    if (top < 0) {
        top = -top - h;
    }
    int x = left;
    if (captionLabel != nullptr) {
        const int captionWidth =
            width < 0 && editor != nullptr
                ? -width - WidthOf(editor) - WidthOf(upDown) - TextWidth(unitLabel)
                : TextWidth(captionLabel);
        PlaceLabel(*captionLabel, x, top, h, captionWidth);
        x += captionWidth;
    }
    if (editor != nullptr) {
        if (captionLabel == nullptr && unitLabel == nullptr && rowBack == nullptr) {
            editor->resize(width, editor->height());
        }
        editor->move(x, top);
        x += editor->width();
    }
    if (upDown != nullptr) {
        upDown->move(x, top);
        x += upDown->width();
    }
    if (unitLabel != nullptr) {
        const int unitWidth = TextWidth(unitLabel);
        PlaceLabel(*unitLabel, x, top, h, unitWidth);
        x += unitWidth;
    }
    if (width == 0) {
        width = x - left;
    }
    if (rowBack != nullptr) {
        rowBack->setGeometry(left, top, std::abs(width), h);
        HighlightControl(*rowBack, HighlightMode::Normal);
        rowBack->lower();
    }
    return h;
}

}  // namespace zorvel::shell
