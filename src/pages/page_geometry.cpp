#include "pages/page_geometry.h"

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
            return tabs->width() - 2 * kTabFrame;
        }
    }
    return sheet.width();
}

}  // namespace zorvel::pages
