#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include "pages_fixture.h"

namespace zorvel::pages::testing {
namespace {

// A control the user clicks or types into.
bool IsActiveControl(const QWidget& w) {
    return qobject_cast<const QAbstractButton*>(&w) != nullptr ||
           qobject_cast<const QLineEdit*>(&w) != nullptr ||
           qobject_cast<const QComboBox*>(&w) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(&w) != nullptr ||
           qobject_cast<const QAbstractSlider*>(&w) != nullptr ||
           qobject_cast<const QAbstractItemView*>(&w) != nullptr;
}

// The part of the widget that shows on the sheet: its rectangle cut by every parent's.
QRect ShownRect(const QWidget& w, const QWidget& sheet) {
    QRect shown(w.mapTo(&sheet, QPoint(0, 0)), w.size());
    for (const QWidget* p = w.parentWidget(); p != nullptr && p != &sheet; p = p->parentWidget()) {
        shown &= QRect(p->mapTo(&sheet, QPoint(0, 0)), p->size());
    }
    return shown;
}

// The widget's ancestor (or itself) whose parent is the given one.
const QWidget* ChildOnPath(const QWidget* w, const QWidget* parent) {
    while (w != nullptr && w->parentWidget() != parent) {
        w = w->parentWidget();
    }
    return w;
}

// Whether upper is drawn above lower: later children of their common parent stand on top.
bool DrawnAbove(const QWidget& upper, const QWidget& lower) {
    for (const QWidget* common = lower.parentWidget(); common != nullptr;
         common = common->parentWidget()) {
        if (common->isAncestorOf(&upper)) {
            const QObjectList& children = common->children();
            return children.indexOf(ChildOnPath(&upper, common)) >
                   children.indexOf(ChildOnPath(&lower, common));
        }
    }
    return false;
}

QString NameOf(const QWidget& w) {
    return w.objectName().isEmpty()
               ? QString("%1 in %2")
                     .arg(w.metaObject()->className(), w.parentWidget()->objectName())
               : w.objectName();
}

// Every visible control of every page of every model stands clear of every widget drawn above
// it, so that all of it takes the user's clicks.
TEST_F(PagesTest, NothingCoversAControlOnAnyPageOfAnyModel) {
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        Show(m);
        auto& tabs = Find<QTabWidget>("PagesParam");
        for (int t = 0; t < tabs.count(); ++t) {
            if (!tabs.isTabVisible(t)) {
                continue;
            }
            tabs.setCurrentIndex(t);
            QWidget& sheet = *tabs.widget(t);
            std::vector<const QWidget*> shown;
            for (const QWidget* w : sheet.findChildren<QWidget*>()) {
                if (!w->isWindow() && w->isVisibleTo(&sheet) && !ShownRect(*w, sheet).isEmpty()) {
                    shown.push_back(w);
                }
            }
            for (const QWidget* control : shown) {
                if (!IsActiveControl(*control)) {
                    continue;
                }
                const QRect area = ShownRect(*control, sheet);
                for (const QWidget* other : shown) {
                    if (other == control || other->isAncestorOf(control) ||
                        control->isAncestorOf(other)) {
                        continue;
                    }
                    if (ShownRect(*other, sheet).intersects(area) && DrawnAbove(*other, *control)) {
                        ADD_FAILURE()
                            << "model " << int(m) << ", " << sheet.objectName().toStdString()
                            << ": " << NameOf(*other).toStdString() << " covers "
                            << NameOf(*control).toStdString();
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace zorvel::pages::testing
