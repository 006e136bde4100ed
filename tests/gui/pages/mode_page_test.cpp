/*
 * Checks the modes page through the shared PagesTest fixture: which rows and captions each model
 * shows, and where its groups sit. It also checks that Redraw_All and UnLoad_All carry values
 * between Config() and the widgets both ways, that the SIM mode enables its return rows, that the
 * tilt slider labels its position, and that the lock-without-link box remembers the user's own
 * choice.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include "model/commands.h"
#include "pages/mode/page_mode.h"
#include "pages_fixture.h"
#include "shell/hint_table.h"

namespace zorvel::pages::testing {
namespace {

namespace cmd = model::cmd;

// One row of the layout table; groupsSheet names the tab that holds the common and guard groups.
struct ModeLayoutCase {
    model::ModelNumber model;
    bool modeTab;
    const char* groupsSheet;
    bool guard;
    const char* lockNoIP;  // caption, or nullptr when the model lacks the box
    int lockNoIPHint;
    const char* unlockMode;  // caption, or nullptr
    int smsItems;            // 0: no SMS control row
    int channelItems;        // 0: no main channel row
};

// Model 22 has no modes tab, so its groups move to Tab_Common and its SMS and channel rows are
// absent.
TEST_F(PagesTest, ModesPageFollowsTheModel) {
    const ModeLayoutCase cases[] = {
        {1, true, "Tab_Mode", true,
         "Запрещена постановка на охрану при отсутствии связи с пультом по GPRS", 224,
         "При снятии сначала выполняется сброс пожарных шлейфов и сирены", 3, 0},
        {6, true, "Tab_Mode", true, "Запрещена постановка на охрану при отсутствии связи с пультом",
         224, "При снятии сначала выполняется сброс пожарных шлейфов и сирены", 3, 3},
        {9, true, "Tab_Mode", true, "Запрещена постановка на охрану при отсутствии связи с пультом",
         224, "При снятии сначала выполняется сброс пожарных шлейфов и сирены", 3, 2},
        {12, true, "Tab_Mode", true,
         "Запрещена постановка на охрану при отсутствии связи с пультом", 224,
         "При снятии сначала выполняется сброс реле с режимом \"сирена\"", 3, 2},
        {18, true, "Tab_Mode", false, nullptr, 0, nullptr, 2, 0},
        {22, false, "Tab_Common", true, "Запрещена постановка на охрану при отсутствии связи с УТ",
         223, "При снятии сначала выполняется сброс пожарных шлейфов и сирены", 0, 0},
    };
    for (const ModeLayoutCase& c : cases) {
        SCOPED_TRACE(int(c.model));
        Show(c.model);
        EXPECT_EQ(TabShown("Tab_Mode"), c.modeTab);
        EXPECT_EQ(Find("GB_Mode_SIM").isVisibleTo(&Find("Tab_Mode")), c.modeTab);
        EXPECT_EQ(SheetOf("GB_Mode_Common"), c.groupsSheet);
        EXPECT_EQ(SheetOf("GB_Mode_Guard"), c.groupsSheet);
        EXPECT_TRUE(Find("GB_Mode_Common").isVisibleTo(&Find(c.groupsSheet)));
        EXPECT_EQ(Find("GB_Mode_Guard").isVisibleTo(&Find(c.groupsSheet)), c.guard);
        EXPECT_FALSE(Find("GB_Mode_Konvert").isVisibleTo(&Find(c.groupsSheet)));
        auto& lockNoIP = Find<QCheckBox>("CB_Mode_LockNoIP");
        EXPECT_EQ(lockNoIP.isVisibleTo(&Find("GB_Mode_Guard")), c.lockNoIP != nullptr);
        if (c.lockNoIP != nullptr) {
            EXPECT_EQ(lockNoIP.text(), QString::fromUtf8(c.lockNoIP));
            EXPECT_EQ(shell::HelpContext(lockNoIP), c.lockNoIPHint);
        }
        auto& unlock = Find<QCheckBox>("CB_Mode_UnlockMode");
        EXPECT_EQ(unlock.isVisibleTo(&Find("GB_Mode_Guard")), c.unlockMode != nullptr);
        if (c.unlockMode != nullptr) {
            EXPECT_EQ(unlock.text(), QString::fromUtf8(c.unlockMode));
        }
        auto& sms = Find<QComboBox>("CB_Mode_RuleSMS");
        EXPECT_EQ(sms.isVisibleTo(&Find("GB_Mode_Common")), c.smsItems != 0);
        if (c.smsItems != 0) {
            EXPECT_EQ(sms.count(), c.smsItems);
            // The SMS rule starts on its last item.
            EXPECT_EQ(sms.currentIndex(), c.smsItems - 1);  // the schema default
        }
        auto& channel = Find<QComboBox>("CB_Mode_MasterIP");
        EXPECT_EQ(channel.isVisibleTo(&Find("GB_Mode_Common")), c.channelItems != 0);
        // With three channel items only the third caption is checked; other non-zero counts check
        // the count instead.
        if (c.channelItems == 3) {
            EXPECT_EQ(channel.itemText(2), QString::fromUtf8("Радиоканал"));
        } else if (c.channelItems != 0) {
            EXPECT_EQ(channel.count(), c.channelItems);
        }
        if (!c.modeTab) {
            // Stacked below the password panel.
            EXPECT_GT(Find("GB_Mode_Guard").y(), Find("Panel_Common").geometry().bottom());
            EXPECT_GT(Find("GB_Mode_Common").y(), Find("GB_Mode_Guard").geometry().bottom());
        }
    }
}

// SIM mode cm 2 selects reserve mode and enables the 45-second delay; master SIM 2 is shown as
// index 1; an al of 5 puts the slider at 5, labelled " (5)".
TEST_F(PagesTest, ModesRedrawAndUnloadRoundTrip) {
    Show(12);
    Config().SetParamNum(cmd::ca, 0, 1, 7);
    Config().SetParamNum(cmd::cm, 0, 1, 2);
    Config().SetParamNum(cmd::cm, 0, 2, 45);
    Config().SetMasterSim(2);
    Config().SetParamNum(cmd::rc, 0, 1, 1);
    Config().SetParamFlag(cmd::es, 0, 1, false);
    Config().SetParamFlag(cmd::ci, 0, 1, false);
    Config().SetParamFlag(cmd::lf, 0, 1, false);
    Config().SetParamNum(cmd::mc, 0, 1, 1);
    Config().SetParamNum(cmd::pr, 0, 1, 1);
    Config().SetParamNum(cmd::al, 0, 1, 5);
    main_->Redraw_All();
    EXPECT_EQ(Find<QLineEdit>("E_Mode_SIM_CountConect").text(), "7");
    EXPECT_TRUE(Find<QRadioButton>("RB_Mode_SIMRezerv").isChecked());
    EXPECT_TRUE(Find("E_Mode_SIMDelay").isEnabled());
    EXPECT_EQ(Find<QLineEdit>("E_Mode_SIMDelay").text(), "45");
    EXPECT_EQ(Find<QComboBox>("CB_Mode_SIM_Master").currentIndex(), 1);
    EXPECT_EQ(Find<QComboBox>("CB_Mode_RuleSMS").currentIndex(), 1);
    EXPECT_FALSE(Find<QCheckBox>("CB_Mode_UnlockMode").isChecked());
    EXPECT_EQ(Find<QComboBox>("CB_Mode_MasterIP").currentIndex(), 1);
    EXPECT_EQ(Find<QSlider>("TB_Mode_Accel").value(), 5);
    EXPECT_EQ(Find<QLabel>("L_Mode_Accel_2").text(), " (5)");

    const model::T_ComDevice_Config before = Config();
    main_->UnLoad_All();
    // Unloading without changes must leave the whole configuration equal to what was drawn.
    EXPECT_TRUE(Config() == before);

    Find<QRadioButton>("RB_Mode_SIMSymmetr").setChecked(true);
    Find<QLineEdit>("E_Mode_SIM_CountConect").setText("");
    Find<QCheckBox>("CB_Mode_LogEnable").setChecked(true);
    Find<QSlider>("TB_Mode_Accel").setValue(0);
    Find<QComboBox>("CB_Mode_PowerOffMode").setCurrentIndex(0);
    main_->UnLoad_All();
    EXPECT_EQ(Config().ParamNum(cmd::cm, 0, 1), 1);
    // The emptied attempt-count edit is stored as 0, and symmetric mode as cm 1.
    EXPECT_EQ(Config().ParamNum(cmd::ca, 0, 1), 0);
    EXPECT_TRUE(Config().ParamFlag(cmd::lf, 0, 1));
    EXPECT_EQ(Config().ParamNum(cmd::al, 0, 1), 0);
    EXPECT_EQ(Config().ParamNum(cmd::pr, 0, 1), 0);
}

// On a model without SIM rows, unloading must not disturb the rows that do not apply.
TEST_F(PagesTest, ModesRoundTripOnAModelWithoutSimCards) {
    Show(22);
    Config().SetParamFlag(cmd::ci, 0, 1, false);
    Config().SetParamNum(cmd::al, 0, 1, 1);
    main_->Redraw_All();
    const model::T_ComDevice_Config before = Config();
    main_->UnLoad_All();
    EXPECT_TRUE(Config() == before);
    Find<QCheckBox>("CB_Mode_LockNoIP").setChecked(true);
    main_->UnLoad_All();
    EXPECT_TRUE(Config().ParamFlag(cmd::ci, 0, 1));
}

TEST_F(PagesTest, TheSimModeEnablesTheReturnRows) {
    Show(12);
    Find<QRadioButton>("RB_Mode_SIMRezerv").setChecked(true);
    EXPECT_TRUE(Find("E_Mode_SIMDelay").isEnabled());
    EXPECT_TRUE(Find("CB_Mode_SIM_Master").isEnabled());
    Find<QRadioButton>("RB_Mode_SIMSymmetr").setChecked(true);
    // Symmetric mode disables every control of the return rows, labels included.
    for (const char* name : {"E_Mode_SIMDelay", "UD_Mode_SIMDelay", "L_Mode_SIMDelay",
                             "L_Mode_SIMDelay_Unit", "CB_Mode_SIM_Master", "L_Mode_SIM_Master"}) {
        EXPECT_FALSE(Find(name).isEnabled()) << name;
    }
}

TEST_F(PagesTest, TheTiltSensorLabelShowsItsPosition) {
    Show(12);
    auto& accel = Find<QSlider>("TB_Mode_Accel");
    accel.setValue(0);
    // Position 0 reads " (выкл)", and the slider tops out at 5.
    EXPECT_EQ(Find<QLabel>("L_Mode_Accel_2").text(), QString::fromUtf8(" (выкл)"));
    accel.setValue(4);
    EXPECT_EQ(Find<QLabel>("L_Mode_Accel_2").text(), " (4)");
    EXPECT_EQ(accel.maximum(), 5);
}

// The box remembers the user's last click, not setChecked calls. After the GPRS channel is
// disabled it stays checked and enabled. The programmatic uncheck is undone when LAN is enabled,
// and the click that unchecks it is kept when GPRS is enabled again.
TEST_F(PagesTest, SwitchingAChannelOffKeepsArmingForbiddenWithoutALink) {
    Show(12);
    Config().SetParamFlag(cmd::ci, 0, 1, false);
    main_->Redraw_All();
    auto& page = static_cast<PageMode&>(main_->PageOf(PageId::Mode));
    auto& box = Find<QCheckBox>("CB_Mode_LockNoIP");
    ASSERT_FALSE(box.isChecked());
    box.click();
    ASSERT_TRUE(box.isChecked());
    page.Mode_LockNoIP_GPRS_Enable(false);
    EXPECT_TRUE(box.isChecked());
    EXPECT_TRUE(box.isEnabled());

    box.setChecked(false);
    page.Mode_LockNoIP_LAN_Enable(true);  // remembered as checked by the click
    EXPECT_TRUE(box.isChecked());
    box.click();  // unchecked and remembered
    page.Mode_LockNoIP_GPRS_Enable(true);
    EXPECT_FALSE(box.isChecked());
}

}  // namespace
}  // namespace zorvel::pages::testing
