#include "shell/label_width.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>

namespace zorvel::shell {
namespace {

// Keyed by the font's description and resolution and the text.
QHash<QString, int>& Widths() {
    static QHash<QString, int> widths = [] {
        QObject::connect(qApp, &QGuiApplication::fontDatabaseChanged, [] { Widths().clear(); });
        return QHash<QString, int>();
    }();
    return widths;
}

}  // namespace

int LabelTextWidth(const QLabel& label) {
    const QFontMetrics metrics = label.fontMetrics();
    const QString key =
        label.font().key() + '\n' + QString::number(metrics.fontDpi()) + '\n' + label.text();
    QHash<QString, int>& widths = Widths();
    if (const auto found = widths.constFind(key); found != widths.constEnd()) {
        return *found;
    }
    const int width = metrics.horizontalAdvance(label.text());
    widths.insert(key, width);
    return width;
}

}  // namespace zorvel::shell
