/*
 * Keeps one frameless QLabel, built on the first call and styled like a tooltip, that the list
 * popups use for long item text. ItemHintSize measures text wrapped at a width and leaves that
 * text set in the label. ShowItemHint places and shows the label, and ReleaseItemHint hides it.
 * FinishPopupClose hides it and also switches the application's hint display back according to
 * HideHint. Carriage returns become line feeds before any measuring or showing.
 */
#include "editors/item_hint.h"

#include <QFontMetrics>
#include <QLabel>
#include <QToolTip>
#include <algorithm>

#include "editors/editor_hooks.h"

namespace zorvel::editors {
namespace {

// Option hints separate their lines with carriage returns.
QString HintLines(QString text) {
    // Pairs are replaced before lone carriage returns; the other order would turn each pair into
    // two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

QLabel& ItemHintWindow() {
    // The label has no parent and is not deleted here; the static pointer is set once, on the
    // first call.
    static QLabel* window = [] {
        auto* label = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        label->setObjectName(QStringLiteral("ItemHintWindow"));
        label->setWordWrap(true);
        label->setIndent(0);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setContentsMargins(2, 0, 2, 0);  // with the frame: the 6 and 2 of ItemHintSize
        QPalette palette = QToolTip::palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
        palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
        label->setPalette(palette);
        label->setAutoFillBackground(true);
        label->setFont(QToolTip::font());
        label->setFrameShape(QFrame::Box);
        label->setLineWidth(1);
        return label;
    }();
    return *window;
}

QSize ItemHintSize(const QString& text, int maxWidth) {
    QLabel& window = ItemHintWindow();
    const QFontMetrics metrics(window.font());
    // Only the width is limited; the large height bound lets the wrapped text grow downwards
    // freely.
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, maxWidth, 0x7FFF),
                                               Qt::TextWordWrap | Qt::AlignLeft, HintLines(text));
    // The label lays its text out its own way; its height for this width is what it needs.
    const int width = wrapped.width() + 6;
    // The text is set before heightForWidth so that the label measures this text, and it stays set
    // for a following ShowItemHint.
    window.setText(HintLines(text));
    // Example: text wrapped to 100 by 30 gives a width of 106 and a height of at least 32.
    return QSize(width, std::max(wrapped.height() + 2, window.heightForWidth(width)));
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
    // If HideHint returns true, hints are switched off; if it returns false or is unset, they are
    // switched on.
    SetHintsShown(!HideHint());
}

}  // namespace zorvel::editors
