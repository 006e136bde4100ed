#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QTest>

#include "editors/edit_grid.h"
#include "pages_fixture.h"
#include "shell/focus_colouring.h"

namespace zorvel::pages::testing {
namespace {

// The colour that covers most of the control as it is drawn.
QColor DrawnColour(QWidget& control) {
    const QImage image = control.grab().toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(most)) {
            most = it.key();
        }
    }
    return QColor(most);
}

class FocusColourTest : public PagesTest {
  protected:
    // Tabs through the page from its first control once round; every check box and radio button
    // met must be drawn yellow while it has the focus and in the button face once left. Gives the
    // names of the buttons met.
    QStringList TabThroughButtons(const char* sheet) {
        Find<QTabWidget>("PagesParam").setCurrentWidget(&Find(sheet));
        QApplication::setActiveWindow(main_.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(main_.get()));
        QWidget& page = Find(sheet);
        QWidget* first = page.nextInFocusChain();
        while (first != &page &&
               !(page.isAncestorOf(first) && first->isVisible() && first->isEnabled() &&
                 (first->focusPolicy() & Qt::TabFocus) != 0)) {
            first = first->nextInFocusChain();
        }
        first->setFocus(Qt::TabFocusReason);
        QStringList met;
        QAbstractButton* previous = nullptr;
        for (int step = 0; step < 60; ++step) {
            QWidget* focused = QApplication::focusWidget();
            if (previous != nullptr) {
                EXPECT_EQ(DrawnColour(*previous), QApplication::palette().color(QPalette::Button))
                    << previous->objectName().toStdString() << " after leaving it";
                previous = nullptr;
            }
            auto* button = qobject_cast<QAbstractButton*>(focused);
            if (button != nullptr && page.isAncestorOf(button) && button->isCheckable()) {
                if (met.contains(button->objectName())) {
                    break;
                }
                met << button->objectName();
                EXPECT_EQ(DrawnColour(*button), shell::kFocusYellow)
                    << button->objectName().toStdString();
                previous = button;
            }
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        return met;
    }
};

TEST_F(FocusColourTest, ChecksAndRadioButtonsOfTheModesPageTurnYellowOnTab) {
    Show(1);
    const QStringList met = TabThroughButtons("Tab_Mode");
    for (const char* name :
         {"RB_Mode_SIMSymmetr", "CB_Mode_UnlockMode", "CB_Mode_LockNoIP", "CB_Mode_LogEnable"}) {
        EXPECT_TRUE(met.contains(name)) << name;
    }
}

TEST_F(FocusColourTest, ChecksOfTheCommonPageOfAModelWithoutModesPageTurnYellowOnTab) {
    Show(22);
    const QStringList met = TabThroughButtons("Tab_Common");
    EXPECT_TRUE(met.contains("CB_Mode_LogEnable")) << met.join(' ').toStdString();
}

// A grid with the focus turns yellow behind its cells, but its title row and number column keep
// the fixed colour.
TEST_F(FocusColourTest, AFocusedGridKeepsItsTitleRowAndNumberColumnInTheFixedColour) {
    Show(12);
    Find<QTabWidget>("PagesParam").setCurrentWidget(&Find("Tab_Shleifs"));
    QApplication::setActiveWindow(main_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
    auto& grid = Find<editors::TEditSG>("SG_Shleifs");
    grid.setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(grid.hasFocus());
    const QImage image = grid.grab().toImage();
    const QColor fixed = QApplication::palette().color(QPalette::Button);
    for (const QPoint cell : {QPoint(2, 0), QPoint(0, 3)}) {
        const QRect rect = grid.CellRect(cell.x(), cell.y());
        EXPECT_EQ(QColor(image.pixel(rect.left() + 2, rect.top() + 2)), fixed)
            << cell.x() << "," << cell.y();
    }
}

}  // namespace
}  // namespace zorvel::pages::testing
