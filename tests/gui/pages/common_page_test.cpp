/*
 * Tests the Common parameter page as built by the main window for a model. It checks captions,
 * help contexts, shown groups and field lengths per model, and that Redraw_All fills fields from
 * the configuration while UnLoad_All writes them back. It also covers the up-down ranges, the
 * reader library setting, clear echo only while focused, the per-model input filters, and that
 * repeated Create_All calls leave one copy of each control. Each test calls Show for a model and
 * looks controls up by object name with Find.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "model/commands.h"
#include "pages/common/page_common.h"
#include "pages/up_down.h"
#include "pages_fixture.h"
#include "platform/ibutton_library.h"
#include "shell/hint_table.h"
#include "shell/qt_text.h"
#include "text/cp1251.h"

namespace zorvel::pages::testing {
namespace {

namespace cmd = model::cmd;

// One model's expected look of the Common page; thresholdDigits is only checked when simGroups is
// true.
struct CommonLayoutCase {
    model::ModelNumber model;
    const char* passwordCaption;
    int passwordHint;
    bool simGroups;
    int thresholdDigits;
};

TEST_F(PagesTest, CommonPageFollowsTheModel) {
    // Models 1, 12, 15 and 18 share the remote password caption, hint 104 and both SIM groups,
    // with 3 threshold digits for 1 and 12 and 5 for 15 and 18. Model 22 uses the administrator
    // caption and hint 103 and hides the SIM groups.
    const CommonLayoutCase cases[] = {
        {1, "Пароль удаленного управления", 104, true, 3},
        {12, "Пароль удаленного управления", 104, true, 3},
        {15, "Пароль удаленного управления", 104, true, 5},
        {18, "Пароль удаленного управления", 104, true, 5},
        {22, "Пароль администратора", 103, false, 0},
    };
    for (const CommonLayoutCase& c : cases) {
        SCOPED_TRACE(int(c.model));
        Show(c.model);
        EXPECT_EQ(Find<QLabel>("L_Common_Password").text(), QString::fromUtf8(c.passwordCaption));
        EXPECT_EQ(shell::HelpContext(Find("E_Common_Password")), c.passwordHint);
        EXPECT_EQ(Find("GB_Common_PhoneNumber").isVisible(), c.simGroups);
        EXPECT_EQ(Find("GB_Common_Balance").isVisible(), c.simGroups);
        if (c.simGroups) {
            EXPECT_EQ(Find<QLineEdit>("E_Common_BalanceVal1").maxLength(), c.thresholdDigits);
        }
        EXPECT_EQ(Find<QLineEdit>("E_Common_KEY").maxLength(), 32);
        EXPECT_EQ(Find<QLineEdit>("E_Common_Password").maxLength(), 5);
        EXPECT_EQ(shell::HelpContext(Find("Tab_Common")), 100);
        EXPECT_EQ(shell::HelpContext(Find("E_Common_BalanceDelay2")), 109);
        // The status line is the panel's first row.
        const QRect status = Find("StaticTextStatus").geometry();
        const QRect panel = Find("Panel_Common").geometry();
        EXPECT_TRUE(panel.contains(status)) << status.y() << " in " << panel.y();
        // Both positions are taken in Tab_Common's coordinates, since the status label and the key
        // field need not share a parent.
        EXPECT_LT(status.bottom(), Find("E_Common_KEY").mapTo(&Find("Tab_Common"), QPoint()).y());
    }
}

TEST_F(PagesTest, CommonRedrawAndUnloadRoundTrip) {
    // Redraw_All maps ks field 1 to E_Common_KEY, ph 2 to the second phone, cb 1 to the first
    // period and ct 2 to the second threshold.
    Show(15);
    Config().SetParamText(cmd::ks, 1, 1, "new key");
    Config().SetParamText(cmd::ks, 2, 1, "old");
    Config().SetParamText(cmd::password, 0, 1, "A1b2C");
    Config().SetParamText(cmd::ph, 2, 1, "+79001234567");
    Config().SetParamNum(cmd::cb, 1, 1, 24);
    Config().SetParamText(cmd::cb, 1, 2, "*100#");
    Config().SetParamNum(cmd::ct, 2, 1, 30000);
    main_->Redraw_All();
    EXPECT_EQ(Find<QLineEdit>("E_Common_KEY").text(), "new key");
    EXPECT_EQ(Find<QLineEdit>("E_Common_PhoneNumber2").text(), "+79001234567");
    EXPECT_EQ(Find<QLineEdit>("E_Common_BalanceDelay1").text(), "24");
    EXPECT_EQ(Find<QLineEdit>("E_Common_BalanceVal2").text(), "30000");
    // The up-down limits come from the schema range: 32767 for a threshold and 48 for a period.
    EXPECT_EQ(Find<UpDown>("UD_Common_BalanceVal2").Max(), 32767);
    EXPECT_EQ(Find<UpDown>("UD_Common_BalanceDelay1").Max(), 48);

    // A copy taken before unloading; with no edits UnLoad_All must leave the configuration equal
    // to it.
    const model::T_ComDevice_Config before = Config();
    main_->UnLoad_All();
    EXPECT_TRUE(Config() == before);

    for (const auto& [name, typed] :
         {std::pair{"E_Common_Password", "Ключ1"}, std::pair{"E_Common_BalancePhone2", "#102#"}}) {
        Find<QLineEdit>(name).selectAll();
        Type(Find<QLineEdit>(name), QString::fromUtf8(typed));
    }
    Find<QLineEdit>("E_Common_BalanceDelay2").setText("");
    Find<QLineEdit>("E_Common_BalanceVal1").setText("");
    main_->UnLoad_All();
    // The password typed as Unicode is stored as cp1251 bytes.
    EXPECT_EQ(Config().ParamText(cmd::password, 0, 1), text::Utf8ToCp1251("Ключ1"));
    EXPECT_EQ(Config().ParamNum(cmd::cb, 2, 1), 0);   // empty: the schema default
    EXPECT_EQ(Config().ParamNum(cmd::ct, 1, 1), 10);  // empty: the schema default
    EXPECT_EQ(Config().ParamText(cmd::cb, 2, 2), "#102#");
}

TEST_F(PagesTest, UpDownsStepWithinTheSchemaRange) {
    // Model 3, with the period limited to 48 and the threshold floor at 1, so extra clicks stop at
    // the limit.
    Show(3);
    auto& period = Find<QLineEdit>("E_Common_BalanceDelay1");
    // The first tool button under the up-down steps up and the second steps down.
    auto& up = *Find("UD_Common_BalanceDelay1").findChildren<QToolButton*>().at(0);
    period.setText("47");
    // From 47 the second click would pass 48 and leaves the value there.
    up.click();
    up.click();
    EXPECT_EQ(period.text(), "48");
    auto& threshold = Find<QLineEdit>("E_Common_BalanceVal1");
    auto& down = *Find("UD_Common_BalanceVal1").findChildren<QToolButton*>().at(1);
    threshold.setText("2");
    down.click();
    down.click();
    EXPECT_EQ(threshold.text(), "1");
}

TEST_F(PagesTest, TheReaderLibraryNameHasADefaultAndIsStored) {
    // With no stored value, Load gives the platform's default library name.
    settings_.Load();
    EXPECT_EQ(settings_.TmexLibrary, platform::DefaultTmexLibraryName());
    settings_.TmexLibrary = "libreader.so";
    settings_.Save();
    // A second settings object over the same store reads back the value that Save wrote.
    shell::T_RegDevice reread(store_);
    reread.Load();
    EXPECT_EQ(reread.TmexLibrary, "libreader.so");
}

TEST_F(PagesTest, BuildingThePageForAModelWithKeysLoadsTheReaderLibraryOnTheSetPort) {
    // The main window reads its settings from the store again.
    store_.setValue("PortTM", 3);
    store_.setValue("TmexLibrary", "libzorvel-no-such-reader.so");
    Show(12);
    // The port comes from the store even though the library failed to load.
    EXPECT_EQ(platform::Tmex().port, 3);
    EXPECT_FALSE(platform::Tmex().loaded);
    EXPECT_TRUE(runner_.asked.empty());  // a missing library is not reported
}

TEST_F(PagesTest, KeysAndPasswordShowInClearOnlyWhileFocused) {
    Show(12);
    // The window is activated so that setFocus takes effect and the focus events arrive.
    main_->activateWindow();
    for (const char* name : {"E_Common_KEY", "E_Common_KEYOld", "E_Common_Password"}) {
        SCOPED_TRACE(name);
        auto& edit = Find<QLineEdit>(name);
        EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
        edit.setFocus();
        // Pending events deliver the focus change that switches the echo mode.
        QCoreApplication::processEvents();
        EXPECT_EQ(edit.echoMode(), QLineEdit::Normal);
        Find("E_Common_PhoneNumber1").setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
    }
}

TEST_F(PagesTest, CommonFiltersByModel) {
    // Model 22's administrator password keeps only digits, so "1a2Z3" becomes "123", while model
    // 12 takes all five characters.
    Show(22);
    auto& admin = Find<QLineEdit>("E_Common_Password");
    QTest::keyClicks(&admin, "1a2Z3");
    EXPECT_EQ(admin.text(), "123");

    Show(12);
    auto& remote = Find<QLineEdit>("E_Common_Password");
    QTest::keyClicks(&remote, "1a2Z3");
    EXPECT_EQ(remote.text(), "1a2Z3");
    auto& period = Find<QLineEdit>("E_Common_BalanceDelay1");
    period.clear();
    // insert goes through the field's filter, so the letters of "12ab" are dropped.
    period.insert("12ab");
    EXPECT_EQ(period.text(), "12");
    auto& phone = Find<QLineEdit>("E_Common_PhoneNumber1");
    QTest::keyClicks(&phone, "+7(900)12-3#*");
    // The phone field drops the brackets and dash and keeps "+", digits, "#" and "*".
    EXPECT_EQ(phone.text(), "+7900123#*");
    auto& key = Find<QLineEdit>("E_Common_KEY");
    key.clear();
    Type(key, QString::fromUtf8("ab Жё1"));
    // The key field keeps the Latin letters, space, digit and "Ж" but drops "ё".
    EXPECT_EQ(key.text(), QString::fromUtf8("ab Ж1"));
}

TEST_F(PagesTest, RebuildingThePagesKeepsOneCopyOfEachControl) {
    Show(12);
    // Rebuilds the pages twice after Show; each rebuild must replace the old controls, not add a
    // copy of them.
    main_->Create_All();
    main_->Create_All();
    EXPECT_EQ(main_->findChildren<QLineEdit*>("E_Common_KEY").size(), 1);
    EXPECT_EQ(main_->findChildren<QGroupBox*>("GB_Mode_Common").size(), 1);
    EXPECT_EQ(main_->findChildren<QLabel*>("StaticTextStatus").size(), 1);
}

}  // namespace
}  // namespace zorvel::pages::testing
