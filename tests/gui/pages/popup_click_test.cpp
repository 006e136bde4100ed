#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "editors/edit_grid.h"
#include "grid_actions.h"
#include "pages_fixture.h"

namespace zorvel::pages::testing {
namespace {

// The click that closes a grid popup also does what it was aimed at.
TEST_F(PagesTest, TheClickThatClosesAGridPopupReachesItsTarget) {
    Show(12);
    auto& tabs = Find<QTabWidget>("PagesParam");
    tabs.setCurrentWidget(&Find("Tab_Keys"));
    auto& grid = Find<editors::TEditSG>("SG_Keys");
    editors::PopupEditor* popup = OpenCell(grid, 2, 1);
    ASSERT_NE(popup, nullptr);
    auto& hide = Find<QCheckBox>("CB_HideKeyCodes");
    const bool hidden = hide.isChecked();
    // Through the window, as the system delivers a user's click while the popup is open.
    QTest::mouseClick(main_->windowHandle(), Qt::LeftButton, {},
                      hide.mapTo(main_.get(), QPoint(8, hide.height() / 2)));
    QApplication::processEvents();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_NE(hide.isChecked(), hidden);

    popup = OpenCell(grid, 2, 1);
    ASSERT_NE(popup, nullptr);
    QTabBar& bar = *tabs.tabBar();
    QTest::mouseClick(
        main_->windowHandle(), Qt::LeftButton, {},
        bar.mapTo(main_.get(), bar.tabRect(tabs.indexOf(&Find("Tab_GPRS"))).center()));
    QApplication::processEvents();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(tabs.currentWidget(), &Find("Tab_GPRS"));
}

}  // namespace
}  // namespace zorvel::pages::testing
