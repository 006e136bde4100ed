/*
 * Drives the SMS pages of the settings window and checks what reaches the configuration. Each test
 * shows a model through the fixture's Show, which rebuilds and redraws the pages. It then opens
 * grid cells with Enter and works their popups, or sets the free controls below the grid, and
 * reads back the sn, oa, sg, sk and sy lines or the event-group and partition sets. With event
 * sets, as model 12 has by default, the grid has four columns and unloading derives each
 * recipient's sending mode from its groups; otherwise it has three, and the mode is picked from a
 * list. Values the file cannot carry for a model are offered disabled and are not stored.
 */
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "editors/item_hint.h"
#include "editors/mask_editors.h"
#include "model/commands.h"
#include "model/options/option_tables.h"
#include "pages/sms/page_sms.h"
#include "shell/hint_table.h"
#include "shell/qt_text.h"
#include "sms_page_fixture.h"
#include "text/cp1251.h"

namespace zorvel::pages::testing {
namespace {

namespace cmd = model::cmd;
using editors::TEditCLB;
using editors::TEventCLB;
using editors::TSmsLB;

// The reply to the check's message that makes Check fail and move focus to the offending cell.
constexpr int kFix = 4;

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// Configuration text is compared in CP1251, so expected strings are converted first.
std::string Cp1251(const char* utf8) {
    return text::Utf8ToCp1251(utf8);
}

// The list item of an event-group code.
int ItemOfCode(int code) {
    // Positions n run from 1 to EventGroupCount(), and the list item is n-1; -1 means the code is
    // not listed. Presets have codes too: 101 is "ВСЕ" and 102 is "СТАНДАРТНЫЕ".
    for (int n = 1; n <= model::EventGroupCount(); ++n) {
        if (model::EventGroupCodeAt(n) == code) {
            return n - 1;
        }
    }
    return -1;
}

// A point of a cell that its centred text leaves in the row's colour.
QPoint BesideText(const editors::TEditSG& grid, int col, int row) {
    // One pixel inside the cell's left edge at mid height is clear of the centred text, so it
    // shows the row's background.
    const QRect cell = grid.CellRect(col, row);
    return {cell.left() + 1, cell.center().y()};
}

model::PartitionSet SetOf(std::initializer_list<int> members) {
    // Bit m stands for member m, so SetOf({1, 3}) sets bits 1 and 3 and leaves bit 0 clear.
    model::PartitionSet set;
    for (int m : members) {
        set.set(m);
    }
    return set;
}

struct SmsLayoutCase {
    model::ModelNumber model;
    // Whether both SMS tabs exist. Without them, the grid is not created at all.
    bool shown;
    int columns;  // 3 sending modes, 4 event sets
    // Size of the sending-mode list; it is 0 where the grid has event sets instead.
    int modeItems;
    bool radio;
};

TEST_F(SmsPagesTest, BothTabsAndTheGridLayoutFollowTheModel) {
    // Models 10 and 22 have no SMS tabs. Model 12 uses event sets. Model 18 offers four sending
    // modes and the others six.
    const SmsLayoutCase cases[] = {
        {5, true, 3, 6, false},   {9, true, 3, 6, true},   {12, true, 4, 0, false},
        {18, true, 3, 4, false},  {21, true, 3, 6, false}, {10, false, 0, 0, false},
        {22, false, 0, 0, false},
    };
    for (const SmsLayoutCase& c : cases) {
        SCOPED_TRACE(int(c.model));
        Show(c.model);
        EXPECT_EQ(TabShown("Tab_SMS"), c.shown);
        EXPECT_EQ(TabShown("Tab_SMSK"), c.shown);
        if (!c.shown) {
            EXPECT_EQ(main_->findChild<QWidget*>("SG_SMS"), nullptr);
            continue;
        }
        editors::TEditSG& grid = Grid("SG_SMS");
        ASSERT_EQ(grid.ColCount(), c.columns);
        EXPECT_EQ(grid.RowCount(), 10);
        EXPECT_EQ(grid.Cell(0, 0), "№");
        EXPECT_EQ(grid.Cell(1, 0), Utf8("Номер телефона"));
        EXPECT_EQ(grid.Cell(0, 9), "9");
        EXPECT_EQ(shell::HelpContext(Find("Tab_SMS")), 800);
        // The help context tells the layouts apart: 810 for sending modes, 811 for event sets.
        EXPECT_EQ(shell::HelpContext(grid), c.columns == 3 ? 810 : 811);
        EXPECT_EQ(grid.ColumnHint(1), Utf8("Номер телефона для отправки SMS-собщений"));
        if (c.columns == 3) {
            EXPECT_EQ(grid.Cell(2, 0), Utf8("Режим отправки сообщений"));
            auto& modes = ColumnEditor<TSmsLB>("SG_SMS", 2);
            ASSERT_EQ(modes.count(), c.modeItems);
            EXPECT_EQ(modes.item(0)->text(), Utf8("НЕ ИСПОЛЬЗУЕТСЯ|Номер не используется"));
            EXPECT_EQ(editors::ShortText(modes.item(c.modeItems - 1)->text()),
                      Utf8("НИЗКИЙ БАЛАНС"));
            // With the defaults, row 1's mode cell holds the whole text of the first item.
            EXPECT_EQ(grid.Cell(2, 1), modes.item(0)->text());  // the defaults send nothing
        } else {
            EXPECT_EQ(grid.Cell(2, 0), Utf8("Набор сообщений"));
            EXPECT_EQ(grid.Cell(3, 0), Utf8("Разделы"));
            auto& events = ColumnEditor<TEventCLB>("SG_SMS", 2);
            // The list has fourteen items: "ВСЕ" is item 0 and group 01 is item 2.
            ASSERT_EQ(events.count(), 14);
            EXPECT_EQ(editors::ShortText(events.item(0)->text()), Utf8("ВСЕ"));
            EXPECT_EQ(editors::ShortText(events.item(2)->text()), Utf8("[01] ТРЕВОЖНЫЕ"));
            auto& parts = ColumnEditor<TEditCLB>("SG_SMS", 3);
            ASSERT_EQ(parts.count(), 4);
            EXPECT_EQ(parts.item(3)->text(), Utf8("Раздел 4"));
            EXPECT_EQ(grid.Cell(2, 1), Utf8("НЕТ СООБЩЕНИЙ"));
            EXPECT_EQ(grid.Cell(3, 1), "1-4");
            // The partition column is as wide as 22 'Ж' glyphs.
            EXPECT_EQ(grid.ColWidth(3), grid.fontMetrics().horizontalAdvance(QString(22, u'Ж')));
        }
        // The columns fill the grid's client width; the rows its height, without scroll bars.
        int widths = 0;
        for (int col = 0; col < grid.ColCount(); ++col) {
            widths += grid.ColWidth(col) + 1;
        }
        // Each column is followed by a one-pixel line except the last, so the widths plus the
        // lines equal the width inside the frame.
        EXPECT_EQ(widths - 1, grid.width() - 2 * grid.frameWidth());
        EXPECT_EQ(grid.ColWidth(1), grid.fontMetrics().horizontalAdvance(QString(17, u'Ж')));
        // Ten rows of row 1's height plus 11 pixels fill the grid exactly, so the vertical scroll
        // bar stays off.
        EXPECT_EQ(grid.height(), 10 * grid.RowHeight(1) + 11);
        EXPECT_EQ(grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        auto& radio = Find<QComboBox>("CB_SMS_Radio");
        EXPECT_EQ(radio.isVisibleTo(&Find("Tab_SMS")), c.radio);
        EXPECT_EQ(Find("L_SMS_Radio1").isVisibleTo(&Find("Tab_SMS")), c.radio);
        if (c.radio) {
            EXPECT_EQ(radio.count(), 2);
            EXPECT_EQ(radio.itemText(1), Utf8("Информационное"));
            EXPECT_EQ(shell::HelpContext(radio), 833);
            // The row stands 5 pixels above the sheet's bottom, 5 from each side.
            const QRect row = Find("L_SMS_Radio0").geometry();
            EXPECT_EQ(Find("L_SMS_Radio1").x(), 5);
            EXPECT_EQ(radio.geometry().right(), row.right());
            EXPECT_GT(row.top(), grid.geometry().bottom());
        }
    }
}

TEST_F(SmsPagesTest, FreeControlsRoundTripAndAnAliasTheEditCannotShowStaysAsRead) {
    Show(9);
    Config().SetParamText(cmd::oa, 0, 1, Cp1251("Дача 1"));
    // Here sg 0 selects RB_SMS_ModeRezerv, sk 1 the Cyrillic button and sy 1 radio item 1. The end
    // of the test stores the opposite choices as 1, 0 and 0.
    Config().SetParamNum(cmd::sg, 0, 1, 0);
    Config().SetParamNum(cmd::sk, 0, 1, 1);
    Config().SetParamNum(cmd::sy, 0, 1, 1);
    main_->Redraw_All();
    auto& name = Find<QLineEdit>("E_SMS_Name");
    EXPECT_EQ(name.text(), Utf8("Дача 1"));  // as read, though typing takes no blanks
    EXPECT_EQ(name.maxLength(), 10);
    EXPECT_EQ(Find<QLabel>("L_SMS_Name_1").text(), Utf8("Псевдоним :"));
    EXPECT_EQ(shell::HelpContext(Find("L_SMS_Name_0")), 801);
    EXPECT_TRUE(Find<QRadioButton>("RB_SMS_ModeRezerv").isChecked());
    EXPECT_TRUE(Find<QRadioButton>("RB_SMS_Cyrillic").isChecked());
    EXPECT_EQ(Find<QRadioButton>("RB_SMS_Cyrillic").text(), Utf8("\"кириллица\""));
    EXPECT_EQ(Find<QComboBox>("CB_SMS_Radio").currentIndex(), 1);

    // Unloading the page alone must leave a configuration it only displayed unchanged, including
    // the read blank in the alias.
    const model::T_ComDevice_Config before = Config();
    main_->PageOf(PageId::SMS).UnLoad();
    EXPECT_TRUE(Config() == before);

    name.setFocus();
    name.selectAll();
    // The blank is refused while typing, so "Склад 7" is stored as "Склад7".
    Type(name, Utf8("Склад 7"));
    Find<QRadioButton>("RB_SMS_ModeDouble").setFocus();  // the focus selects the button
    Find<QRadioButton>("RB_SMS_Translit").setChecked(true);
    Find<QComboBox>("CB_SMS_Radio").setCurrentIndex(0);
    main_->UnLoad_All();
    EXPECT_EQ(Config().ParamText(cmd::oa, 0, 1), Cp1251("Склад7"));

    // A file would end the alias at "я": the edit refuses it, typed or pasted.
    name.selectAll();
    Type(name, Utf8("Моя"));
    EXPECT_EQ(name.text(), Utf8("Мо"));
    name.selectAll();
    QApplication::clipboard()->setText(Utf8("Баня 2"));
    // Pasting filters the same way: "я" and the blank are dropped from "Баня 2".
    name.paste();
    EXPECT_EQ(name.text(), Utf8("Бан2"));
    main_->UnLoad_All();
    EXPECT_EQ(Config().ParamText(cmd::oa, 0, 1), Cp1251("Бан2"));
    EXPECT_EQ(Config().ParamNum(cmd::sg, 0, 1), 1);
    EXPECT_EQ(Config().ParamNum(cmd::sk, 0, 1), 0);
    EXPECT_EQ(Config().ParamNum(cmd::sy, 0, 1), 0);
}

TEST_F(SmsPagesTest, PhoneAndSendingModeAreStoredAsTheirPopupsClose) {
    Show(5);
    // The phone filter keeps digits, '+', '#' and '*' and drops brackets and letters. The number
    // goes to parameter 2 of recipient 3's sn line.
    EnterPhone("SG_SMS", 3, "+7(900)123#45*6x");
    EXPECT_EQ(Config().ParamText(cmd::sn, 3, 2), "+7900123#45*6");
    EXPECT_EQ(Grid("SG_SMS").Cell(1, 3), "+7900123#45*6");

    auto& modes = EditorOf<TSmsLB>(OpenCell("SG_SMS", 2, 3));
    EXPECT_EQ(modes.currentRow(), 0);
    modes.setCurrentRow(4);  // "ВСЕ"
    QTest::keyClick(&modes, Qt::Key_Return);
    // Enter stores the item's index as the mode, in parameter 1 of the same line.
    EXPECT_EQ(Config().ParamNum(cmd::sn, 3, 1), 4);
    editors::TEditSG& grid = Grid("SG_SMS");
    EXPECT_EQ(editors::ShortText(grid.Cell(2, 3)), Utf8("ВСЕ"));
    // The whole row turns the mode's light red, the current cell aside.
    const QImage image = grid.grab().toImage();
    // Row 3, whose mode is "ВСЕ", is painted FF AA AA even outside the current cell, while row 4
    // keeps the palette's base colour.
    EXPECT_EQ(image.pixelColor(BesideText(grid, 1, 3)), QColor(0xFF, 0xAA, 0xAA));
    EXPECT_EQ(image.pixelColor(BesideText(grid, 1, 4)),
              QApplication::palette().color(QPalette::Base));

    // Leaving the list any other way than by Enter stores nothing.
    auto& again = EditorOf<TSmsLB>(OpenCell("SG_SMS", 2, 3));
    // Reopening starts on the mode stored before, item 4.
    EXPECT_EQ(again.currentRow(), 4);
    again.setCurrentRow(1);
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_EQ(Config().ParamNum(cmd::sn, 3, 1), 4);

    // An Escape leaves the phone as it was.
    auto& phone = EditorOf<QLineEdit>(OpenCell("SG_SMS", 1, 3));
    Type(phone, "1");
    QTest::keyClick(&phone, Qt::Key_Escape);
    EXPECT_EQ(Config().ParamText(cmd::sn, 3, 2), "+7900123#45*6");
}

TEST_F(SmsPagesTest, AModeTheFileCannotCarryForTheModelIsOfferedDisabled) {
    Show(21);  // its schema keeps modes 0..4: "НИЗКИЙ БАЛАНС" would be dropped on reading
    auto& modes = EditorOf<TSmsLB>(OpenCell("SG_SMS", 2, 2));
    ASSERT_EQ(modes.count(), 6);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(modes.IsItemEnabled(i)) << i;
    }
    // Of the six items, only the last is disabled.
    EXPECT_FALSE(modes.IsItemEnabled(5));
    // The pointer on the disabled item: the hint beside the list says why it cannot be chosen,
    // then what the mode is.
    QTest::mouseMove(modes.viewport(), modes.visualItemRect(modes.item(5)).center());
    // Hovering moves the current row even onto a disabled item.
    EXPECT_EQ(modes.currentRow(), 5);
    QLabel& hint = editors::ItemHintWindow();
    ASSERT_TRUE(hint.isVisible());
    EXPECT_TRUE(hint.text().startsWith(
        QString::fromUtf8("Недоступно: режим не поддерживается прибором этой модели\n")))
        << hint.text().toStdString();
    EXPECT_TRUE(hint.text().contains(editors::LongText(modes.item(5)->text()).replace('\r', '\n')));
    QTest::mouseMove(modes.viewport(), modes.visualItemRect(modes.item(1)).center());
    EXPECT_FALSE(hint.text().contains(QString::fromUtf8("Недоступно")));
    modes.setCurrentRow(5);
    // Enter on the disabled item keeps the list open; Enter on item 1 closes it and stores mode 1.
    QTest::keyClick(&modes, Qt::Key_Return);
    EXPECT_TRUE(modes.isVisible());
    modes.setCurrentRow(1);
    QTest::keyClick(&modes, Qt::Key_Return);
    EXPECT_FALSE(modes.isVisible());
    EXPECT_EQ(Config().ParamNum(cmd::sn, 2, 1), 1);
}

TEST_F(SmsPagesTest, EventGroupsAreStoredWithoutPresetsAndThePresetShowsAgain) {
    Show(12);
    editors::TEditSG& grid = Grid("SG_SMS");
    auto& events = EditorOf<TEventCLB>(OpenCell("SG_SMS", 2, 2));
    EXPECT_TRUE(CheckedItems(events).empty());
    for (int code : {1, 3, 5}) {
        // Each click toggles one group's box, and these three groups make the list check the
        // "СТАНДАРТНЫЕ" preset too.
        ClickBox(events, ItemOfCode(code));
    }
    EXPECT_TRUE(events.Checked(ItemOfCode(102)));  // "СТАНДАРТНЫЕ"
    QTest::keyClick(&events, Qt::Key_Return);
    // Only real group codes are stored; the preset is worked out from them again when the list is
    // shown.
    EXPECT_EQ(Config().SmsEventGroups(2), SetOf({1, 3, 5}));  // no preset code stored
    EXPECT_EQ(grid.Cell(2, 2), Utf8("СТАНДАРТНЫЕ:1,3,5"));
    EXPECT_EQ(Config().ParamNum(cmd::sn, 2, 1), 2);  // group 5 makes it "ТРЕВОЖНЫЕ+СЛУЖЕБНЫЕ"

    auto& reopened = EditorOf<TEventCLB>(OpenCell("SG_SMS", 2, 2));
    // Reopened, the list checks the preset item again, ahead of the groups.
    EXPECT_EQ(CheckedItems(reopened),
              (std::vector<int>{ItemOfCode(102), ItemOfCode(1), ItemOfCode(3), ItemOfCode(5)}));
    ClickBox(reopened, ItemOfCode(101));  // "ВСЕ": groups 1 and 3 to 13
    main_->activateWindow();
    // A click elsewhere in the window closes the list and stores its marks, unlike Escape on the
    // mode list.
    QTest::mouseClick(main_->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));  // elsewhere
    QApplication::processEvents();
    EXPECT_FALSE(reopened.isVisible());
    // Checking the preset "ВСЕ" marks groups 1 and 3 to 13, leaving group 2 out.
    EXPECT_EQ(Config().SmsEventGroups(2), SetOf({1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(grid.Cell(2, 2), Utf8("ВСЕ"));
    EXPECT_EQ(Config().ParamNum(cmd::sn, 2, 1), 2);

    // The row's colour is that of its event set: the preset "ВСЕ" is light green.
    const QImage image = grid.grab().toImage();
    EXPECT_EQ(image.pixelColor(BesideText(grid, 1, 2)), QColor(0x71, 0xFF, 0x71));
}

TEST_F(SmsPagesTest, PartitionsTheFileCannotCarryAreDisabledAndNeverStored) {
    Show(14);  // sixteen partitions, while the schema keeps partitions 1..4 of an SMS phone
    editors::TEditSG& grid = Grid("SG_SMS");
    ASSERT_EQ(grid.ColCount(), 4);
    EXPECT_EQ(grid.Cell(3, 1), "1-4");  // the defaults: what the file carries
    auto& parts = EditorOf<TEditCLB>(OpenCell("SG_SMS", 3, 1));
    ASSERT_EQ(parts.count(), 16);
    EXPECT_TRUE(parts.IsItemEnabled(3));
    // Items count from zero, so item 3 is partition 4, the last one the file carries.
    EXPECT_FALSE(parts.IsItemEnabled(4));
    EXPECT_FALSE(parts.IsItemEnabled(15));
    parts.setCurrentRow(5);
    QTest::keyClick(&parts, Qt::Key_Space);  // a disabled item takes no mark
    EXPECT_FALSE(parts.Checked(5));
    // Item 1 is partition 2, checked by default, so the click clears it and leaves {1, 3, 4}.
    ClickBox(parts, 1);
    EXPECT_FALSE(parts.Checked(1));
    QTest::keyClick(&parts, Qt::Key_Return);
    EXPECT_EQ(Config().SmsPartitions(1), SetOf({1, 3, 4}));
    // The cell lists single partitions and joins runs into ranges.
    EXPECT_EQ(grid.Cell(3, 1), "1,3-4");
}

TEST_F(SmsPagesTest, WithoutEventSetsInTheFileTheModesStayAsRead) {
    Show(12);
    Config().ClearSmsEventSetsDefaultsMarker();  // as a file without `so` lines leaves it
    // Recipient 1 gets mode 3 and recipient 4 gets mode 8, each with a number.
    Config().SetParamNum(cmd::sn, 1, 1, 3);
    Config().SetParamText(cmd::sn, 1, 2, "+79001112233");
    Config().SetParamNum(cmd::sn, 4, 1, 8);
    Config().SetParamText(cmd::sn, 4, 2, "+79001112244");
    // The pages are built again so the grid takes the three-column layout of a configuration
    // without event sets.
    main_->Create_All();
    main_->Redraw_All();
    editors::TEditSG& grid = Grid("SG_SMS");
    ASSERT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(shell::HelpContext(grid), 810);
    EXPECT_EQ(editors::ShortText(grid.Cell(2, 1)), Utf8("ТРЕВОЖНЫЕ+ВЗЯТИЯ/СНЯТИЯ"));
    main_->UnLoad_All();
    // Unloading keeps the modes as read, with no derivation from groups.
    EXPECT_EQ(Config().ParamNum(cmd::sn, 1, 1), 3);
    EXPECT_EQ(Config().ParamNum(cmd::sn, 4, 1), 8);

    // A mode chosen in this layout repaints only the grid's own columns.
    auto& modes = EditorOf<TSmsLB>(OpenCell("SG_SMS", 2, 4));
    modes.setCurrentRow(1);
    QTest::keyClick(&modes, Qt::Key_Return);
    EXPECT_EQ(Config().ParamNum(cmd::sn, 4, 1), 1);
    // Choosing a mode leaves the layout at three columns and the phone cell unchanged.
    EXPECT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(grid.Cell(1, 4), "+79001112244");
    main_->UnLoad_All();
    EXPECT_EQ(Config().ParamNum(cmd::sn, 1, 1), 3);
    EXPECT_EQ(Config().ParamNum(cmd::sn, 4, 1), 1);
}

TEST_F(SmsPagesTest, WithEventSetsUnloadingDerivesTheModesFromTheGroups) {
    Show(12);
    // Recipient 6 gets only group 4, while recipient 7 has a mode but no groups.
    Config().SetSmsEventGroups(6, SetOf({4}));
    Config().SetParamNum(cmd::sn, 7, 1, 4);  // stale: recipient 7 has no groups
    main_->Redraw_All();
    main_->UnLoad_All();
    // Unloading replaces each mode with the one its groups give: group 4 alone gives 8, and no
    // groups give 0.
    EXPECT_EQ(Config().ParamNum(cmd::sn, 6, 1), 8);  // "НИЗКИЙ БАЛАНС"
    EXPECT_EQ(Config().ParamNum(cmd::sn, 7, 1), 0);
}

TEST_F(SmsPagesTest, TheCheckStopsAtTheFirstRecipientWithoutANumber) {
    Show(5);
    // Recipients 6 and 3 have modes but no numbers. The check reports row 3 first, although row 6
    // was set first.
    Config().SetParamNum(cmd::sn, 6, 1, 1);
    Config().SetParamNum(cmd::sn, 3, 1, 4);
    main_->Redraw_All();
    Find<QTabWidget>("PagesParam").setCurrentIndex(0);
    main_->activateWindow();
    runner_.answers = {kFix};
    EXPECT_FALSE(main_->PageOf(PageId::SMS).Check(false));
    ASSERT_EQ(runner_.asked.size(), 1u);
    // The message comes from the error dialog, and focus then rests on row 3's phone cell.
    EXPECT_EQ(runner_.asked[0].dialog, "TFormErrorMessage");
    EXPECT_EQ(Find<QTabWidget>("PagesParam").currentWidget(), &Find("Tab_SMS"));
    editors::TEditSG& grid = Grid("SG_SMS");
    EXPECT_EQ(main_->focusWidget(), &grid);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 1);

    // Numbering both lets the page pass.
    EnterPhone("SG_SMS", 3, "112");
    EnterPhone("SG_SMS", 6, "113");
    runner_.asked.clear();
    EXPECT_TRUE(main_->PageOf(PageId::SMS).Check(false));
    EXPECT_TRUE(runner_.asked.empty());
}

}  // namespace
}  // namespace zorvel::pages::testing
