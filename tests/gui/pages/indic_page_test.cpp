/*
 * Checks the indication page across models. It covers which rows show, that values round-trip
 * between Config and the controls, how the arming-off list rounds stored times, the duty switch
 * and its period, where a failed check puts focus, and the siren partition grid with its popup
 * list. Most tests use the PagesTest fixture as it is. SirenPartsTest additionally opens the page
 * on its tab and keeps pointers to the partition grid and its list. Show picks the model,
 * Redraw_All moves Config into the controls, and UnLoad_All moves them back. runner_ answers each
 * check's question with kFix or kDefault.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "model/commands.h"
#include "pages/indic/siren_parts.h"
#include "pages/up_down.h"
#include "pages_fixture.h"
#include "rules/param_page.h"
#include "shell/hint_table.h"

namespace zorvel::pages::testing {
namespace {

namespace cmd = model::cmd;

// Answer that accepts the default. The duty-period check then stores 24 and passes.
constexpr int kDefault = 1;
// Answer that sends the user to the faulty control. The check then returns false.
constexpr int kFix = 4;

// One row per model: whether each control shows, how many partitions the zone list offers, and the
// help context of the siren field, which is 0 where there is no siren.
struct IndicRowsCase {
    model::ModelNumber model;
    bool duty, extZummer, sirena, sirenaParts, sirenaRadio, caseMode, dropKts, arming, zone;
    int zoneItems;
    int sirenaHint;
};

TEST_F(PagesTest, IndicationRowsFollowTheModel) {
    const IndicRowsCase cases[] = {
        {3, true, false, true, true, false, true, false, false, true, 4, 335},
        {9, true, false, true, true, true, true, false, false, true, 16, 335},
        {11, true, false, false, false, false, true, false, true, true, 4, 0},
        {15, true, false, false, false, false, true, true, false, true, 4, 0},
        {21, true, true, false, false, false, true, false, false, true, 5, 0},
        {22, false, false, true, true, false, true, false, false, true, 4, 335},
        {1, true, false, true, false, false, false, false, false, false, 0, 334},
    };
    for (const IndicRowsCase& c : cases) {
        SCOPED_TRACE(int(c.model));
        Show(c.model);
        EXPECT_TRUE(TabShown("Tab_Indic"));
        QWidget& sheet = Find("Tab_Indic");
        // isVisibleTo(&sheet) judges visibility relative to the tab, so the answer holds even
        // while another tab is current.
        const auto shown = [&](const char* name) { return Find(name).isVisibleTo(&sheet); };
        EXPECT_EQ(shown("GB_Indic_Duty"), c.duty);
        EXPECT_TRUE(shown("GB_Indic_Guard1"));
        EXPECT_TRUE(shown("GB_Indic_Guard2"));
        EXPECT_FALSE(shown("GB_Indic_SNMP"));
        EXPECT_TRUE(shown("TB_Indic_IntZummer"));
        EXPECT_TRUE(shown("L_Indic_IntZummer_2"));
        EXPECT_TRUE(shown("E_Indic_ExtIndic"));
        EXPECT_EQ(shown("CB_Indic_ExtZummer"), c.extZummer);
        EXPECT_EQ(shown("L_Indic_ExtZumm"), c.extZummer);
        EXPECT_EQ(shown("E_Indic_Sirena"), c.sirena);
        EXPECT_EQ(shown("SG_Indic_Sirena_Parts"), c.sirenaParts);
        EXPECT_EQ(shown("CB_Indic_SirenaRadio"), c.sirenaRadio);
        EXPECT_EQ(shown("CB_Indic_Mode"), c.caseMode);
        EXPECT_EQ(shown("E_Indic_DropKTS_Time"), c.dropKts);
        EXPECT_EQ(shown("CB_Indic_ExtIndicOff"), c.arming);
        EXPECT_EQ(shown("CB_Indic_Zone"), c.zone);
        auto& zone = Find<QComboBox>("CB_Indic_Zone");
        EXPECT_EQ(zone.count(), c.zoneItems);
        if (c.zoneItems > 0) {
            EXPECT_EQ(zone.itemText(0), "раздел 1");
            // Items are numbered from 1, so the last one carries the count: for model 9 that is
            // "раздел 16".
            EXPECT_EQ(zone.itemText(c.zoneItems - 1), QString("раздел %1").arg(c.zoneItems));
        }
        if (c.sirena) {
            EXPECT_EQ(shell::HelpContext(Find("E_Indic_Sirena")), c.sirenaHint);
            EXPECT_EQ(Find<UpDown>("UD_Indic_Sirena").Max(), 999);
        }
        EXPECT_EQ(Find<UpDown>("UD_Indic_ExtIndic").Max(), 999);
        EXPECT_EQ(Find<UpDown>("UD_Indic_DutyDelay").Min(), 1);
        // The groups stack without overlapping, and the editors of the signalling and remote
        // indicator rows share one left edge.
        EXPECT_GT(Find("GB_Indic_Guard1").y(), Find("GB_Indic_Guard2").geometry().bottom());
        EXPECT_EQ(Find("E_Indic_ExtIndic").x(), Find("TB_Indic_IntZummer").x());
    }
}

TEST_F(PagesTest, IndicationRoundTripsWhatItShows) {
    for (model::ModelNumber m : {3, 9, 11, 15, 21, 22}) {
        SCOPED_TRACE(int(m));
        Show(m);
        Config().SetParamNum(cmd::om, 0, 1, 7);
        Config().SetParamNum(cmd::el, 0, 1, 321);
        Config().SetParamNum(cmd::bv, 0, 1, 3);
        Config().SetParamNum(cmd::st, 0, 1, 0);
        Config().SetParamNum(cmd::ry, 0, 1, 2);
        Config().SetParamNum(cmd::im, 0, 1, 1);
        Config().SetParamNum(cmd::km, 0, 1, 999);
        Config().SetParamFlag(cmd::eb, 0, 1, false);
        Config().SetParamNum(cmd::ed, 0, 1, 60);
        Config().SetParamNum(cmd::ez, 0, 1, 2);
        main_->Redraw_All();
        // The configuration is copied before unloading, so every value can be compared after the
        // controls have written theirs back.
        const model::T_ComDevice_Config before = Config();
        main_->UnLoad_All();
        // Other pages may complete their own values on unload (the loops page does).
        for (int c = 0; c < model::T_ComDevice_Config::kSlotCount; ++c) {
            const auto command = static_cast<std::uint8_t>(c);
            // Only commands whose page is Indic are compared, judged by instance 0 and the current
            // model.
            if (rules::PageOfCommand(command, 0, m) != PageId::Indic) {
                continue;
            }
            for (int i = 0; i < before.SlotCount(command); ++i) {
                EXPECT_TRUE(Config().Instance(command, i) == before.Instance(command, i))
                    << "command " << c << ", instance " << i;
            }
        }
    }
    // These read the last model, 22. The zone combo shows position 1 for a stored 2, since a
    // position is the value minus one; the same rule stores 5 for position 4 below.
    EXPECT_EQ(Find<QLineEdit>("E_Indic_ExtIndic").text(), "321");
    EXPECT_EQ(Find<QSlider>("TB_Indic_IntZummer").value(), 3);
    EXPECT_EQ(Find<QLabel>("L_Indic_IntZummer_2").text(), " (3)");
    EXPECT_EQ(Find<QComboBox>("CB_Indic_Zone").currentIndex(), 1);
}

TEST_F(PagesTest, TheArmingModeShowsTheNearestItemAndStoresWhatItShows) {
    Show(11);
    auto& arming = Find<QComboBox>("CB_Indic_ExtIndicOff");
    ASSERT_EQ(arming.count(), 7);
    // The seconds each of the seven items stands for, indexed by position.
    const int seconds[] = {0, 5, 15, 30, 60, 120, 180};
    EXPECT_EQ(arming.itemText(0), "Включен всегда");
    EXPECT_EQ(arming.itemText(6), "Гашение через 180 сек");
    const struct {
        int stored;
        int index;
    } shown[] = {{0, 0},  {2, 1},  {5, 1},  {9, 1},   {10, 2}, {22, 2},
                 {23, 3}, {45, 4}, {90, 5}, {150, 6}, {180, 6}};
    for (const auto& s : shown) {
        SCOPED_TRACE(s.stored);
        Config().SetParamNum(cmd::ed, 0, 1, s.stored);
        main_->Redraw_All();
        EXPECT_EQ(arming.currentIndex(), s.index);
        // Saving stores the time the list shows, even untouched.
        main_->UnLoad_All();
        // For example, a stored 22 shows 15 and is written back as 15.
        EXPECT_EQ(Config().ParamNum(cmd::ed, 0, 1), seconds[s.index]);
    }
    // Every item stores its time.
    Config().SetParamNum(cmd::ed, 0, 1, 10);
    main_->Redraw_All();
    // Each position, once set and unloaded, stores its own seconds.
    for (int index = 6; index >= 0; --index) {
        arming.setCurrentIndex(index);
        main_->UnLoad_All();
        EXPECT_EQ(Config().ParamNum(cmd::ed, 0, 1), seconds[index]);
    }
}

TEST_F(PagesTest, TheDutySwitchEnablesThePeriodAndOffPasses) {
    Show(3);
    main_->activateWindow();
    auto& active = Find<QCheckBox>("CB_Indic_DutyActive");
    EXPECT_TRUE(active.isChecked());
    EXPECT_EQ(Find<QLineEdit>("E_Indic_DutyDelay").text(), "24");
    // The row background toggles the box like a click on it.
    Find<QTabWidget>("PagesParam").setCurrentWidget(&Find("Tab_Indic"));
    auto& back = Find<QLabel>("L_Indic_DutyActive");
    // The click lands 5 pixels inside the label's right edge, on the row's background, not on the
    // box.
    QTest::mouseClick(&back, Qt::LeftButton, {}, QPoint(back.width() - 5, back.height() / 2));
    EXPECT_FALSE(active.isChecked());
    EXPECT_EQ(main_->focusWidget(), &active);
    for (const char* name : {"E_Indic_DutyDelay", "UD_Indic_DutyDelay", "L_Indic_DutyDelay",
                             "L_Indic_DutyDelay_Unit"}) {
        EXPECT_FALSE(Find(name).isEnabled()) << name;
    }
    main_->UnLoad_All();
    // With the switch off, 0 is stored, and the check then asks nothing.
    EXPECT_EQ(Config().ParamNum(cmd::om, 0, 1), 0);
    runner_.asked.clear();
    EXPECT_TRUE(main_->PageOf(PageId::Indic).Check(false));
    EXPECT_TRUE(runner_.asked.empty());

    // Off is read back as off, the period showing the default.
    main_->Redraw_All();
    EXPECT_FALSE(active.isChecked());
    EXPECT_FALSE(Find("E_Indic_DutyDelay").isEnabled());
    // With the switch off the period edit is disabled and shows 24 rather than the stored 0.
    EXPECT_EQ(Find<QLineEdit>("E_Indic_DutyDelay").text(), "24");

    active.click();
    EXPECT_TRUE(Find("E_Indic_DutyDelay").isEnabled());
    // 49 is refused by the range check, and the fix puts focus on the period edit.
    Find<QLineEdit>("E_Indic_DutyDelay").setText("49");
    main_->UnLoad_All();
    runner_.answers = {kFix};
    EXPECT_FALSE(main_->PageOf(PageId::Indic).Check(false));
    ASSERT_EQ(runner_.asked.size(), 1u);
    EXPECT_EQ(runner_.asked[0].text,
              "Недопустимая величина периода формирования сообщений \"Дежурный режим\"");
    EXPECT_EQ(main_->focusWidget(), &Find("E_Indic_DutyDelay"));
}

// An "on" switch with the period 0 or none is a range fault, not a silent "off".
TEST_F(PagesTest, TheDutySwitchOnWithoutAPeriodFailsTheCheck) {
    // Each pass calls Show again, so the second period starts from a freshly shown page.
    for (const char* period : {"0", ""}) {
        SCOPED_TRACE(period);
        Show(3);
        main_->activateWindow();
        Find<QLineEdit>("E_Indic_DutyDelay").setText(period);
        main_->UnLoad_All();
        runner_.asked.clear();
        runner_.answers = {kFix};
        EXPECT_FALSE(main_->Check_All(false));
        ASSERT_EQ(runner_.asked.size(), 1u);
        EXPECT_EQ(runner_.asked[0].text,
                  "Недопустимая величина периода формирования сообщений \"Дежурный режим\"");
        EXPECT_EQ(Find<QTabWidget>("PagesParam").currentWidget(), &Find("Tab_Indic"));
        EXPECT_EQ(main_->focusWidget(), &Find("E_Indic_DutyDelay"));

        // The default answer stores 24 and the switch stays on.
        runner_.asked.clear();
        runner_.answers = {kDefault};
        // A single question is asked: with the default answer the check stores 24 and passes.
        EXPECT_TRUE(main_->PageOf(PageId::Indic).Check(false));
        EXPECT_EQ(runner_.asked.size(), 1u);
        EXPECT_EQ(Config().ParamNum(cmd::om, 0, 1), 24);
        EXPECT_TRUE(Find<QCheckBox>("CB_Indic_DutyActive").isChecked());
        EXPECT_EQ(Find<QLineEdit>("E_Indic_DutyDelay").text(), "24");
    }
}

TEST_F(PagesTest, IndicationFixGoesToTheFaultyControl) {
    const struct {
        std::uint8_t key;
        int value;
        const char* focus;
    } cases[] = {{cmd::el, 0, "E_Indic_ExtIndic"}, {cmd::st, 1000, "E_Indic_Sirena"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        Show(3);
        main_->activateWindow();
        Config().SetParamNum(c.key, 0, 1, c.value);
        main_->Redraw_All();
        runner_.asked.clear();
        runner_.answers = {kFix};
        EXPECT_FALSE(main_->PageOf(PageId::Indic).Check(false));
        EXPECT_EQ(runner_.asked.size(), 1u);
        EXPECT_EQ(main_->focusWidget(), &Find(c.focus));
    }
}

TEST_F(PagesTest, TheBuzzerLabelTheExternalBuzzerCaptionAndTheZone) {
    Show(21);
    main_->activateWindow();
    Find<QTabWidget>("PagesParam").setCurrentWidget(&Find("Tab_Indic"));
    auto& zummer = Find<QSlider>("TB_Indic_IntZummer");
    EXPECT_EQ(zummer.maximum(), 4);
    zummer.setValue(0);
    // The label reads "(выкл)" at 0 and the number in parentheses otherwise.
    EXPECT_EQ(Find<QLabel>("L_Indic_IntZummer_2").text(), " (выкл)");
    zummer.setValue(4);
    EXPECT_EQ(Find<QLabel>("L_Indic_IntZummer_2").text(), " (4)");

    auto& ext = Find<QCheckBox>("CB_Indic_ExtZummer");
    EXPECT_TRUE(ext.isChecked());
    // A click on the caption toggles the box and gives it focus, like the duty row's background.
    QTest::mouseClick(&Find("L_Indic_ExtZumm"), Qt::LeftButton);
    EXPECT_FALSE(ext.isChecked());
    EXPECT_EQ(main_->focusWidget(), &ext);
    main_->UnLoad_All();
    EXPECT_FALSE(Config().ParamFlag(cmd::eb, 0, 1));

    // The partition is stored as soon as it is chosen.
    Find<QComboBox>("CB_Indic_Zone").setCurrentIndex(4);
    EXPECT_EQ(Config().ParamNum(cmd::ez, 0, 1), 5);
}

class SirenPartsTest : public PagesTest {
  protected:
    // The tab is made current so the grid is laid out and can take the clicks and keys below.
    void Open(model::ModelNumber m) {
        Show(m);
        main_->activateWindow();
        Find<QTabWidget>("PagesParam").setCurrentWidget(&Find("Tab_Indic"));
        grid_ = &Find<SirenPartsGrid>("SG_Indic_Sirena_Parts");
        list_ = &grid_->List();
    }
    void Click() {
        // The click at (10, 5) lands inside the grid's first cell. processEvents lets the popup
        // open before the caller checks it.
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
        QApplication::processEvents();
    }

    SirenPartsGrid* grid_ = nullptr;
    SirenPartsList* list_ = nullptr;
};

TEST_F(SirenPartsTest, SixteenPartitionsInTwoColumnsStoredEvenOnEscape) {
    Open(9);
    // The set holds partition numbers 2, 4, 5 and 6. Consecutive numbers collapse into "4-6", and
    // list item i stands for partition i + 1, so items 1 and 3 to 5 are checked.
    Config().SetParamSet(cmd::sz, 0, 1, model::PartitionSet().set(2).set(4).set(5).set(6));
    main_->Redraw_All();
    EXPECT_EQ(grid_->Text(), "2,4-6");
    Click();
    ASSERT_TRUE(list_->isVisible());
    ASSERT_EQ(list_->count(), 16);
    EXPECT_EQ(list_->item(15)->text(), "Раздел 16");
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(list_->Checked(i), i == 1 || (i >= 3 && i <= 5)) << i;
    }
    // Two columns of eight: the ninth item starts the second column.
    const QRect first = list_->visualItemRect(list_->item(0));
    const QRect eighth = list_->visualItemRect(list_->item(7));
    const QRect ninth = list_->visualItemRect(list_->item(8));
    EXPECT_EQ(eighth.x(), first.x());
    EXPECT_GT(eighth.y(), first.y());
    EXPECT_GT(ninth.x(), first.x());
    EXPECT_EQ(ninth.y(), first.y());
    // The popup matches the grid's width and opens at the grid's global top-left corner.
    EXPECT_EQ(list_->width(), grid_->width());
    EXPECT_EQ(list_->geometry().topLeft(), grid_->mapToGlobal(QPoint(0, 0)));

    // A double click toggles the selected item, Escape closes and still stores.
    list_->setCurrentRow(15);
    // The double click checks item 15, and Space unchecks item 1, giving the partitions 4 to 6 and
    // 16.
    QTest::mouseDClick(list_->viewport(), Qt::LeftButton, {},
                       list_->visualItemRect(list_->item(15)).center());
    list_->setCurrentRow(1);
    QTest::keyClick(list_, Qt::Key_Space);
    EXPECT_TRUE(list_->Checked(15));
    EXPECT_FALSE(list_->Checked(1));
    QTest::keyClick(list_, Qt::Key_Escape);
    EXPECT_FALSE(list_->isVisible());
    EXPECT_EQ(main_->focusWidget(), grid_);
    EXPECT_EQ(model::PartitionRangesText(Config().ParamSet(cmd::sz, 0, 1)), "4-6,16");
    EXPECT_EQ(grid_->Text(), "4-6,16");
}

TEST_F(SirenPartsTest, EnterOpensOtherKeysAreDiscardedAndAClickElsewhereStores) {
    Open(3);
    grid_->setFocus();
    // A digit and a letter neither open the list nor change the text; only Return opens it.
    QTest::keyClick(grid_, Qt::Key_5);
    QTest::keyClick(grid_, Qt::Key_A);
    EXPECT_FALSE(list_->isVisible());
    EXPECT_EQ(grid_->Text(), "");
    QTest::keyClick(grid_, Qt::Key_Return);
    ASSERT_TRUE(list_->isVisible());
    EXPECT_EQ(list_->count(), 4);
    list_->SetChecked(0, true);
    list_->SetChecked(2, true);
    // A click on the main window, outside the popup, closes it and shows the ticked items 0 and 2
    // as "1,3".
    QTest::mouseClick(main_->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_FALSE(list_->isVisible());
    EXPECT_EQ(grid_->Text(), "1,3");
    main_->UnLoad_All();
    // The unload writes the set. Reopening shows the same items ticked, and Return closes the list
    // again.
    EXPECT_EQ(model::PartitionRangesText(Config().ParamSet(cmd::sz, 0, 1)), "1,3");
    Click();
    ASSERT_TRUE(list_->isVisible());
    EXPECT_TRUE(list_->Checked(0));
    EXPECT_FALSE(list_->Checked(1));
    EXPECT_TRUE(list_->Checked(2));
    QTest::keyClick(list_, Qt::Key_Return);
    EXPECT_FALSE(list_->isVisible());
}

}  // namespace
}  // namespace zorvel::pages::testing
