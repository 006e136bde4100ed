/*
 * Customises how the program's style looks and which hint a widget shows. ShellStyle overrides the
 * hint delay, the password character, the tab spacing and the menu overflow icon, and passes
 * everything else to QProxyStyle. HintController, used as an event filter, takes ToolTip events on
 * widgets and asks My_onShowHint for a text and an area. It then shows the text with a long
 * timeout, so the area decides when the hint goes. While hints are switched off it swallows every
 * ToolTip event. An empty hint lets the event travel on.
 */
#include "shell/hint_controller.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QWidget>

#include "shell/deferred_icon.h"

namespace zorvel::shell {
namespace {

// Long enough that a hint stays while the pointer stays; it still hides when the pointer leaves.
constexpr int kHintShowMs = 60 * 60 * 1000;

constexpr int kTabHorizontalSpace = 10;

QTableWidget* GridOf(QWidget& watched) {
    if (auto* grid = qobject_cast<QTableWidget*>(watched.parentWidget())) {
        return grid;  // the viewport or the header of a grid
    }
    return qobject_cast<QTableWidget*>(&watched);
}

// The area is the column's strip across the full height of the watched widget, so the hint hides
// once the pointer moves to another column.
QString ColumnHint(QTableWidget& grid, QWidget& watched, const QPoint& pos, QRect& area) {
    const QPoint inViewport = grid.viewport()->mapFrom(&watched, pos);
    const int column = grid.columnAt(inViewport.x());
    // Negative when the pointer is beyond the last column.
    if (column < 0) {
        return {};
    }
    const QTableWidgetItem* header = grid.horizontalHeaderItem(column);
    auto* editor = header
                       ? qobject_cast<QWidget*>(header->data(kColumnEditorRole).value<QObject*>())
                       : nullptr;
    if (editor == nullptr) {
        return {};
    }
    const int x = grid.columnViewportPosition(column);
    area = QRect(watched.mapFrom(grid.viewport(), QPoint(x, 0)),
                 QSize(grid.columnWidth(column), watched.height()));
    return editor->toolTip();
}

}  // namespace

// Every menu bar asks for this icon when it is made; it shows only when the menus overflow.
QIcon ShellStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                               const QWidget* widget) const {
    // Only the overflow icon, asked for without an option, is deferred; every other request goes
    // straight to QProxyStyle.
    if (option != nullptr || (icon != SP_ToolBarHorizontalExtensionButton &&
                              icon != SP_ToolBarVerticalExtensionButton)) {
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    // QPointer guards both captures: if the style is gone when the icon is first read, the result
    // is an empty icon, and if the widget is gone, a null widget is passed.
    return DeferredIcon([style = QPointer(this), icon, widget = QPointer(widget)] {
        return style ? style->QProxyStyle::standardIcon(icon, nullptr, widget) : QIcon();
    });
}

int ShellStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const {
    if (metric == PM_TabBarTabHSpace) {
        return kTabHorizontalSpace;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int ShellStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
    switch (hint) {
        case SH_ToolTip_WakeUpDelay:
            return kHintDelayMs;
        case SH_LineEdit_PasswordCharacter:
            return '*';
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

QString HintController::My_onShowHint(QWidget& watched, const QPoint& pos, QRect& area) const {
    if (pages_ != nullptr && &watched == pages_->tabBar()) {
        const int index = pages_->tabBar()->tabAt(pos);  // hidden tabs take no room
        if (index < 0) {
            return {};
        }
        area = pages_->tabBar()->tabRect(index);
        // The page widget's tooltip is used, and area is the whole tab, so moving between tabs
        // replaces the hint.
        return pages_->widget(index)->toolTip();
    }
    if (QTableWidget* grid = GridOf(watched)) {
        return ColumnHint(*grid, watched, pos, area);
    }
    return watched.toolTip();
}

bool HintController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) {
        return QObject::eventFilter(watched, event);
    }
    // Accepting the event here also stops Qt's own tooltip from showing.
    if (!shown_) {
        return true;
    }
    auto* widget = static_cast<QWidget*>(watched);
    const auto* help = static_cast<QHelpEvent*>(event);
    QRect area;
    const QString hint = My_onShowHint(*widget, help->pos(), area);
    if (hint.isEmpty()) {
        return false;  // the event travels on to the parent, which may have a hint
    }
    // The hint closes when the pointer leaves area, which is a tab, a column strip or, when empty,
    // the whole widget.
    QToolTip::showText(help->globalPos(), hint, widget, area, kHintShowMs);
    return true;
}

}  // namespace zorvel::shell
