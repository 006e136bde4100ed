/*
 * Each test spoils a valid configuration, runs a page check or the overall check, and has the
 * dialog runner answer with preset codes taken in order from runner_.answers, while runner_.asked
 * records every dialog shown. The tests then read the stored values, the edits' text, the current
 * tab and the focused widget. Show(m) opens the window on a model, Config() is the configuration
 * the pages draw from, Redraw_All pushes it into the controls, and UnLoad_All reads the controls
 * back into it.
 */
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "model/commands.h"
#include "pages/page.h"
#include "pages_fixture.h"

namespace zorvel::pages::testing {
namespace {

namespace cmd = model::cmd;

// Answers the runner gives the error dialog: kDefault makes the check store the default and go on,
// kClosed makes it fail where it is, and kFix sends the focus to the faulty control.
constexpr int kDefault = 1;
constexpr int kClosed = 2;
constexpr int kFix = 4;

// A model-12 configuration that passes every check.
void MakeValid(model::T_ComDevice_Config& config) {
    // Only the password and the file key are set here; every other value is left as the model
    // gives it. The last test also uses this on models 1, 18 and 22.
    config.SetParamText(cmd::password, 0, 1, "52871");
    config.SetParamText(cmd::ks, 1, 1, "key");
}

// One broken rule: name labels the trace, spoil breaks one value, page is the page whose check
// must catch it, and focus and sheet are the object names of the control and tab the check must go
// to.
struct RuleCase {
    const char* name;
    PageId page;
    void (*spoil)(model::T_ComDevice_Config&);
    const char* focus;
    const char* sheet;
};

const RuleCase kRuleCases[] = {
    {"attempts", PageId::Mode, [](auto& c) { c.SetParamNum(cmd::ca, 0, 1, 0); },
     "E_Mode_SIM_CountConect", "Tab_Mode"},
    {"return delay", PageId::Mode,
     [](auto& c) {
         // The first value is set to 2 and the second to 0, so the delay case is reached only with
         // that mode set.
         c.SetParamNum(cmd::cm, 0, 1, 2);
         c.SetParamNum(cmd::cm, 0, 2, 0);
     },
     "E_Mode_SIMDelay", "Tab_Mode"},
    {"period 1", PageId::Common, [](auto& c) { c.SetParamNum(cmd::cb, 1, 1, 49); },
     "E_Common_BalanceDelay1", "Tab_Common"},
    {"period 2", PageId::Common, [](auto& c) { c.SetParamNum(cmd::cb, 2, 1, 49); },
     "E_Common_BalanceDelay2", "Tab_Common"},
    {"request 1", PageId::Common, [](auto& c) { c.SetParamNum(cmd::cb, 1, 1, 2); },
     "E_Common_BalancePhone1", "Tab_Common"},
    {"request 2", PageId::Common, [](auto& c) { c.SetParamNum(cmd::cb, 2, 1, 2); },
     "E_Common_BalancePhone2", "Tab_Common"},
    {"threshold 1", PageId::Common, [](auto& c) { c.SetParamNum(cmd::ct, 1, 1, 0); },
     "E_Common_BalanceVal1", "Tab_Common"},
    {"threshold 2", PageId::Common, [](auto& c) { c.SetParamNum(cmd::ct, 2, 1, 300); },
     "E_Common_BalanceVal2", "Tab_Common"},
    {"short password", PageId::Common, [](auto& c) { c.SetParamText(cmd::password, 0, 1, "12"); },
     "E_Common_Password", "Tab_Common"},
    {"factory password", PageId::Common,
     [](auto& c) { c.SetParamText(cmd::password, 0, 1, "47193"); }, "E_Common_Password",
     "Tab_Common"},
    {"file key", PageId::Common, [](auto& c) { c.SetParamText(cmd::ks, 1, 1, ""); }, "E_Common_KEY",
     "Tab_Common"},
    {"GPRS address", PageId::GPRS,
     [](auto& c) {
         c.SetParamNum(cmd::sm, 0, 1, 1);
         // The first octet, 300, is out of range.
         c.SetGprsServer(1, 2, "300,001,001,001");
     },
     "E_GPRS_IP_Server2", "Tab_GPRS"},
    {"GPRS name of digits", PageId::GPRS,
     [](auto& c) {
         c.SetParamNum(cmd::sm, 0, 1, 1);
         // A server name made only of digits.
         c.SetGprsServer(2, 2, "1234");
     },
     "E_GPRS_DNS_Server5", "Tab_GPRS"},
    {"GPRS port", PageId::GPRS,
     [](auto& c) {
         c.SetParamNum(cmd::sm, 0, 1, 1);
         c.SetGprsServer(1, 1, "001,002,003,004");
         // The address is valid, so only port 0 is at fault.
         c.SetGprsPort(1, 1, 0);
     },
     "E_GPRS_Port1", "Tab_GPRS"},
    {"LAN address", PageId::LAN,
     [](auto& c) {
         c.SetParamNum(cmd::ie, 0, 1, 1);
         c.SetParamText(cmd::ip, 1, 1, "300,000,000,001");
     },
     "E_LAN_IP", "Tab_LAN"},
    {"LAN DNS server", PageId::LAN,
     [](auto& c) {
         c.SetParamNum(cmd::ie, 0, 1, 1);
         // The octet 256 is out of range.
         c.SetParamText(cmd::ip, 4, 1, "256,000,000,001");
     },
     "E_LAN_DNS", "Tab_LAN"},
    {"LAN port", PageId::LAN,
     [](auto& c) {
         c.SetParamNum(cmd::ie, 0, 1, 1);
         c.SetThirdServer(3, "host,org");
         // 70000 is above the largest port, 65535.
         c.SetThirdServerPort(3, 70000);
     },
     "E_LAN_Port3", "Tab_LAN"},
    // With the local network off its servers and DNS server are still checked, on disabled edits.
    {"LAN off, server address", PageId::LAN,
     [](auto& c) { c.SetThirdServer(2, "300,000,000,001"); }, "E_LAN_IP_Server2", "Tab_LAN"},
    {"LAN off, server name of digits", PageId::LAN, [](auto& c) { c.SetThirdServer(1, "1234"); },
     "E_LAN_DNS_Server1", "Tab_LAN"},
    {"LAN off, DNS server", PageId::LAN,
     [](auto& c) { c.SetParamText(cmd::ip, 4, 1, "256,000,000,001"); }, "E_LAN_DNS", "Tab_LAN"},
    {"LAN off, port", PageId::LAN,
     [](auto& c) {
         c.SetThirdServer(3, "host,org");
         c.SetThirdServerPort(3, 0);
     },
     "E_LAN_Port3", "Tab_LAN"},
};

TEST_F(PagesTest, FixGoesToTheFaultyControl) {
    for (const RuleCase& c : kRuleCases) {
        SCOPED_TRACE(c.name);
        Show(12);
        main_->activateWindow();
        MakeValid(Config());
        c.spoil(Config());
        main_->Redraw_All();
        // Every case starts from the same tab, so the expected sheet has to be reached by the
        // check.
        Find<QTabWidget>("PagesParam").setCurrentIndex(3);
        // The runner is shared by all cases, so the dialogs of earlier cases are cleared first.
        runner_.asked.clear();
        runner_.answers = {kFix};
        EXPECT_FALSE(main_->PageOf(c.page).Check(false));
        ASSERT_EQ(runner_.asked.size(), 1u);
        EXPECT_EQ(runner_.asked[0].dialog, "TFormErrorMessage");
        EXPECT_EQ(Find<QTabWidget>("PagesParam").currentWidget(), &Find(c.sheet));
        // The check must move the focus as well as the tab.
        EXPECT_EQ(main_->focusWidget(), &Find(c.focus));
        // The user can correct what the check points at, whatever switch disabled it.
        EXPECT_TRUE(Find(c.focus).isEnabled());
    }
}

// Corrected on the disabled page, the value is saved and passes; the page keeps its switch.
TEST_F(PagesTest, AServerOfTheLocalNetworkOffIsCorrectedWhereTheCheckSends) {
    Show(12);
    main_->activateWindow();
    MakeValid(Config());
    Config().SetThirdServer(2, "300,000,000,001");
    main_->Redraw_All();
    auto& edit = Find<QLineEdit>("E_LAN_IP_Server2");
    // With ie left at 0 the LAN servers are disabled, yet the check still reports them.
    EXPECT_FALSE(edit.isEnabled());
    main_->UnLoad_All();
    runner_.answers = {kFix};
    EXPECT_FALSE(main_->Check_All(false));
    ASSERT_EQ(runner_.asked.size(), 1u);
    ASSERT_EQ(main_->focusWidget(), &edit);
    edit.selectAll();
    QTest::keyClicks(&edit, "10.0.0.2");
    main_->UnLoad_All();
    EXPECT_EQ(Config().ThirdServer(2), "010,000,000,002");
    // Correcting the server does not switch the local network on.
    EXPECT_EQ(Config().ParamNum(cmd::ie, 0, 1), 0);
    EXPECT_TRUE(main_->Check_All(false));
    // Still one dialog, so the second overall check raised none.
    EXPECT_EQ(runner_.asked.size(), 1u);
    main_->Redraw_All();
    EXPECT_FALSE(edit.isEnabled());
    EXPECT_TRUE(Find<QRadioButton>("RB_LAN_OFF").isChecked());
}

TEST_F(PagesTest, DefaultStoresTheDefaultRedrawsAndGoesOn) {
    Show(12);
    MakeValid(Config());
    Config().SetParamNum(cmd::cb, 1, 1, 60);
    Config().SetParamNum(cmd::ct, 2, 1, 0);
    main_->Redraw_All();
    // Two faults on the Common page (a period of 60 and a threshold of 0) take one answer each.
    // The defaults stored are 0 and 10, and both edits are redrawn with them.
    runner_.answers = {kDefault, kDefault};
    EXPECT_TRUE(main_->PageOf(PageId::Common).Check(false));
    EXPECT_EQ(runner_.asked.size(), 2u);
    EXPECT_EQ(Config().ParamNum(cmd::cb, 1, 1), 0);
    EXPECT_EQ(Config().ParamNum(cmd::ct, 2, 1), 10);
    EXPECT_EQ(Find<QLineEdit>("E_Common_BalanceDelay1").text(), "0");
    EXPECT_EQ(Find<QLineEdit>("E_Common_BalanceVal2").text(), "10");

    // 99 attempts is out of range, and the default stored is 3.
    Config().SetParamNum(cmd::ca, 0, 1, 99);
    runner_.answers = {kDefault};
    EXPECT_TRUE(main_->PageOf(PageId::Mode).Check(false));
    EXPECT_EQ(Config().ParamNum(cmd::ca, 0, 1), 3);
    EXPECT_EQ(Find<QLineEdit>("E_Mode_SIM_CountConect").text(), "3");
}

TEST_F(PagesTest, ClosingTheDialogFailsWithoutMovingTheFocus) {
    Show(12);
    MakeValid(Config());
    Config().SetParamText(cmd::ks, 1, 1, "");
    Find<QTabWidget>("PagesParam").setCurrentIndex(1);
    runner_.answers = {kClosed};
    EXPECT_FALSE(main_->PageOf(PageId::Common).Check(false));
    // With kClosed the check fails, and the tab stays on index 1.
    EXPECT_EQ(Find<QTabWidget>("PagesParam").currentIndex(), 1);
}

TEST_F(PagesTest, TheOverallCheckUsesTheAdministratorWordsOnModel22) {
    Show(22);
    Config().SetParamText(cmd::ks, 1, 1, "key");
    Config().SetParamText(cmd::password, 0, 1, "1234");
    runner_.answers = {kFix};
    EXPECT_FALSE(main_->Check_All(false));
    ASSERT_EQ(runner_.asked.size(), 1u);
    // On model 22 the password message speaks of the administrator's password.
    EXPECT_EQ(runner_.asked[0].text,
              QString::fromUtf8("Пароль администратора должен иметь длину 5 символов"));
    EXPECT_EQ(main_->focusWidget(), &Find("E_Common_Password"));
}

TEST_F(PagesTest, AValidConfigurationPassesTheOverallCheckSilently) {
    for (model::ModelNumber m : {1, 12, 18, 22}) {
        SCOPED_TRACE(int(m));
        Show(m);
        // The same MakeValid is enough on each of these models, and no dialog may appear at all.
        MakeValid(Config());
        runner_.asked.clear();
        EXPECT_TRUE(main_->Check_All(false));
        EXPECT_TRUE(runner_.asked.empty());
    }
}

}  // namespace
}  // namespace zorvel::pages::testing
