/*
 * Drives the keys page of the main window through its real grid and cell editors, the way a user
 * would. ShowKeys shows a model and selects the keys tab; OpenCell makes a cell current and
 * presses Enter; EnterCode and Pick then type into, or choose in, whichever editor took the focus.
 * Each test checks both the stored configuration (Code, Config()) and what the grid draws
 * (ShownCode, Cell). Reopened writes the configuration as text and loads it into a fresh
 * configuration to prove the values survive a save and reopen. The fixture's destructor unloads
 * the TMEX library, so a library loaded by one test does not carry over to the next.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

#include "editors/check_list_editors.h"
#include "editors/check_mark.h"
#include "editors/editor_factories.h"
#include "editors/key_grid.h"
#include "editors/list_editors.h"
#include "editors/mask_editors.h"
#include "files/config_writer.h"
#include "files/open_sequence.h"
#include "model/commands.h"
#include "pages/keys/ibutton_poller.h"
#include "pages/keys/keys_controls.h"
#include "pages/keys/page_keys.h"
#include "pages_fixture.h"
#include "platform/ibutton_library.h"
#include "shell/hint_table.h"
#include "shell/qt_text.h"

namespace zorvel::pages::testing {
namespace {

namespace cmd = model::cmd;
using editors::ShortText;
using editors::TKeySG;

// The answer the scripted runner gives to the single question in FixGoesToTheGridCellOfTheFault;
// with it, the test expects the keys tab to be shown and the focus moved to the faulty cell.
constexpr int kFix = 4;

class KeysPageTest : public PagesTest {
  protected:
    ~KeysPageTest() override { platform::UnloadTMEX(); }

    // The window is activated so that focus, which OpenCell and several checks read through
    // QApplication::focusWidget, behaves as it does for a user; processEvents lets the tab switch
    // take effect before the grid is handed back.
    TKeySG& ShowKeys(model::ModelNumber m) {
        Show(m);
        main_->activateWindow();
        Find<QTabWidget>("PagesParam").setCurrentWidget(&Find("Tab_Keys"));
        QCoreApplication::processEvents();
        return Grid();
    }
    TKeySG& Grid() { return Find<TKeySG>("SG_Keys"); }
    // The cast relies on the page registered for PageId::Keys being a PageKeys.
    PageKeys& Page() { return static_cast<PageKeys&>(main_->PageOf(PageId::Keys)); }

    // Opens the editor of a cell as the user does: the cell made current, Enter; gives the
    // control that took the focus.
    QWidget* OpenCell(int col, int row) {
        Grid().SetCurrentCell(col, row);
        Grid().setFocus();
        QTest::keyClick(&Grid(), Qt::Key_Return);
        QCoreApplication::processEvents();
        // When the cell has no editor, Enter opens nothing and the grid itself keeps the focus,
        // which the model 20 test relies on.
        return QApplication::focusWidget();
    }
    // Types into the code editor of key k and confirms with Enter.
    void EnterCode(int k, const QString& text) {
        // Column 3 is the code column, whose header row 0 reads "Код управления". An ASSERT
        // failing here only leaves this helper; the calling test goes on.
        QWidget* edit = OpenCell(3, k);
        ASSERT_NE(dynamic_cast<editors::TEditHEX*>(edit), nullptr);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Picks an item of the list editor of a cell.
    void Pick(int col, int row, int item) {
        auto* list = dynamic_cast<editors::TEditLB*>(OpenCell(col, row));
        ASSERT_NE(list, nullptr);
        list->setCurrentRow(item);
        QTest::keyClick(list, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Code reads the stored value, while ShownCode reads the grid text through ShortText, so a
    // test can tell stored from drawn.
    std::string Code(int k) { return Config().KeyCode(k); }
    QString ShownCode(int k) { return ShortText(Grid().Cell(3, k)); }

    // The configuration as saved and opened again.
    model::T_ComDevice_Config Reopened() {
        std::vector<std::string> lines;
        files::WriteConfigText(Config(), lines, model::CurrentModel());
        std::string text;
        for (const std::string& line : lines) {
            // Lines are joined with CRLF endings before being handed to the loader.
            text += line + "\r\n";
        }
        files::OpenLoadFromText(text);
        // A new configuration for the current model, so nothing from Config() leaks into what is
        // read back.
        model::T_ComDevice_Config reread(model::CurrentModel());
        files::LoadFormFromFile(reread, "");
        return reread;
    }
};

// Each row gives a model with its expected column count, code-secret group, partition-clear tool
// and row count. Row 0 is the header, so 251 rows hold keys 1 to 250.
TEST_F(KeysPageTest, TheGridAndToolsFollowTheModel) {
    struct Case {
        model::ModelNumber model;
        int columns;
        bool cryGroup;
        bool clearTool;
        int rows;
    };
    for (const Case c : {Case{5, 5, true, true, 251}, Case{9, 6, false, true, 251},
                         Case{1, 4, true, false, 251}, Case{21, 5, false, true, 201}}) {
        SCOPED_TRACE(int(c.model));
        TKeySG& grid = ShowKeys(c.model);
        EXPECT_TRUE(TabShown("Tab_Keys"));
        EXPECT_EQ(grid.ColCount(), c.columns);
        EXPECT_EQ(grid.RowCount(), c.rows);
        EXPECT_EQ(grid.Cell(3, 0), "Код управления");
        // With 251 rows the last row's number cell reads "250"; model 21 has only 201 rows, so row
        // 250 lies past the end and is expected to read empty.
        EXPECT_EQ(grid.Cell(0, 250), c.rows > 250 ? "250" : "");
        EXPECT_EQ(Find("GB_KEY_Cry").isVisible(), c.cryGroup);
        EXPECT_EQ(Find("B_KeyPartClear").isVisible(), c.clearTool);
        // The immediate-clear button stays hidden until the clear tool is opened.
        EXPECT_FALSE(Find("B_KeyPartClearNow").isVisible());
        // Codes start hidden, both on the check box and on the grid's own HideCodes flag.
        EXPECT_TRUE(Find<QCheckBox>("CB_HideKeyCodes").isChecked());
        EXPECT_TRUE(grid.HideCodes);
        EXPECT_EQ(shell::HelpContext(grid), 711);
    }
    // Model 22 uses a different help context; the second tooltip line and the fourth
    // '\r'-separated piece of help entry 714 are checked as samples.
    ShowKeys(22);
    EXPECT_EQ(shell::HelpContext(Grid()), 710);
    EXPECT_EQ(Grid().toolTip().split('\n').value(1),
              "- ПОЛЬЗОВАТЕЛЬ - задает псевдоним, используемый как примечание,");
    EXPECT_EQ(QString::fromUtf8(shell::FindHelp(714)).split('\r').value(3),
              "   - ПАТРУЛЬ           - формирует сообщение о прибытии наряда/патруля");
}

// Codes are padded on the right with zeros to 12 hex digits and upper-cased: "12ab" becomes
// "12AB00000000".
TEST_F(KeysPageTest, CodesArePaddedRefusedWhenRepeatedAndKeptWhenUnused) {
    ShowKeys(12);
    EnterCode(1, "12ab");
    EXPECT_EQ(Code(1), "12AB00000000");
    EXPECT_EQ(ShownCode(1), "12AB00000000");

    // The same code in other letters is the same key: refused, with the number of the first.
    EnterCode(2, "12Ab");
    // The refused code leaves key 2 empty, both stored and drawn, while the message label names
    // the key that already holds the code.
    EXPECT_EQ(Code(2), "");
    auto& message = Find<QLabel>("ST_MessText");
    EXPECT_TRUE(message.isVisible());
    EXPECT_EQ(message.text(), "Повтор (ключ №1)");
    EXPECT_EQ(ShownCode(2), "");

    EnterCode(2, "000000000000");
    // A single digit is padded the same way, so key 3 stores twelve zeros.
    EnterCode(3, "0");
    EXPECT_EQ(Code(2), "000000000000");
    EXPECT_EQ(Code(3), "000000000000");

    // Re-entering a key's own code is no repeat.
    EnterCode(1, "12AB");
    EXPECT_EQ(Code(1), "12AB00000000");

    const model::T_ComDevice_Config reread = Reopened();
    EXPECT_EQ(reread.KeyCode(1), "12AB00000000");
    EXPECT_EQ(reread.KeyCode(2), "000000000000");
}

// A stored code of asterisks is drawn as it is. Opening its editor and pressing Enter without
// typing must not overwrite it, while typing "7" replaces it with "700000000000".
TEST_F(KeysPageTest, AHiddenStoredCodeSurvivesItsEditorUnlessChanged) {
    ShowKeys(12);
    Config().SetParamText(cmd::ua, 4, 2, "************");
    main_->Redraw_All();
    QWidget* edit = OpenCell(3, 4);
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Code(4), "************");
    EXPECT_EQ(ShownCode(4), "************");

    EnterCode(4, "7");
    EXPECT_EQ(Code(4), "700000000000");
}

// The editor opens with the trailing zeros stripped, so "A10000000000" reads "A1". Escape throws
// away the typed "FF" and keeps the stored code.
TEST_F(KeysPageTest, EscapeKeepsTheCodeAndTheEditorStartsWithoutTrailingZeros) {
    ShowKeys(12);
    EnterCode(6, "A1");
    auto* edit = dynamic_cast<QLineEdit*>(OpenCell(3, 6));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "A1");
    QTest::keyClicks(edit, "FF");
    QTest::keyClick(edit, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(Code(6), "A10000000000");
}

// Column 1 is the name, column 2 the mode list and column 4 the partition list. The name is stored
// in CP1251.
TEST_F(KeysPageTest, NameModeAndPartitionsAreStoredAndReadBack) {
    TKeySG& grid = ShowKeys(12);
    auto* name = OpenCell(1, 2);
    Type(*name, "Склад");
    QTest::keyClick(name, Qt::Key_Return);
    // Item 2 of the mode list is stored as marker 2.
    Pick(2, 2, 2);  // "Патруль"
    EXPECT_EQ(Config().KeyMarker(2), 2);
    EXPECT_EQ(Config().KeyName(2), shell::ToCp1251("Склад"));
    EXPECT_EQ(ShortText(grid.Cell(1, 2)), "Склад");
    EXPECT_EQ(ShortText(grid.Cell(2, 2)), "Патруль");
    // The key list of "SMS-К" names the key at once, before any redraw.
    auto& smsKeys = dynamic_cast<editors::TEditCLB&>(
        *Find<editors::TEditSG>("SG_SMSK").ColumnEditors(2).popups.at(0)->Editor());
    // Item 1 of the SMS key list belongs to key 2, so the list entries are numbered from zero
    // while keys start at one.
    EXPECT_EQ(smsKeys.item(1)->text(), QString::fromUtf8("Ключ №002(\"Склад\")"));

    auto* parts = dynamic_cast<editors::TEditCLB*>(OpenCell(4, 2));
    ASSERT_NE(parts, nullptr);
    // Checking items 0, 2 and 3 selects partitions 1, 3 and 4, which the grid draws as "1,3-4"
    // with the consecutive run joined by a dash.
    for (int i : {0, 2, 3}) {
        parts->SetChecked(i, true);
    }
    QTest::keyClick(parts, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.Cell(4, 2), "1,3-4");

    const model::T_ComDevice_Config reread = Reopened();
    EXPECT_EQ(reread.KeyMarker(2), 2);
    EXPECT_EQ(reread.KeyName(2), shell::ToCp1251("Склад"));
    EXPECT_EQ(reread.KeyPartitions(2), Config().KeyPartitions(2));
}

// Key 1 holds partitions {1,2,3}, drawn "1-3", and key 2 holds {2,4}. The clear list shows the
// four partitions of model 12, where item i stands for partition i+1.
TEST_F(KeysPageTest, ClearingPartitionsAppliesOnEnterOrTheButtonAndNotOnEscape) {
    TKeySG& grid = ShowKeys(12);
    model::PartitionSet first, second;
    for (int p : {1, 2, 3}) {
        first.set(p);
    }
    second.set(2);
    second.set(4);
    Config().SetKeyPartitions(1, first);
    Config().SetKeyPartitions(2, second);
    main_->Redraw_All();
    auto& clear = Find<QPushButton>("B_KeyPartClear");
    auto& clearNow = Find<QPushButton>("B_KeyPartClearNow");
    auto& list = Find<TClearPartsCLB>("CLB_KEY_PartClear");

    QTest::mouseClick(&clear, Qt::LeftButton);
    EXPECT_TRUE(list.isVisible());
    EXPECT_TRUE(clearNow.isVisible());
    EXPECT_FALSE(clear.isVisible());
    EXPECT_EQ(list.count(), 4);  // the partitions of model 12
    list.SetChecked(1, true);
    // Escape closes the list and brings the tool back without clearing anything: key 1 still reads
    // "1-3".
    QTest::keyClick(&list, Qt::Key_Escape);
    EXPECT_FALSE(list.isVisible());
    EXPECT_TRUE(clear.isVisible());
    EXPECT_EQ(grid.Cell(4, 1), "1-3");

    QTest::mouseClick(&clear, Qt::LeftButton);
    EXPECT_FALSE(list.Checked(1));  // the marks start cleared
    // Items 1 and 2 clear partitions 2 and 3 from every key, so key 1 keeps {1} and key 2 keeps
    // {4}. After Return the focus goes back to the clear tool.
    list.SetChecked(1, true);
    list.SetChecked(2, true);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(grid.Cell(4, 1), "1");
    EXPECT_EQ(grid.Cell(4, 2), "4");
    EXPECT_FALSE(clearNow.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &clear);

    QTest::mouseClick(&clear, Qt::LeftButton);
    list.SetChecked(3, true);
    // A press on the immediate-clear button, not a full click, applies the marks: item 3 clears
    // partition 4, which empties key 2 and leaves key 1 with one partition.
    QTest::mousePress(&clearNow, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(list.isVisible());
    EXPECT_TRUE(Config().KeyPartitions(2).none());
    EXPECT_EQ(grid.Cell(4, 2), "");
    EXPECT_EQ(Config().KeyPartitions(1).count(), 1u);
}

// On model 20, keys 1 to 10 carry radio fobs and have no code editor; key 11 onward takes a typed
// code as usual.
TEST_F(KeysPageTest, RadioKeysOfModel20ShowTheirFobAndTakeNoCode) {
    TKeySG& grid = ShowKeys(20);
    // Instance takes a zero-based index, so instance 2 is key 3. Setting its first number is
    // enough to draw the fob caption, while key 1 without a fob reads "---".
    Config().Instance(cmd::yp, 2).SetNum(1, 1);  // key 3 has a fob
    main_->Redraw_All();
    EXPECT_EQ(ShortText(grid.Cell(3, 3)), "Радиобрелок");
    EXPECT_EQ(ShortText(grid.Cell(3, 1)), "---");
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(grid.CellEditor(3, k), nullptr) << k;
    }
    EXPECT_NE(grid.CellEditor(3, 11), nullptr);
    // With no editor on key 1, Enter leaves the focus on the grid.
    OpenCell(3, 1);
    EXPECT_EQ(QApplication::focusWidget(), &grid);
    EnterCode(11, "5");
    EXPECT_EQ(Code(11), "500000000000");
}

// Fob captions lead with their sensor number, so that two fobs of one type look different; the
// fob list is as wide as its longest item.
TEST_F(KeysPageTest, Model9FobCaptionsShowTheirNumberAndTheListIsNotCut) {
    TKeySG& grid = ShowKeys(9);
    for (int sensor : {3, 5}) {
        Config().Instance(cmd::yr, sensor - 1).SetNum(1, 1);
        Config().Instance(cmd::yr, sensor - 1).SetNum(2, 20);
    }
    main_->Redraw_All();
    for (int key : {1, 2}) {
        OpenCell(4, key);
        Pick(3, key, key);  // fob 3 for key 1, fob 5 for key 2
    }
    ASSERT_TRUE(ShortText(grid.Cell(3, 2)).startsWith("5:"));
    auto* list = dynamic_cast<editors::TEditLB*>(OpenCell(3, 1));
    ASSERT_NE(list, nullptr);
    // The open list must be at least as wide as its longest item, which here is wider than the
    // column itself.
    EXPECT_GE(list->width(), list->LongestItemWidth());
    EXPECT_GT(list->width(), grid.ColWidth(3));
    QTest::keyClick(list, Qt::Key_Escape);
    // The current cell is moved away so that neither fob cell is drawn highlighted; the grabbed
    // pixels of the two captions must then differ.
    grid.SetCurrentCell(1, 5);
    QCoreApplication::processEvents();

    const QImage image = grid.grab().toImage();
    EXPECT_NE(image.copy(grid.CellRect(3, 1)), image.copy(grid.CellRect(3, 2)));
}

// Each fob can be bound to one key only, and ParamNum of yp for a key holds the bound sensor
// number (3 here).
TEST_F(KeysPageTest, Model9FobsServeOneKeyAndClearingTheMarkUnbindsIt) {
    TKeySG& grid = ShowKeys(9);
    for (int sensor : {3, 5}) {  // registered radio fobs (type 20)
        Config().Instance(cmd::yr, sensor - 1).SetNum(1, 1);
        Config().Instance(cmd::yr, sensor - 1).SetNum(2, 20);
    }
    main_->Redraw_All();
    EXPECT_EQ(grid.Cell(4, 1), editors::EmptyBoxText());

    OpenCell(4, 1);  // the mark toggles
    EXPECT_EQ(grid.Cell(4, 1), editors::TickedBoxText());
    Pick(3, 1, 1);
    EXPECT_EQ(Config().ParamNum(cmd::yp, 1, 1), 3);
    EXPECT_TRUE(ShortText(grid.Cell(3, 1)).startsWith("3:"));

    OpenCell(4, 2);
    // Binding sensor 3 to key 2 takes it from key 1, which drops to 0 and reads "---".
    Pick(3, 2, 1);  // the same fob moves to key 2
    EXPECT_EQ(Config().ParamNum(cmd::yp, 2, 1), 3);
    EXPECT_EQ(Config().ParamNum(cmd::yp, 1, 1), 0);
    EXPECT_EQ(ShortText(grid.Cell(3, 1)), "---");

    // Toggling the mark off unbinds the fob and gives the code column its hex editor back; both a
    // redraw and a save and reopen keep the binding at 0.
    OpenCell(4, 2);  // cleared: the file no longer binds the fob
    EXPECT_EQ(grid.Cell(4, 2), editors::EmptyBoxText());
    EXPECT_EQ(Config().ParamNum(cmd::yp, 2, 1), 0);
    EXPECT_NE(dynamic_cast<editors::TEditHEX*>(grid.CellEditor(3, 2)->Editor()), nullptr);
    main_->Redraw_All();
    EXPECT_EQ(grid.Cell(4, 2), editors::EmptyBoxText());
    EXPECT_EQ(Reopened().ParamNum(cmd::yp, 2, 1), 0);
}

// On model 5 the secret is shown as four groups of four hex digits and stored as 16 digits without
// dashes.
TEST_F(KeysPageTest, TheSecretIsNormalisedOnLeavingAndOnUnload) {
    ShowKeys(5);
    main_->UnLoad_All();
    // Unloading before the field is touched keeps the empty stored text instead of writing a
    // padded one.
    EXPECT_EQ(Config().ParamText(cmd::os, 1, 1), "");  // untouched, it stays as read
    auto& secret = Find<QLineEdit>("ME_KEY_CryCode");
    EXPECT_EQ(secret.echoMode(), QLineEdit::Password);
    secret.setFocus();
    QCoreApplication::processEvents();
    // The secret is masked except while it has the focus.
    EXPECT_EQ(secret.echoMode(), QLineEdit::Normal);
    EXPECT_EQ(secret.text(), "0000-0000-0000-0000");
    secret.clear();
    QTest::keyClicks(&secret, "a2");
    Find("CB_KEY_CryMode").setFocus();
    QCoreApplication::processEvents();
    // On leaving, "a2" is upper-cased and padded on the right with zeros.
    EXPECT_EQ(secret.text(), "A200-0000-0000-0000");
    EXPECT_EQ(secret.echoMode(), QLineEdit::Password);

    // Mode index 1 is stored as ow 1.
    Find<QComboBox>("CB_KEY_CryMode").setCurrentIndex(1);
    main_->UnLoad_All();
    EXPECT_EQ(Config().ParamText(cmd::os, 1, 1), "A200000000000000");
    EXPECT_EQ(Config().ParamNum(cmd::ow, 0, 1), 1);

    // A secret typed but not left yet is stored as leaving would.
    secret.setFocus();
    secret.clear();
    QTest::keyClicks(&secret, "5");
    main_->UnLoad_All();
    EXPECT_EQ(Config().ParamText(cmd::os, 1, 1), "5000000000000000");

    // A short stored text is padded on the left when drawn, so "abc" shows as
    // "0000-0000-0000-0ABC", the opposite side to typed input.
    Config().SetParamText(cmd::os, 1, 1, "abc");
    main_->Redraw_All();
    EXPECT_EQ(secret.text(), "0000-0000-0000-0ABC");
}

// Key 7 gets a code but no partition, which Check reports. Another tab is made current first, so
// the test can see Check bring the keys tab back.
TEST_F(KeysPageTest, FixGoesToTheGridCellOfTheFault) {
    TKeySG& grid = ShowKeys(12);
    Config().SetKeyCode(7, "31");
    main_->Redraw_All();
    Find<QTabWidget>("PagesParam").setCurrentIndex(0);
    runner_.answers = {kFix};
    EXPECT_FALSE(Page().Check(false));
    ASSERT_EQ(runner_.asked.size(), 1u);
    EXPECT_EQ(runner_.asked[0].text, " К коду управления не привязано не одного раздела");
    EXPECT_EQ(Find<QTabWidget>("PagesParam").currentWidget(), &Find("Tab_Keys"));
    EXPECT_EQ(main_->focusWidget(), &grid);
    // The focus lands on key 7's row and the partitions column, 4.
    EXPECT_EQ(grid.Row(), 7);
    EXPECT_EQ(grid.Col(), 4);
}

TEST_F(KeysPageTest, HidingCodesFollowsTheCheckBox) {
    TKeySG& grid = ShowKeys(12);
    auto& hide = Find<QCheckBox>("CB_HideKeyCodes");
    // The click lands near the left edge of the box, where the indicator is drawn.
    QTest::mouseClick(&hide, Qt::LeftButton, {}, QPoint(5, hide.height() / 2));
    EXPECT_FALSE(hide.isChecked());
    EXPECT_FALSE(grid.HideCodes);
    // A redraw must not put the box back to its default checked state.
    main_->Redraw_All();
    EXPECT_FALSE(hide.isChecked());
}

// The reader is polled only while a code editor is open. The first key read is typed into the
// editor and confirmed, which closes the editor and stops the polling, so the code lands once.
TEST_F(KeysPageTest, AKeyOnTheSimulatedReaderLandsInTheCodeCellOnce) {
    // The port setting chooses owfs's simulated adapter with one DS1990A key.
    store_.setValue("PortTM", 999);
    TKeySG& grid = ShowKeys(12);
    ASSERT_TRUE(platform::Tmex().loaded);
    const IButtonPoller& poller = Page().Poller();
    EXPECT_FALSE(poller.Polling());

    OpenCell(3, 1);
    EXPECT_TRUE(poller.Polling());
    // QTRY_VERIFY_WITH_TIMEOUT keeps processing events for up to 5 seconds until the code arrives.
    QTRY_VERIFY_WITH_TIMEOUT(!Code(1).empty(), 5000);
    ASSERT_EQ(poller.Reader().Seen().size(), 1u);
    const auto& rom = poller.Reader().Seen()[0].bytes;
    EXPECT_EQ(rom[0], 0x01);
    // Bytes 2..7 of the ROM, lowest first: the editor takes the engraved serial reversed.
    QString typed;
    // Each of ROM bytes 1 to 6 is written as two upper-case hex digits with the digits swapped: a
    // byte 0x3C adds "C3". Six bytes give the 12 digits of a code.
    for (int i = 1; i <= 6; ++i) {
        const QString digits = QString("%1").arg(rom[i], 2, 16, QChar('0')).toUpper();
        typed += QString(digits[1]) + digits[0];
    }
    EXPECT_EQ(QString::fromStdString(Code(1)), typed);
    EXPECT_EQ(ShownCode(1), typed);
    // The editor closed with Enter, and with it the polling.
    EXPECT_EQ(QApplication::focusWidget(), &grid);
    EXPECT_FALSE(poller.Polling());
    // Three poll intervals later the code is unchanged, so no second read has overwritten it.
    QTest::qWait(3 * IButtonPoller::kIntervalMs);
    EXPECT_EQ(QString::fromStdString(Code(1)), typed);

    // Opening another key's editor reads the key afresh: the same code is refused there.
    OpenCell(3, 2);
    QTRY_VERIFY_WITH_TIMEOUT(Find<QLabel>("ST_MessText").isVisible(), 5000);
    EXPECT_EQ(Find<QLabel>("ST_MessText").text(), "Повтор (ключ №1)");
    EXPECT_EQ(Code(2), "");
}

}  // namespace
}  // namespace zorvel::pages::testing
