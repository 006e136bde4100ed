#include "editors/item_hint.h"

#include <QFontMetrics>
#include <QLabel>
#include <QToolTip>

#include "editors/editor_hooks.h"

namespace zorvel::editors {
namespace {

// Option hints separate their lines with carriage returns.
QString HintLines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

QLabel& ItemHintWindow() {
    static QLabel* window = [] {
        auto* label = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        label->setObjectName(QStringLiteral("ItemHintWindow"));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setContentsMargins(2, 0, 2, 0);  // with the frame: the 6 and 2 of ItemHintSize
        label->setPalette(QToolTip::palette());
        label->setFont(QToolTip::font());
        label->setFrameShape(QFrame::Box);
        label->setLineWidth(1);
        return label;
    }();
    return *window;
}

QSize ItemHintSize(const QString& text, int maxWidth) {
    const QFontMetrics metrics(ItemHintWindow().font());
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, maxWidth, 0x7FFF),
                                               Qt::TextWordWrap | Qt::AlignLeft, HintLines(text));
    return wrapped.size() + QSize(6, 2);
}

void ShowItemHint(const QRect& screenRect, const QString& text) {
    QLabel& window = ItemHintWindow();
    window.setText(HintLines(text));
    window.setGeometry(screenRect);
    window.show();
}

void ReleaseItemHint() {
    ItemHintWindow().hide();
}

void FinishPopupClose() {
    ReleaseItemHint();
    SetHintsShown(!HideHint());
}

}  // namespace zorvel::editors
