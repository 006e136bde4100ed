/*
 * Works out a tab sheet's client size from the nearest QTabWidget above it rather than from the
 * sheet, whose own size may not be laid out yet. The tab frame comes off each side, and the tab
 * bar's hinted height comes off the height as well; with no tab widget above, the sheet's own size
 * is returned.
 */
#include "pages/page_geometry.h"

#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace zorvel::pages {
namespace {

// The frame a tab control draws around its pages, on each side.
constexpr int kTabFrame = 4;

}  // namespace

int SheetClientWidth(const QWidget& sheet) {
    for (const QWidget* w = sheet.parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            // E.g. a tab widget 600 wide gives 600 - 2 * 4 = 592.
            return tabs->width() - 2 * kTabFrame;
        }
    }
    return sheet.width();
}

int SheetClientHeight(const QWidget& sheet) {
    for (const QWidget* w = sheet.parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            // E.g. height 400 with a tab bar hinting 25 gives 400 - 25 - 8 = 367.
            return tabs->height() - tabs->tabBar()->sizeHint().height() - 2 * kTabFrame;
        }
    }
    return sheet.height();
}

}  // namespace zorvel::pages
