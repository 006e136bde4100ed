/*
 * Drives the loops page's grid the way a user does and checks both the cells and the stored
 * configuration. Each test picks a device model with Show, seeds loops through the configuration's
 * setters and calls Redraw_All to fill the pages. It then picks list items or types into cells and
 * reads the result back. The fixture's helpers take logical column numbers and map them through
 * editors::ShleifColumn, since the grid's columns vary by model: models 1 and 18 have four, model
 * 5 five and model 9 six. Check(false) runs the page's validation; runner_.answers scripts the
 * reply to its message and runner_.asked records what was shown, while UnLoad_All and Reopen carry
 * control values into the saved text and back.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include "editors/shleif_grid.h"
#include "grid_actions.h"
#include "model/commands.h"
#include "model/model_counts.h"
#include "pages/shleifs/page_shleifs.h"
#include "pages_fixture.h"

namespace zorvel::pages::testing {
namespace {

namespace cmd = model::cmd;

// Replies queued for the check's message. kFix makes Check fail and leaves focus on the offending
// cell. kDefault makes it store the default and pass: a delay of 90 for loop 21 in the expander
// test.
constexpr int kDefault = 1;
constexpr int kFix = 4;

// Items of the type list on models 1 to 9.
constexpr int kUnusedItem = 0;
// On model 5, picking this item stores loop mode 1 with a delay of 90.
constexpr int kEntryDelayItem = 1;
constexpr int kGuardItem = 3;  // "охранный", code 2
// A patrol loop belongs to no partition: picking it stores partition 0 and makes the partition
// cell read-only.
constexpr int kPatrolItem = 8;
// Two loops of this type in one partition make the check fail.
constexpr int kControlItem = 9;

// Logical columns.
constexpr int kType = 1;
constexpr int kDelay = 2;
constexpr int kName = 3;
constexpr int kPart = 4;
// Shown on model 9, whose grid has six columns.
constexpr int kRadio = 5;

// Wraps the shared grid helpers so each test names columns logically. Each call looks the grid up
// again by its object name.
class ShleifsPageTest : public PagesTest {
  protected:
    editors::TShleifSG& Grid() { return Find<editors::TShleifSG>("SG_Shleifs"); }
    QString Cell(int logical, int row) { return Grid().Cell(editors::ShleifColumn(logical), row); }
    // A cell counts as editable when the grid returns an in-place editor for it; read-only cells
    // give nullptr.
    bool Editable(int logical, int row) {
        return Grid().CellEditor(editors::ShleifColumn(logical), row) != nullptr;
    }
    // Opens the cell's list and chooses an item by its zero-based index. The index is not the
    // stored code: kGuardItem is item 3 but code 2.
    void Pick(int logical, int row, int item) {
        PickItem(Grid(), editors::ShleifColumn(logical), row, item);
    }
    void TypeIn(int logical, int row, const QString& text) {
        TypeInCell(Grid(), editors::ShleifColumn(logical), row, text);
    }
    // Saves the configuration's text and opens it again, as the desktop program does.
    void Reopen() {
        // Callers unload the controls first, since the saved text is built from the configuration.
        // After loading, the pages are created anew and filled from it.
        files::OpenLoadFromText(SavedText(Config()));
        files::LoadFormFromFile(Config(), "");
        main_->Create_All();
        main_->Redraw_All();
    }
    // Sensors are numbered from 1, while the yr instances count from 0. Parameter 1 set to 1 marks
    // the slot as registered, and parameter 2 holds the sensor's radio type.
    void RegisterSensor(int s, int radioType) {
        Config().Instance(cmd::yr, s - 1).SetNum(1, 1);
        Config().Instance(cmd::yr, s - 1).SetNum(2, radioType);
    }
};

TEST_F(ShleifsPageTest, ADelayTypeTakesNinetySecondsAndAnotherTypeDropsTheDelay) {
    Show(5);
    // Mode 2, the guard type, carries no delay, so the cell starts empty and read-only.
    Config().SetLoopMode(3, 2);
    Config().SetLoopDelay(3, 0);
    main_->Redraw_All();
    EXPECT_EQ(Cell(kDelay, 3), "");
    EXPECT_FALSE(Editable(kDelay, 3));

    Pick(kType, 3, kEntryDelayItem);
    EXPECT_EQ(editors::ShortText(Cell(kType, 3)), "охранный с задержкой (вход/выход)");
    EXPECT_EQ(Cell(kDelay, 3), "90");
    EXPECT_TRUE(Editable(kDelay, 3));
    EXPECT_EQ(Config().LoopMode(3), 1);
    EXPECT_EQ(Config().LoopDelay(3), 90);

    // A typed delay is stored at once, without unloading.
    TypeIn(kDelay, 3, "45");
    EXPECT_EQ(Config().LoopDelay(3), 45);
    // Switching to a type without delay resets the stored delay to 0, not only the cell.
    Pick(kType, 3, kGuardItem);
    EXPECT_EQ(Cell(kDelay, 3), "");
    EXPECT_FALSE(Editable(kDelay, 3));
    EXPECT_EQ(Config().LoopDelay(3), 0);
}

TEST_F(ShleifsPageTest, APatrolLoopLeavesItsPartitionAndAnotherTypeJoinsPartitionOne) {
    Show(5);
    Config().SetLoopMode(2, 2);
    Config().BindLoop(2, 3);
    main_->Redraw_All();
    EXPECT_EQ(Cell(kPart, 2), "3");

    Pick(kType, 2, kPatrolItem);
    EXPECT_EQ(editors::ShortText(Cell(kType, 2)), "ПАТРУЛЬ");
    EXPECT_EQ(Cell(kPart, 2), "");
    EXPECT_FALSE(Editable(kPart, 2));
    EXPECT_EQ(Config().LoopPartition(2), 0);

    // Leaving patrol puts the loop into partition 1 rather than restoring partition 3.
    Pick(kType, 2, kGuardItem);
    EXPECT_EQ(Cell(kPart, 2), "1");
    EXPECT_EQ(Config().LoopPartition(2), 1);
    // Item 4 of the partition list is partition 5, because items count from zero.
    Pick(kPart, 2, 4);
    EXPECT_EQ(Cell(kPart, 2), "5");
    EXPECT_EQ(Config().LoopPartition(2), 5);
}

TEST_F(ShleifsPageTest, AnUnusedLoopKeepsItsPartitionOnlyOnModel20) {
    const struct {
        model::ModelNumber model;
        const char* partition;
    } cases[] = {{20, "2"}, {4, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.model));
        Show(c.model);
        // Mode 7 is "не используется". Model 20 shows and keeps the partition of such a loop,
        // while model 4 shows an empty cell and unloads partition 0.
        Config().SetLoopMode(1, 7);
        Config().BindLoop(1, 2);
        main_->Redraw_All();
        EXPECT_EQ(Cell(kPart, 1), c.partition);
        main_->UnLoad_All();
        EXPECT_EQ(Config().LoopPartition(1), c.model == 20 ? 2 : 0);
    }
}

TEST_F(ShleifsPageTest, TwoControlLoopsOfAPartitionSendTheUserToTheFirst) {
    Show(5);
    main_->activateWindow();
    Pick(kType, 2, kControlItem);
    Pick(kType, 6, kControlItem);
    Pick(kPart, 6, 0);  // both in partition 1
    // Another tab is made current, so the check has to bring the loops tab forward itself.
    Find<QTabWidget>("PagesParam").setCurrentIndex(0);
    runner_.answers = {kFix};
    // The check reports the first of the two loops: focus lands on row 2, in the type column.
    EXPECT_FALSE(main_->PageOf(PageId::Shleifs).Check(false));
    ASSERT_EQ(runner_.asked.size(), 1u);
    EXPECT_EQ(runner_.asked[0].text,
              QString::fromUtf8("Для раздела задано больше одного управляющего шлейфа."));
    EXPECT_EQ(Find<QTabWidget>("PagesParam").currentWidget(), &Find("Tab_Shleifs"));
    EXPECT_EQ(main_->focusWidget(), &Grid());
    EXPECT_EQ(Grid().Row(), 2);
    EXPECT_EQ(Grid().Col(), editors::ShleifColumn(kType));

    // Moving loop 6 to partition 2 leaves one control loop per partition, so the check passes
    // without a message.
    Pick(kPart, 6, 1);
    runner_.asked.clear();
    EXPECT_TRUE(main_->PageOf(PageId::Shleifs).Check(false));
    EXPECT_TRUE(runner_.asked.empty());
}

TEST_F(ShleifsPageTest, ARadioSensorMovesToTheLoopItIsGivenTo) {
    Show(9);
    RegisterSensor(5, 12);
    RegisterSensor(7, 11);
    Config().SetLoopMode(1, 1);
    Config().SetLoopMode(3, 1);
    // Parameter 1 of loop 1's ys line names the sensor bound to that loop, here sensor 5.
    Config().SetParamNum(cmd::ys, 1, 1, 5);
    main_->Redraw_All();
    EXPECT_EQ(editors::ShortText(Cell(kRadio, 1)), "5:ИК \"Астра-5131\"");
    EXPECT_EQ(Cell(kRadio, 3), "---");

    Pick(kRadio, 3, 1);  // sensor 5, the first registered
    EXPECT_EQ(Cell(kRadio, 1), "---");
    EXPECT_EQ(editors::ShortText(Cell(kRadio, 3)), "5:ИК \"Астра-5131\"");
    // A sensor sits in one loop at a time: giving it to loop 3 clears loop 1's binding.
    EXPECT_EQ(Config().ParamNum(cmd::ys, 1, 1), 0);
    EXPECT_EQ(Config().ParamNum(cmd::ys, 3, 1), 5);

    // A loop holding a sensor offers only the types that fit it: "охранный" does not.
    auto* popup = OpenCell(Grid(), editors::ShleifColumn(kType), 3);
    ASSERT_NE(popup, nullptr);
    auto& types = static_cast<editors::TEditLB&>(*popup->Editor());
    EXPECT_FALSE(types.IsItemEnabled(kGuardItem));
    EXPECT_TRUE(types.IsItemEnabled(kUnusedItem));
    QTest::keyClick(&types, Qt::Key_Escape);
}

TEST_F(ShleifsPageTest, TheSupervisionTimeRangeFollowsTheNetworkMode) {
    Show(9);
    main_->activateWindow();
    // The radio group shows on model 9, unlike model 12 in the last test.
    EXPECT_TRUE(Find("GB_Radio").isVisibleTo(&Find("Tab_Shleifs")));
    EXPECT_FALSE(Find("CB_Radio_Litera").isEnabled());
    Find<QComboBox>("CB_Radio_NetMode").setCurrentIndex(0);
    // A supervision time of 50 is outside the range of network mode item 0, so the check fails and
    // focuses the timer edit.
    Find<QLineEdit>("E_Radio_Timer").setText("50");
    main_->UnLoad_All();
    runner_.answers = {kFix};
    EXPECT_FALSE(main_->PageOf(PageId::Shleifs).Check(false));
    ASSERT_EQ(runner_.asked.size(), 1u);
    EXPECT_EQ(runner_.asked[0].text,
              QString::fromUtf8("Недопустимая величина времени контроля радио-канала "));
    EXPECT_EQ(main_->focusWidget(), &Find("E_Radio_Timer"));

    // Network mode item 1 is stored as 2 in the yb line, and under it the same 50 passes.
    Find<QComboBox>("CB_Radio_NetMode").setCurrentIndex(1);
    main_->UnLoad_All();
    EXPECT_EQ(Config().ParamNum(cmd::yb, 0, 1), 2);
    runner_.asked.clear();
    EXPECT_TRUE(main_->PageOf(PageId::Shleifs).Check(false));
    EXPECT_TRUE(runner_.asked.empty());
}

TEST_F(ShleifsPageTest, ATypeTheModelDoesNotOfferOpensAsNotUsedWithAMessage) {
    Show(18);
    // Mode 1 is stored while model 18 is shown. The text is then read into a configuration rebuilt
    // for the same model, and the load itself rejects the type.
    Config().SetLoopMode(2, 1);
    const std::string text = SavedText(Config());
    Config().Rebuild(18);
    // Clearing here means only messages raised by the load are counted.
    runner_.asked.clear();
    files::OpenLoadFromText(text);
    files::LoadFormFromFile(Config(), "");
    main_->Create_All();
    main_->Redraw_All();
    ASSERT_EQ(runner_.asked.size(), 1u);
    EXPECT_EQ(runner_.asked[0].text, QString::fromUtf8("Недопустимый тип шлейфа №2"));
    EXPECT_EQ(editors::ShortText(Cell(kType, 2)), "не используется");
    // The rejected type is replaced by mode 7 in the configuration, not only in the cell.
    EXPECT_EQ(Config().LoopMode(2), 7);
    // Models 18 to 20 have no delay column.
    EXPECT_EQ(Grid().ColCount(), 4);
}

TEST_F(ShleifsPageTest, ExpanderRowsShowTheirLoopsAndKeepTheirDelays) {
    Show(14);
    // Expander 1 gets four loops starting at loop 20. Loop 21, its second, becomes an entry-delay
    // loop with no delay, which the check will flag.
    Config().SetExpanderType(1, 1);
    Config().SetExpanderLoopCount(1, 4);
    Config().SetExpanderFirstLoop(1, 20);
    Config().SetLoopMode(21, 1);
    Config().SetLoopDelay(21, 0);
    main_->Redraw_All();
    // The grid has nine rows: one header row, rows 1 to 4 ending with loop 4, then one row per
    // expander loop written as loop(expander-position), from 20(1-1) on.
    ASSERT_EQ(Grid().RowCount(), 9);
    EXPECT_EQ(Grid().Cell(0, 0), "№(Р-Ш)");
    EXPECT_EQ(Grid().Cell(0, 4), "4");
    EXPECT_EQ(Grid().Cell(0, 5), "20(1-1)");
    EXPECT_EQ(Grid().Cell(0, 6), "21(1-2)");
    EXPECT_EQ(Cell(kDelay, 6), "0");

    // The check sends the user to the row showing loop 21; the default stores its delay.
    main_->activateWindow();
    runner_.answers = {kFix};
    EXPECT_FALSE(main_->PageOf(PageId::Shleifs).Check(false));
    // The check points at row 6, the row showing loop 21, and not at a row numbered like the loop.
    EXPECT_EQ(Grid().Row(), 6);
    EXPECT_EQ(Grid().Col(), editors::ShleifColumn(kDelay));
    runner_.answers = {kDefault};
    EXPECT_TRUE(main_->PageOf(PageId::Shleifs).Check(false));
    EXPECT_EQ(Config().LoopDelay(21), 90);
    EXPECT_EQ(Cell(kDelay, 6), "90");

    TypeIn(kDelay, 6, "120");
    TypeIn(kName, 6, "Склад");
    EXPECT_EQ(Config().LoopDelay(21), 120);
    main_->UnLoad_All();
    // After a save and reload, the expander row keeps its delay and name, and loop 21 sits in
    // partition 1.
    Reopen();
    EXPECT_EQ(Config().LoopDelay(21), 120);
    EXPECT_EQ(Cell(kDelay, 6), "120");
    EXPECT_EQ(Cell(kName, 6), "Склад");
    EXPECT_EQ(Config().LoopPartition(21), 1);
}

TEST_F(ShleifsPageTest, ExpanderRowsStopAtTheLastLoopWithoutMessages) {
    Show(14);
    // Both expanders claim loops 5 to 128 (5 plus 124, minus one). The rows stop at the last loop,
    // and the overlap raises no message.
    for (int i : {1, 2}) {
        Config().SetExpanderLoopCount(i, 124);
        Config().SetExpanderFirstLoop(i, 5);
    }
    runner_.asked.clear();
    main_->Redraw_All();
    // One header row plus one row per loop; row 128 shows loop 128 as expander 2's 124th.
    EXPECT_EQ(Grid().RowCount(), model::TotalLoopCount() + 1);
    EXPECT_EQ(Grid().Cell(0, 128), "128(2-124)");
    EXPECT_TRUE(runner_.asked.empty());

    // Moving the expanders drops the old bindings: the rows follow at once.
    Config().SetExpanderLoopCount(1, 2);
    Config().SetExpanderFirstLoop(1, 50);
    Config().SetExpanderLoopCount(2, 0);
    main_->Redraw_All();
    // The rows are the header, four plain rows, and expander 1's loops 50 and 51; expander 2 now
    // has none.
    ASSERT_EQ(Grid().RowCount(), 7);
    EXPECT_EQ(Grid().Cell(0, 5), "50(1-1)");
    EXPECT_EQ(Grid().Cell(0, 6), "51(1-2)");
}

TEST_F(ShleifsPageTest, ColumnsCarryTheirOwnTitlesAndHints) {
    Show(5);
    // Model 5 has five columns, model 9 six with shorter titles, and model 1 four.
    EXPECT_EQ(Grid().ColCount(), 5);
    EXPECT_EQ(Cell(kPart, 0), "Раздел");
    EXPECT_TRUE(Grid().ColumnHint(editors::ShleifColumn(kPart)).startsWith("Номер раздела"));
    EXPECT_TRUE(Grid().ColumnHint(editors::ShleifColumn(kName)).startsWith("Псевдоним шлейфа"));
    Show(9);
    EXPECT_EQ(Grid().ColCount(), 6);
    EXPECT_EQ(Cell(kDelay, 0), "Задерж");
    EXPECT_EQ(Cell(kPart, 0), "РЗД");
    EXPECT_EQ(Cell(kRadio, 0), "Радио");
    Show(1);
    EXPECT_EQ(Grid().ColCount(), 4);
}

TEST_F(ShleifsPageTest, TheControlsBelowTheGridReachTheFile) {
    Show(12);
    // Model 12 shows the exit delay edit holding 90, and no radio group.
    EXPECT_EQ(Find<QLineEdit>("E_Shleif_ExitDelay").text(), "90");
    EXPECT_FALSE(Find("GB_Radio").isVisibleTo(&Find("Tab_Shleifs")));
    Find<QLineEdit>("E_Shleif_ExitDelay").setText("35");
    Find<QCheckBox>("CB_Shleif_EnterEnable").setChecked(true);
    Find<QComboBox>("CB_Shleif_AlarmRepeat").setCurrentIndex(3);
    main_->UnLoad_All();
    Reopen();
    // The typed exit delay, the entry checkbox and the alarm repeat item all survive a save and
    // reload.
    EXPECT_EQ(Config().ExitDelay(), 35);
    EXPECT_EQ(Find<QLineEdit>("E_Shleif_ExitDelay").text(), "35");
    EXPECT_TRUE(Find<QCheckBox>("CB_Shleif_EnterEnable").isChecked());
    EXPECT_EQ(Find<QComboBox>("CB_Shleif_AlarmRepeat").currentText(),
              "зафиксировать в Тревоге, после 3 Тревог");

    // On a model with one exit delay per partition the row is hidden.
    Show(22);
    EXPECT_FALSE(Find("E_Shleif_ExitDelay").isVisibleTo(&Find("Tab_Shleifs")));
}

}  // namespace
}  // namespace zorvel::pages::testing
