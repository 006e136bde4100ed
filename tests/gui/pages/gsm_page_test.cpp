/*
 * Drives the GSM dialing page through the main window the way a user would, and checks both what
 * it shows and what reaches the configuration. The GsmPageTest fixture, built on PagesTest, finds
 * the page's grid, its two combo boxes and the grid's type list by object name. OpenCell and
 * PickType select a grid cell and press Enter to open its popup. SaveAndReopen writes the
 * configuration to text, loads it back and redraws every page. Each test calls Show with a model
 * number first, because whether the tab appears and how many types the list holds depend on it.
 * Check outcomes are read from runner_: its answers decide what a check does after asking its
 * question, and its asked list records every question.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "editors/editor_factories.h"
#include "editors/list_editors.h"
#include "editors/mask_editors.h"
#include "editors/row_coloured_grids.h"
#include "files/config_writer.h"
#include "files/open_sequence.h"
#include "files/text_routines.h"
#include "model/commands.h"
#include "model/options/gsm_options.h"
#include "pages/gsm/page_gsm.h"
#include "pages_fixture.h"
#include "shell/hint_table.h"

namespace zorvel::pages::testing {
namespace {

namespace cmd = model::cmd;
using editors::TGsmLB;
using editors::TGsmSG;

// Answer given to runner_ for a check's question. After it, the tests expect the check to return
// false and focus to land on the faulty grid cell.
constexpr int kFix = 4;

// Builds the QString from UTF-8 so that the Cyrillic literals compare equal to the widget texts.
QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class GsmPageTest : public PagesTest {
  protected:
    TGsmSG& Grid() { return Find<TGsmSG>("SG_GSM"); }
    // The type name a line shows.
    QString TypeCell(int row) { return editors::ShortText(Grid().Cell(2, row)); }
    QComboBox& DataMode() { return Find<QComboBox>("CB_GSM_DataMode"); }
    QComboBox& Protocol() { return Find<QComboBox>("CB_GSM_Protocol"); }
    // The list inside the popup editor the grid keeps for column 2. The static_cast relies on that
    // popup's editor being a TGsmLB.
    TGsmLB& TypeList() {
        return static_cast<TGsmLB&>(*editors::FindColumnEditor<TGsmLB>(&Grid(), 2)->Editor());
    }
    // Each item's text holds the display name before the first '|'. section keeps only that part,
    // so these names compare directly with cell texts.
    QStringList TypeItems() {
        QStringList names;
        for (int i = 0; i < TypeList().count(); ++i) {
            names << TypeList().item(i)->text().section('|', 0, 0);
        }
        return names;
    }

    // Opens the editor of a cell as the user does: select it, press Enter.
    void OpenCell(int col, int row) {
        // Unlike the header's OpenCell, this one first makes the GSM tab current so the grid can
        // take the key, and it returns nothing. Callers check the editor's visibility themselves.
        main_->activateWindow();
        Find<QTabWidget>("PagesParam").setCurrentWidget(&Find("Tab_GSM"));
        Grid().SetCurrentCell(col, row);
        Grid().setFocus();
        QTest::keyClick(&Grid(), Qt::Key_Return);
    }

    // Picks the type at list position index for line row through the popup.
    void PickType(int row, int index) {
        OpenCell(2, row);
        // An ASSERT inside a void helper only returns from PickType. The calling test carries on
        // and reports its own failures.
        ASSERT_TRUE(TypeList().isVisible());
        TypeList().setCurrentRow(index);
        QTest::keyClick(&TypeList(), Qt::Key_Return);
    }

    // Saves as the desktop program does and opens the saved text again.
    void SaveAndReopen() {
        // UnLoad_All first moves the controls into Config, so the written text includes edits not
        // yet stored. The text is then opened and loaded back into Config, and Redraw_All refills
        // the controls from it.
        main_->UnLoad_All();
        std::vector<std::string> lines;
        files::WriteConfigText(Config(), lines, model::CurrentModel());
        files::OpenLoadFromText(files::JoinLines(lines));
        files::LoadFormFromFile(Config(), "");
        main_->Redraw_All();
    }
};

TEST_F(GsmPageTest, ThePageFollowsTheModel) {
    // One row per model: whether the tab shows, and how many types its list offers. Models 10 and
    // 22 hide the tab, so the rest of the loop is skipped for them.
    const struct {
        model::ModelNumber model;
        bool shown;
        int types;
    } cases[] = {{5, true, 8}, {18, true, 5}, {21, true, 8}, {10, false, 0}, {22, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.model));
        Show(c.model);
        EXPECT_EQ(TabShown("Tab_GSM"), c.shown);
        if (!c.shown) {
            continue;
        }
        EXPECT_EQ(shell::HelpContext(Find("Tab_GSM")), 1000);
        EXPECT_EQ(DataMode().count(), 3);
        EXPECT_EQ(DataMode().itemText(1),
                  U("Звонок без соединения (ГОЛОС), затем с соединением (CSD)"));
        EXPECT_EQ(Find<QLabel>("L_GSM_DataMode").text(), U("Способ передачи тревожных сообщений:"));
        EXPECT_EQ(shell::HelpContext(DataMode()), 1011);
        EXPECT_EQ(Protocol().count(), 3);
        EXPECT_EQ(Protocol().itemText(2), "v.110");
        EXPECT_EQ(shell::HelpContext(Protocol()), 1012);
        TGsmSG& grid = Grid();
        // Ten rows: row 0 holds the headers and rows 1 to 9 are the phone lines, so Cell(0, 9)
        // shows "9".
        EXPECT_EQ(grid.RowCount(), 10);
        EXPECT_EQ(grid.ColCount(), 3);
        EXPECT_EQ(grid.Cell(1, 0), U("Номер телефона"));
        EXPECT_EQ(grid.Cell(2, 0), U("Режим выполнения звонков"));
        EXPECT_EQ(grid.Cell(0, 9), "9");
        EXPECT_EQ(TypeCell(4), U("ТЕЛЕФОН НЕ ИСПОЛЬЗУЕТСЯ"));
        EXPECT_EQ(grid.ColumnHint(1), U("Номер телефона для дозвона"));
        EXPECT_EQ(shell::HelpContext(*editors::FindColumnEditor<TGsmLB>(&grid, 2)), 1022);
        EXPECT_TRUE(grid.ColumnHint(2).startsWith(U("Режим отправки")));
        EXPECT_EQ(TypeList().count(), c.types);
        // Every line shows without scrolling once the page is looked at.
        Find<QTabWidget>("PagesParam").setCurrentWidget(&Find("Tab_GSM"));
        // Nine phone rows of the first row's height must fit in the viewport.
        EXPECT_GE(grid.viewport()->height(), 9 * grid.rowHeight(0));
    }
}

TEST_F(GsmPageTest, ModelEighteenOffersFiveTypesAndNeedsNoFullSet) {
    Show(18);
    EXPECT_EQ(TypeItems(),
              QStringList({U("ТЕЛЕФОН НЕ ИСПОЛЬЗУЕТСЯ"), U("ТРЕВОЖНЫЕ (дозвон c соединением: CSD)"),
                           U("ТРЕВ.+СЛУЖЕБНЫЕ(для тревог:CSD, служебные:CSD)"),
                           U("ВСЕ (дозвон c соединением: CSD)"),
                           U("ДЕЖУРНЫЙ РЕЖИМ (дозвон без соединения: ГОЛОС)")}));
    PickType(1, 4);
    // List position 4 stores the value 7. A position is mapped to a type value, not stored as it
    // is.
    EXPECT_EQ(Config().ParamNum(cmd::dn, 1, 1), 7);
    EXPECT_EQ(TypeCell(1), U("ДЕЖУРНЫЙ РЕЖИМ (дозвон без соединения: ГОЛОС)"));
    // The number is set directly in Config, so the phone in use has one and the check has no
    // question to ask.
    Config().SetParamText(cmd::dn, 1, 2, "112");
    EXPECT_TRUE(main_->PageOf(PageId::GSM).Check(false));
    EXPECT_TRUE(runner_.asked.empty());
}

TEST_F(GsmPageTest, SwitchingTheDataModeRenamesTheTypesAndKeepsThem) {
    Show(1);
    // 4 is the value that picking the "ВСЕ ... CSD" item stores, as the round-trip test below
    // shows.
    Config().SetParamNum(cmd::dn, 3, 1, 4);
    Config().SetParamText(cmd::dn, 3, 2, "103");
    Config().SetParamText(cmd::dn, 5, 2, "105");
    main_->Redraw_All();
    EXPECT_EQ(TypeCell(3), U("ВСЕ (дозвон c соединением: CSD)"));

    // Redrawing fills the list; it stores nothing.
    Config().SetParamNum(cmd::ds, 0, 1, 1);
    main_->Redraw_All();
    EXPECT_EQ(DataMode().currentIndex(), 1);
    EXPECT_EQ(Config().ParamNum(cmd::ds, 0, 1), 1);
    EXPECT_EQ(TypeCell(3), U("ВСЕ (для тревог: ГОЛОС->CSD, прочие: CSD)"));
    EXPECT_TRUE(Protocol().isEnabled());

    // The user's pick is stored at once and renames the cells and the list.
    QTest::keyClick(&DataMode(), Qt::Key_Down);
    EXPECT_EQ(DataMode().currentIndex(), 2);
    // Calls without a connection use no CSD protocol.
    EXPECT_FALSE(Protocol().isEnabled());
    EXPECT_FALSE(Find("L_GSM_Protocol").isEnabled());
    EXPECT_EQ(Config().ParamNum(cmd::ds, 0, 1), 2);
    EXPECT_EQ(TypeCell(3), U("ТРЕВ. (ГОЛОС), прочие - инорируются"));
    // The mode switch changes only the cell's text; the stored type value stays 4.
    EXPECT_EQ(Config().ParamNum(cmd::dn, 3, 1), 4);
    EXPECT_EQ(TypeItems()[1], U("ТРЕВОЖНЫЕ (дозвон без соединения: ГОЛОС)"));

    // A type picked now is stored by its value, whatever the mode calls it.
    PickType(5, 2);
    EXPECT_EQ(Config().ParamNum(cmd::dn, 5, 1), 2);
    EXPECT_EQ(TypeCell(5), U("ТРЕВ.(ГОЛОС), служебные - игнорируются"));
    QTest::keyClick(&DataMode(), Qt::Key_Up);
    EXPECT_TRUE(Protocol().isEnabled());
    QTest::keyClick(&DataMode(), Qt::Key_Up);
    EXPECT_EQ(Config().ParamNum(cmd::ds, 0, 1), 0);
    EXPECT_EQ(TypeCell(5), U("ТРЕВ.+СЛУЖЕБНЫЕ(для тревог:CSD, служебные:CSD)"));

    // The values 4 and 2 and mode 0 survive the save. Setting mode 2 through Config and redrawing
    // then disables the protocol, just as the key press did.
    SaveAndReopen();
    EXPECT_EQ(Config().ParamNum(cmd::dn, 3, 1), 4);
    EXPECT_EQ(Config().ParamNum(cmd::dn, 5, 1), 2);
    EXPECT_EQ(DataMode().currentIndex(), 0);
    Config().SetParamNum(cmd::ds, 0, 1, 2);
    main_->Redraw_All();
    EXPECT_FALSE(Protocol().isEnabled());
}

TEST_F(GsmPageTest, EveryModelWithDialingRoundTripsItsPhones) {
    // Only models whose GSM tab shows are exercised; the trace is set after that skip so it names
    // only tested models.
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        Show(m);
        if (!TabShown("Tab_GSM")) {
            continue;
        }
        SCOPED_TRACE(int(m));
        const int last = TypeList().count() - 1;  // "ДЕЖУРНЫЙ РЕЖИМ" on every model
        PickType(9, last);
        PickType(1, TypeItems().indexOf(U("ВСЕ (дозвон c соединением: CSD)")));
        Config().SetParamText(cmd::dn, 1, 2, "+1");
        Config().SetParamText(cmd::dn, 9, 2, "#9*");
        // Key_Down from the default mode stores 1, as checked after reopening.
        QTest::keyClick(&DataMode(), Qt::Key_Down);
        // Protocol position 2, "v.110", is stored as 4.
        Protocol().setCurrentIndex(2);
        SaveAndReopen();
        EXPECT_EQ(model::CurrentModel(), m);
        EXPECT_EQ(Config().ParamNum(cmd::dn, 9, 1), 7);
        EXPECT_EQ(Config().ParamNum(cmd::dn, 1, 1), 4);
        // The '#' and '*' characters survive the write and the read.
        EXPECT_EQ(Config().ParamText(cmd::dn, 9, 2), "#9*");
        EXPECT_EQ(Config().ParamNum(cmd::ds, 0, 1), 1);
        EXPECT_EQ(Config().ParamNum(cmd::dp, 0, 1), 4);
        EXPECT_EQ(TypeCell(9), U("ДЕЖУРНЫЙ РЕЖИМ (дозвон без соединения: ГОЛОС)"));
        EXPECT_TRUE(main_->PageOf(PageId::GSM).Check(false));
    }
    EXPECT_TRUE(runner_.asked.empty());
}

TEST_F(GsmPageTest, PhonesAreStoredWhenTheirPopupCloses) {
    Show(5);
    OpenCell(1, 2);
    auto& edit = static_cast<editors::TEditPhone&>(
        *editors::FindColumnEditor<editors::TEditPhone>(&Grid(), 1)->Editor());
    ASSERT_TRUE(edit.isVisible());
    // The formatted number below has 18 characters. What it keeps, "+79001234567#*", has 14, which
    // is within the 16 the editor allows.
    EXPECT_EQ(edit.maxLength(), 16);
    Type(edit, "+7(900)123-45-67#*");
    QTest::keyClick(&edit, Qt::Key_Return);
    // Parentheses and dashes are dropped; the leading '+', '#' and '*' are kept.
    EXPECT_EQ(Grid().Cell(1, 2), "+79001234567#*");
    EXPECT_EQ(Config().ParamText(cmd::dn, 2, 2), "+79001234567#*");

    OpenCell(1, 2);
    edit.setText("000");
    // Escape closes the popup without storing, so the earlier number stays.
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_EQ(Config().ParamText(cmd::dn, 2, 2), "+79001234567#*");

    // A type is given before saving, because reading drops the number of an unused phone.
    PickType(2, 4);
    SaveAndReopen();
    EXPECT_EQ(Grid().Cell(1, 2), "+79001234567#*");
    EXPECT_EQ(TypeCell(2), U("ВСЕ (дозвон c соединением: CSD)"));
}

TEST_F(GsmPageTest, AStoredProtocolOutsideTheListShowsAndStays) {
    Show(5);
    for (const int stored : {2, 3}) {
        // The values 2 and 3 match no item in the three-item list. The combo adds a fourth item
        // showing the stored value, and the value survives the round trip.
        Config().SetParamNum(cmd::dp, 0, 1, stored);
        main_->Redraw_All();
        EXPECT_EQ(Protocol().currentText(), stored == 2 ? "v.34" : "v.120");
        EXPECT_EQ(Protocol().count(), 4);
        SaveAndReopen();
        EXPECT_EQ(Config().ParamNum(cmd::dp, 0, 1), stored);
    }
    // Once v.110 is picked and saved, 4 is stored and the extra item is not rebuilt.
    Protocol().setCurrentIndex(Protocol().findText("v.110"));
    SaveAndReopen();
    EXPECT_EQ(Config().ParamNum(cmd::dp, 0, 1), 4);
    EXPECT_EQ(Protocol().count(), 3);  // the choice the list did not offer has gone
    EXPECT_EQ(Protocol().currentIndex(), 2);
    Protocol().setCurrentIndex(1);
    // An unload without saving is enough to store position 1 as 1.
    main_->UnLoad_All();
    EXPECT_EQ(Config().ParamNum(cmd::dp, 0, 1), 1);
}

TEST_F(GsmPageTest, StoredTypesTheModelDoesNotOfferShowAsUnusedAndStay) {
    // Model 18's list offers neither value 3 nor value 5. Both cells fall back to the first item's
    // name, yet the check passes and saving keeps the raw values.
    Show(18);
    Config().SetParamNum(cmd::dn, 2, 1, 3);  // alarms with arming and disarming
    Config().SetParamNum(cmd::dn, 4, 1, 5);  // arming by voice
    Config().SetParamText(cmd::dn, 2, 2, "102");
    Config().SetParamText(cmd::dn, 4, 2, "104");
    main_->Redraw_All();
    EXPECT_EQ(TypeCell(2), U("ТЕЛЕФОН НЕ ИСПОЛЬЗУЕТСЯ"));
    EXPECT_EQ(TypeCell(4), U("ТЕЛЕФОН НЕ ИСПОЛЬЗУЕТСЯ"));
    EXPECT_TRUE(main_->PageOf(PageId::GSM).Check(false));
    SaveAndReopen();
    EXPECT_EQ(Config().ParamNum(cmd::dn, 2, 1), 3);
    EXPECT_EQ(Config().ParamNum(cmd::dn, 4, 1), 5);
    // Once the user picks a type, it is the one stored.
    PickType(2, 1);
    EXPECT_EQ(Config().ParamNum(cmd::dn, 2, 1), 1);
}

TEST_F(GsmPageTest, TheFullSetCheckSendsTheUserToTheFirstType) {
    Show(1);
    Config().SetParamText(cmd::dn, 3, 2, "101");
    main_->Redraw_All();
    PickType(3, 5);  // "ВЗЯТИЯ (дозвон без соединения: ГОЛОС)"
    runner_.answers = {kFix};
    EXPECT_FALSE(main_->PageOf(PageId::GSM).Check(false));
    ASSERT_EQ(runner_.asked.size(), 1u);
    EXPECT_EQ(runner_.asked[0].text,
              U("Не задан полный набор телефонов для передачи сообщений дозвоном без соединения "
                "(ГОЛОС)."));
    // The check sends the user to row 1, column 2: the type cell of the first line, not the line
    // that was changed.
    EXPECT_EQ(main_->focusWidget(), &Grid());
    EXPECT_EQ(Grid().Row(), 1);
    EXPECT_EQ(Grid().Col(), 2);

    OpenCell(1, 4);
    auto& edit = static_cast<editors::TEditPhone&>(
        *editors::FindColumnEditor<editors::TEditPhone>(&Grid(), 1)->Editor());
    Type(edit, "102");
    QTest::keyClick(&edit, Qt::Key_Return);
    PickType(4, 4);  // "ВСЕ (дозвон c соединением: CSD)"
    runner_.asked.clear();
    EXPECT_TRUE(main_->PageOf(PageId::GSM).Check(false));
    EXPECT_TRUE(runner_.asked.empty());
}

// A double click on an item of line 1's list that lies over line 5 picks it for line 1 alone;
// no part of the click reaches the grid below.
TEST_F(GsmPageTest, ADoubleClickInAListPicksForItsLineOnly) {
    Show(3);
    main_->Redraw_All();
    const QString line5 = Grid().Cell(2, 5);
    OpenCell(2, 1);
    ASSERT_TRUE(TypeList().isVisible());
    const QRect cell5 = Grid().CellRect(2, 5);
    const QRect row5(Grid().mapToGlobal(cell5.topLeft()), cell5.size());
    int over5 = -1;
    QPoint point;
    for (int i = 1; i < TypeList().count() && over5 < 0; ++i) {
        const QRect item = TypeList().visualItemRect(TypeList().item(i));
        const QPoint centre = TypeList().viewport()->mapToGlobal(item.center());
        if (row5.contains(centre)) {
            over5 = i;
            point = item.center();
        }
    }
    ASSERT_GE(over5, 0) << "no item over line 5";
    // Through the popup's window, as the system delivers a user's double click.
    QWidget& popup = *TypeList().window();
    // The double click is sent to the popup's QWindow, so it passes through Qt's window event
    // delivery rather than going straight to the list widget.
    QTest::mouseDClick(popup.windowHandle(), Qt::LeftButton, {},
                       TypeList().viewport()->mapTo(&popup, point));
    // Lets the popup's close, and any event that leaked to the grid, run before the checks.
    QApplication::processEvents();
    EXPECT_FALSE(TypeList().isVisible());
    const int mode = model::GsmDataModeOfValue(Config().ParamNum(cmd::ds, 0, 1));
    // The expected value goes through the model's own mapping for the current mode. The helper
    // takes the position as over5 + 1.
    EXPECT_EQ(Config().ParamNum(cmd::dn, 1, 1),
              model::GsmPhoneTypeValue(mode, model::GsmPhoneTypeAt(mode, over5 + 1)));
    EXPECT_EQ(Config().ParamNum(cmd::dn, 5, 1), 0);
    EXPECT_EQ(Grid().Cell(2, 5), line5);
    EXPECT_EQ(Grid().Row(), 1);
}

TEST_F(GsmPageTest, APhoneInUseWithoutANumberSendsTheUserToItsNumber) {
    Show(12);
    // The key and password are set so that only the GSM fault is asked about, and asked exactly
    // once.
    Config().SetParamText(cmd::ks, 1, 1, "key");
    Config().SetParamText(cmd::password, 0, 1, "52871");
    Config().SetParamText(cmd::dn, 2, 2, "555");  // a fault too, but the later line's comes first
    main_->Redraw_All();
    PickType(6, 1);
    runner_.answers = {kFix};
    EXPECT_FALSE(main_->Check_All(false));
    ASSERT_EQ(runner_.asked.size(), 1u);
    EXPECT_EQ(runner_.asked[0].text, U("Не заданы номера для задействованных телефонов."));
    // Check_All also brings the GSM tab to the front before focusing row 6, column 1.
    EXPECT_EQ(Find<QTabWidget>("PagesParam").currentWidget(), &Find("Tab_GSM"));
    EXPECT_EQ(main_->focusWidget(), &Grid());
    EXPECT_EQ(Grid().Row(), 6);
    EXPECT_EQ(Grid().Col(), 1);
}

// Reading drops the number of an unused phone: the check refuses such a number, so that nothing
// the user typed is lost on the way through a file.
TEST_F(GsmPageTest, ANumberOnAnUnusedPhoneIsRefusedUntilItGetsAType) {
    Show(12);
    Config().SetParamText(cmd::ks, 1, 1, "key");
    Config().SetParamText(cmd::password, 0, 1, "52871");
    main_->Redraw_All();
    OpenCell(1, 3);
    auto& edit = static_cast<editors::TEditPhone&>(
        *editors::FindColumnEditor<editors::TEditPhone>(&Grid(), 1)->Editor());
    Type(edit, "+79001234567");
    QTest::keyClick(&edit, Qt::Key_Return);
    ASSERT_EQ(TypeCell(3), U("ТЕЛЕФОН НЕ ИСПОЛЬЗУЕТСЯ"));

    runner_.answers = {kFix};
    EXPECT_FALSE(main_->Check_All(false));
    ASSERT_EQ(runner_.asked.size(), 1u);
    EXPECT_EQ(runner_.asked[0].text, U("Задан номер для неиспользуемого телефона."));
    EXPECT_EQ(main_->focusWidget(), &Grid());
    EXPECT_EQ(Grid().Row(), 3);
    EXPECT_EQ(Grid().Col(), 1);

    PickType(3, 4);
    runner_.asked.clear();
    EXPECT_TRUE(main_->Check_All(false));
    EXPECT_TRUE(runner_.asked.empty());
    SaveAndReopen();
    EXPECT_EQ(Grid().Cell(1, 3), "+79001234567");
    EXPECT_EQ(TypeCell(3), U("ВСЕ (дозвон c соединением: CSD)"));
}

}  // namespace
}  // namespace zorvel::pages::testing
