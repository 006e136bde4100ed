/*
 * Tests the partitions page: a grid with one row per partition, where the exit delay is edited in
 * column kDelayColumn, and the page's check, which puts its question to the scripted runner. Each
 * test calls Show with a model and then reads the grid through Grid() and the stored values
 * through Config(). The answers must be in runner_.answers before Check runs. The runner records
 * each question it receives in runner_.asked.
 */
#include <QAction>
#include <QTabWidget>

#include "editors/row_coloured_grids.h"
#include "grid_actions.h"
#include "model/commands.h"
#include "pages_fixture.h"
#include "shell/form_question.h"

namespace zorvel::pages::testing {
namespace {

// These are the answers the scripted runner gives to the check's question. With kDefault, the
// check stores the default value and returns true. With kFix, it returns false and makes the bad
// cell current.
constexpr int kDefault = 1;
constexpr int kFix = 4;
// Row 0 holds the headers and column 0 the partition number, so partition n is row n. For model 22
// that gives 5 rows for 4 partitions.
constexpr int kDelayColumn = 1;

class PartsPageTest : public PagesTest {
  protected:
    editors::TPartsSG& Grid() { return Find<editors::TPartsSG>("SG_Parts"); }
};

TEST_F(PartsPageTest, EveryPartitionHasARowAndEscapeStillStoresTheDelay) {
    Show(22);
    EXPECT_TRUE(TabShown("Tab_Parts"));
    ASSERT_EQ(Grid().RowCount(), 5);
    EXPECT_EQ(Grid().Cell(kDelayColumn, 0), "Задержка на выход (секунды)");
    EXPECT_EQ(Grid().Cell(0, 4), "4");
    EXPECT_EQ(Grid().Cell(kDelayColumn, 2), "90");

    // Escape after typing still commits the text, so both the cell and the configuration hold 45.
    TypeInCell(Grid(), kDelayColumn, 2, "45", Qt::Key_Escape);
    EXPECT_EQ(Grid().Cell(kDelayColumn, 2), "45");
    EXPECT_EQ(Config().PartitionExitDelay(2), 45);
    TypeInCell(Grid(), kDelayColumn, 3, "120");
    EXPECT_EQ(Config().PartitionExitDelay(3), 120);
    // Finding 120 in the saved text shows that the typed value reached the written configuration,
    // not only the in-memory one.
    EXPECT_NE(SavedText(Config()).find("120"), std::string::npos);
}

TEST_F(PartsPageTest, AnEmptyDelayIsStoredAsZeroAndTheCheckFindsIt) {
    Show(14);
    // Model 14 has 16 partitions under the header row, so row 16 is the last partition.
    ASSERT_EQ(Grid().RowCount(), 17);
    TypeInCell(Grid(), kDelayColumn, 16, "");
    EXPECT_EQ(Config().PartitionExitDelay(16), 0);

    // Another tab is made current first, so that the check is seen to bring Tab_Parts back.
    Find<QTabWidget>("PagesParam").setCurrentIndex(0);
    runner_.answers = {kFix};
    EXPECT_FALSE(main_->PageOf(PageId::Parts).Check(false));
    ASSERT_EQ(runner_.asked.size(), 1u);
    EXPECT_EQ(runner_.asked[0].text,
              QString::fromUtf8("Недопустимая величина времени выхода для раздела."));
    EXPECT_EQ(Find<QTabWidget>("PagesParam").currentWidget(), &Find("Tab_Parts"));
    EXPECT_EQ(Grid().Row(), 16);
    EXPECT_EQ(Grid().Col(), kDelayColumn);

    runner_.answers = {kDefault};
    EXPECT_TRUE(main_->PageOf(PageId::Parts).Check(false));
    // The default answer puts 90 into both the configuration and the cell, the same value the
    // first test reads for partition 2 after Show.
    EXPECT_EQ(Config().PartitionExitDelay(16), 90);
    EXPECT_EQ(Grid().Cell(kDelayColumn, 16), "90");
}

TEST_F(PartsPageTest, AModelWithoutThePageHasNeitherTabNorGrid) {
    Show(22);
    // Show's defaults differ from the start-up configuration in the header line: they are
    // unsaved changes that the change of model asks about.
    runner_.answers = {shell::TFormQuestion::kDontSave};
    // This menu action changes the model. The kDontSave answer queued above lets it go on without
    // saving.
    main_->findChild<QAction*>("mnu_Device5")->trigger();
    EXPECT_FALSE(TabShown("Tab_Parts"));
    EXPECT_EQ(main_->findChild<QWidget*>("SG_Parts"), nullptr);
    // Partitions by `zn` lists: the loops grid shows them in its partition column.
    auto* loops = main_->findChild<editors::TEditSG*>("SG_Shleifs");
    ASSERT_NE(loops, nullptr);
    EXPECT_EQ(loops->ColCount(), 5);
    EXPECT_EQ(loops->Cell(4, 0), "Раздел");
}

}  // namespace
}  // namespace zorvel::pages::testing
