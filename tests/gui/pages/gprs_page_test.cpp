/*
 * Tests the GPRS page against the configuration. Server entries are stored as text with commas and
 * shown with dots, either in an address edit or in a name edit. The "=" box copies SIM card 1's
 * servers into SIM card 2. The page has an on/off switch that must cope with unknown stored modes,
 * text filters, and the page check. Each test sets Config(), calls Redraw_All to fill the
 * controls, acts as the user, and calls UnLoad_All to store the result. Check(false) then runs the
 * page check: runner_ records every question asked and answers from runner_.answers.
 * SavedAndReadBack covers the round trip through a file.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "model/commands.h"
#include "pages/page.h"
#include "pages/server_edits.h"
#include "pages_fixture.h"
#include "read_back.h"
#include "shell/hint_table.h"

namespace zorvel::pages::testing {
namespace {

namespace cmd = model::cmd;

// These are answers placed in runner_.answers. With kDefault, the tests see Check return true and
// the port edit set to 10001. With kFix, Check returns false.
constexpr int kDefault = 1;
constexpr int kFix = 4;

// The servers of SIM card 2 made different from those of SIM card 1.
void Unmirror(model::T_ComDevice_Config& config) {
    // One port of SIM card 2 is changed so the cards differ. The "=" box starts checked only when
    // they are equal, as the mirroring test shows.
    config.SetGprsPort(2, 1, 20000);
}

class GprsPageTest : public PagesTest {
  protected:
    QLineEdit& Edit(const char* name) { return Find<QLineEdit>(name); }
    QRadioButton& Radio(const char* name) { return Find<QRadioButton>(name); }
};

TEST_F(GprsPageTest, ServerAddressesShowByTheirForm) {
    Show(3);
    // sm 1 shows GPRS as on, so the server edits are enabled.
    Config().SetParamNum(cmd::sm, 0, 1, 1);
    // Three stored forms: four numbers, a name with letters, and digits alone.
    Config().SetGprsServer(1, 1, "10,0,0,1");
    Config().SetGprsPort(1, 1, 2000);
    Config().SetGprsServer(1, 2, "abc,def");
    Config().SetGprsServer(1, 3, "1234");
    Unmirror(Config());
    main_->Redraw_All();

    EXPECT_TRUE(Radio("RB_GPRS_IP_Server1").isChecked());
    // Four numbers show in the address edit, each padded to three digits, while the name edit
    // stays empty and disabled.
    EXPECT_EQ(Edit("E_GPRS_IP_Server1").text(), "010.000.000.001");
    EXPECT_EQ(Edit("E_GPRS_DNS_Server1").text(), "");
    EXPECT_EQ(Edit("E_GPRS_Port1").text(), "2000");
    EXPECT_TRUE(Edit("E_GPRS_IP_Server1").isEnabled());
    EXPECT_FALSE(Edit("E_GPRS_DNS_Server1").isEnabled());

    EXPECT_TRUE(Radio("RB_GPRS_DNS_Server2").isChecked());
    EXPECT_EQ(Edit("E_GPRS_DNS_Server2").text(), "abc.def");
    // A name leaves the address edit at all zeros and disabled.
    EXPECT_EQ(Edit("E_GPRS_IP_Server2").text(), "000.000.000.000");
    EXPECT_FALSE(Edit("E_GPRS_IP_Server2").isEnabled());
    EXPECT_TRUE(Edit("E_GPRS_DNS_Server2").isEnabled());

    // A name of digits that is no address shows as the name it is.
    EXPECT_TRUE(Radio("RB_GPRS_DNS_Server3").isChecked());
    EXPECT_EQ(Edit("E_GPRS_DNS_Server3").text(), "1234");

    // Nothing changed by the user: everything stays as read.
    const model::T_ComDevice_Config before = Config();
    main_->UnLoad_All();
    EXPECT_TRUE(Config() == before);

    // The user turns server 1 into a name and server 2 into an address.
    Radio("RB_GPRS_DNS_Server1").click();
    EXPECT_TRUE(Edit("E_GPRS_DNS_Server1").isEnabled());
    EXPECT_FALSE(Edit("E_GPRS_IP_Server1").isEnabled());
    // On storing, the surrounding spaces go and the dots become commas: " my.host.org " is stored
    // as "my,host,org".
    QTest::keyClicks(&Edit("E_GPRS_DNS_Server1"), " my.host.org ");
    Radio("RB_GPRS_IP_Server2").click();
    auto& ip2 = Edit("E_GPRS_IP_Server2");
    ip2.setFocus();
    ip2.selectAll();
    QTest::keyClicks(&ip2, "192.168.1.10");
    main_->UnLoad_All();
    EXPECT_EQ(Config().GprsServer(1, 1), "my,host,org");
    EXPECT_EQ(Config().GprsServer(1, 2), "192,168,001,010");
    // Server 3 was not touched and stays as it was read.
    EXPECT_EQ(Config().GprsServer(1, 3), "1234");

    const model::T_ComDevice_Config read = SavedAndReadBack(Config());
    EXPECT_EQ(read.GprsServer(1, 1), "my,host,org");
    EXPECT_EQ(read.GprsServer(1, 2), "192,168,001,010");
    // After the round trip, the redraw shows the name with dots and the address padded.
    main_->Redraw_All();
    EXPECT_EQ(Edit("E_GPRS_DNS_Server1").text(), "my.host.org");
    EXPECT_EQ(Edit("E_GPRS_IP_Server2").text(), "192.168.001.010");
}

// Edits 1 to 3 belong to SIM card 1 and edits 4 to 6 to SIM card 2. While "=" is checked, each
// change on a SIM 1 control appears on its partner (1 on 4, 2 on 5) at once, before any
// UnLoad_All.
TEST_F(GprsPageTest, TheEqualBoxMirrorsSimCard1IntoSimCard2) {
    Show(12);
    Config().SetParamNum(cmd::sm, 0, 1, 1);
    main_->Redraw_All();
    // The defaults are equal, so the box starts checked.
    auto& equal = Find<QCheckBox>("CB_GPRS_Equal");
    EXPECT_TRUE(equal.isChecked());
    for (const char* name : {"E_GPRS_IP_Server4", "E_GPRS_Port5", "RB_GPRS_DNS_Server6"}) {
        EXPECT_FALSE(Find(name).isEnabled()) << name;
    }
    EXPECT_EQ(Find("GB_GPRS_Servers2").palette().color(QPalette::WindowText), kOutOfUseColour);

    auto& ip1 = Edit("E_GPRS_IP_Server1");
    ip1.setFocus();
    ip1.selectAll();
    QTest::keyClicks(&ip1, "10.1.2.3");
    EXPECT_EQ(Edit("E_GPRS_IP_Server4").text(), ip1.text());
    // A setText from code is mirrored just as typing is.
    Edit("E_GPRS_Port1").setText("5000");
    EXPECT_EQ(Edit("E_GPRS_Port4").text(), "5000");
    Radio("RB_GPRS_DNS_Server2").click();
    EXPECT_TRUE(Radio("RB_GPRS_DNS_Server5").isChecked());
    QTest::keyClicks(&Edit("E_GPRS_DNS_Server2"), "backup.org");
    EXPECT_EQ(Edit("E_GPRS_DNS_Server5").text(), "backup.org");
    EXPECT_FALSE(Edit("E_GPRS_DNS_Server5").isEnabled());

    main_->UnLoad_All();
    // SIM card 2 stores the mirrored values, with the address padded as usual.
    EXPECT_EQ(Config().GprsServer(2, 1), "010,001,002,003");
    EXPECT_EQ(Config().GprsPort(2, 1), 5000);
    EXPECT_EQ(Config().GprsServer(2, 2), "backup,org");

    // Without "=" the cards part: SIM card 2 is edited on its own and the box stays off.
    equal.click();
    EXPECT_TRUE(Edit("E_GPRS_Port4").isEnabled());
    EXPECT_TRUE(Edit("E_GPRS_IP_Server4").isEnabled());
    EXPECT_EQ(Find("GB_GPRS_Servers2").palette().color(QPalette::WindowText), kInUseColour);
    Edit("E_GPRS_Port4").setText("6000");
    EXPECT_EQ(Edit("E_GPRS_Port1").text(), "5000");
    main_->UnLoad_All();
    // The stored ports now differ, so the redraw finds the cards unequal and leaves the box off.
    main_->Redraw_All();
    EXPECT_FALSE(equal.isChecked());
    EXPECT_EQ(Config().GprsPort(2, 1), 6000);

    // Checking "=" (here by its label) copies SIM card 1 into SIM card 2 at once.
    QTest::mouseClick(&Find<QLabel>("L_GPRS_Equal1"), Qt::LeftButton);
    EXPECT_TRUE(equal.isChecked());
    EXPECT_EQ(Config().GprsPort(2, 1), 5000);
    EXPECT_EQ(Edit("E_GPRS_Port4").text(), "5000");
}

TEST_F(GprsPageTest, GprsOffDisablesThePageAndSkipsItsCheck) {
    Show(12);
    // ci is set and sm keeps its default, which the page shows as off. Port 0 on server 1 would be
    // refused if the page were on.
    Config().SetParamFlag(cmd::ci, 0, 1, true);
    Config().SetGprsServer(1, 1, "001,002,003,004");
    Config().SetGprsPort(1, 1, 0);
    Unmirror(Config());
    main_->Redraw_All();
    EXPECT_TRUE(Radio("RB_GPRS_OFF").isChecked());
    for (const char* name : {"E_GPRS_APN1", "E_GPRS_Password2", "E_GPRS_IP_Server1",
                             "RB_GPRS_DNS_Server4", "CB_GPRS_Equal"}) {
        EXPECT_FALSE(Find(name).isEnabled()) << name;
    }
    EXPECT_EQ(Find("GB_GPRS_SIM1").palette().color(QPalette::WindowText), kOutOfUseColour);
    // While the page is off, Check passes without asking anything.
    EXPECT_TRUE(main_->PageOf(PageId::GPRS).Check(false));
    EXPECT_TRUE(runner_.asked.empty());
    // The lock box is independent of the GPRS switch. It stays checked and enabled while off, and
    // again after turning on and back off.
    auto& lockNoIP = Find<QCheckBox>("CB_Mode_LockNoIP");
    EXPECT_TRUE(lockNoIP.isChecked());
    EXPECT_TRUE(lockNoIP.isEnabled());

    Radio("RB_GPRS_ON").click();
    EXPECT_TRUE(Edit("E_GPRS_APN1").isEnabled());
    EXPECT_TRUE(Edit("E_GPRS_IP_Server4").isEnabled());
    EXPECT_EQ(Find("GB_GPRS_SIM1").palette().color(QPalette::WindowText), kInUseColour);
    main_->UnLoad_All();
    EXPECT_EQ(Config().ParamNum(cmd::sm, 0, 1), 1);
    // Once on, port 0 on server 1 draws one question. The kDefault answer puts 10001 in the edit
    // and Check returns true.
    runner_.answers = {kDefault};
    EXPECT_TRUE(main_->PageOf(PageId::GPRS).Check(false));
    ASSERT_EQ(runner_.asked.size(), 1u);
    EXPECT_EQ(runner_.asked[0].text,
              QString::fromUtf8("Недопустимый номер порта сервера для приема сообщений."));
    EXPECT_EQ(Edit("E_GPRS_Port1").text(), "10001");

    Radio("RB_GPRS_OFF").click();
    EXPECT_FALSE(Edit("E_GPRS_APN1").isEnabled());
    EXPECT_TRUE(lockNoIP.isChecked());
    EXPECT_TRUE(lockNoIP.isEnabled());
}

// A stored mode the program does not know shows as off, says so beside the switch, is saved as
// read and is not checked; a choice of the user on the switch replaces it.
TEST_F(GprsPageTest, AnUnknownStoredModeIsShownAsOffSavedAsReadAndNotChecked) {
    Show(3);
    // Mode 2 is not one of the page's modes. The page shows off, with a note naming the mode
    // number.
    Config().SetParamNum(cmd::sm, 0, 1, 2);
    // The out-of-range address on server 1 and port 0 on server 2 would only be judged while the
    // page is on.
    Config().SetGprsServer(1, 1, "300,000,000,001");
    Config().SetGprsPort(1, 2, 0);
    Config().SetGprsServer(1, 2, "001,002,003,004");
    main_->Redraw_All();
    Find<QTabWidget>("PagesParam").setCurrentWidget(&Find("Tab_GPRS"));
    auto& note = Find<QLabel>("L_GPRS_UnknownMode");
    EXPECT_TRUE(Radio("RB_GPRS_OFF").isChecked());
    EXPECT_TRUE(note.isVisible());
    EXPECT_TRUE(note.text().contains(QString::fromUtf8("Режим 2 неизвестен")));
    EXPECT_FALSE(Edit("E_GPRS_IP_Server1").isEnabled());

    // Saved as read and passed by the check, as the page shows it off.
    main_->UnLoad_All();
    // UnLoad_All keeps the unknown 2, and Check skips the page as if it were off.
    EXPECT_EQ(Config().ParamNum(cmd::sm, 0, 1), 2);
    EXPECT_TRUE(main_->PageOf(PageId::GPRS).Check(false));
    EXPECT_TRUE(runner_.asked.empty());
    main_->Redraw_All();
    EXPECT_TRUE(note.isVisible());

    // On and back off before saving: the user chose off.
    Radio("RB_GPRS_ON").click();
    EXPECT_FALSE(note.isVisible());
    EXPECT_TRUE(Edit("E_GPRS_IP_Server1").isEnabled());
    Radio("RB_GPRS_OFF").click();
    main_->UnLoad_All();
    EXPECT_EQ(Config().ParamNum(cmd::sm, 0, 1), 0);

    // A click on "Выкл." that is already checked is a choice as well.
    Config().SetParamNum(cmd::sm, 0, 1, 4);
    main_->Redraw_All();
    EXPECT_TRUE(note.text().contains(QString::fromUtf8("Режим 4 неизвестен")));
    // A click on the radio that is already checked changes no check state. It still counts as a
    // choice: the note hides and 0 is stored.
    QTest::mouseClick(&Radio("RB_GPRS_OFF"), Qt::LeftButton);
    EXPECT_FALSE(note.isVisible());
    main_->UnLoad_All();
    EXPECT_EQ(Config().ParamNum(cmd::sm, 0, 1), 0);

    // On is checked once the user turns it on.
    Config().SetParamNum(cmd::sm, 0, 1, 3);
    main_->Redraw_All();
    Radio("RB_GPRS_ON").click();
    main_->UnLoad_All();
    EXPECT_EQ(Config().ParamNum(cmd::sm, 0, 1), 1);
    // Now on, the check asks one question, about server 1's address "300,000,000,001", and with
    // kFix it returns false.
    runner_.answers = {kFix};
    EXPECT_FALSE(main_->PageOf(PageId::GPRS).Check(false));
    ASSERT_EQ(runner_.asked.size(), 1u);
    EXPECT_EQ(runner_.asked[0].text,
              QString::fromUtf8("Недопустимый IP-адрес сервера для приема сообщений."));
}

// Servers left at 000.000.000.000 with port 0 pass; the default port of a server in use leaves
// the other servers as the user set them.
TEST_F(GprsPageTest, UnusedServersPassAndADefaultPortKeepsTheOtherServers) {
    Show(5);
    Radio("RB_GPRS_ON").click();
    auto& equal = Find<QCheckBox>("CB_GPRS_Equal");
    ASSERT_TRUE(equal.isChecked());
    // With the box unchecked, the ports of SIM card 2 are edited on their own.
    equal.click();
    for (const char* name : {"E_GPRS_Port1", "E_GPRS_Port3", "E_GPRS_Port6"}) {
        auto& port = Edit(name);
        port.setFocus();
        port.selectAll();
        // selectAll followed by the 0 key leaves "0" as the whole text.
        QTest::keyClick(&port, Qt::Key_0);
    }
    // The default addresses are all zeros. A server with a zero address and port 0 passes the
    // check.
    EXPECT_EQ(Edit("E_GPRS_IP_Server3").text(), "000.000.000.000");
    main_->UnLoad_All();
    EXPECT_TRUE(main_->PageOf(PageId::GPRS).Check(false));
    EXPECT_TRUE(runner_.asked.empty());

    // Server 1 gets an address; server 2 is switched to a name not typed yet.
    auto& ip1 = Edit("E_GPRS_IP_Server1");
    ip1.setFocus();
    ip1.selectAll();
    QTest::keyClicks(&ip1, "10.0.0.1");
    // Server 2 is switched to an empty name, and no question comes from it here.
    Radio("RB_GPRS_DNS_Server2").click();
    main_->UnLoad_All();
    // Server 1 now has an address but port 0, which draws the single question.
    runner_.answers = {kDefault};
    EXPECT_TRUE(main_->PageOf(PageId::GPRS).Check(false));
    ASSERT_EQ(runner_.asked.size(), 1u);
    EXPECT_EQ(runner_.asked[0].text,
              QString::fromUtf8("Недопустимый номер порта сервера для приема сообщений."));
    // Port1 is set to 10001, and Port4 reads 10001 too (it was never zeroed). Ports 3 and 6 keep
    // 0, and server 2 stays a name.
    EXPECT_EQ(Edit("E_GPRS_Port1").text(), "10001");
    EXPECT_EQ(Edit("E_GPRS_Port4").text(), "10001");
    EXPECT_EQ(Edit("E_GPRS_Port3").text(), "0");
    EXPECT_EQ(Edit("E_GPRS_Port6").text(), "0");
    EXPECT_TRUE(Radio("RB_GPRS_DNS_Server2").isChecked());
    EXPECT_TRUE(Edit("E_GPRS_DNS_Server2").isEnabled());
    EXPECT_EQ(Config().GprsServer(1, 1), "010,000,000,001");
    EXPECT_FALSE(equal.isChecked());
    EXPECT_EQ(Config().GprsPort(1, 1), 10001);
    EXPECT_EQ(Config().GprsPort(2, 1), 10001);
}

// A name typed as four numbers joined by "." would be saved as an address and reopen as one: the
// page refuses it, as the rules refuse other names of digits, and sends the user back to the name;
// a name with letters saves and reads back as a name.
TEST_F(GprsPageTest, ANameTypedAsAnAddressIsRefusedOtherNamesReadBackAsNames) {
    Show(5);
    Radio("RB_GPRS_ON").click();
    main_->activateWindow();
    auto& port = Edit("E_GPRS_Port2");
    port.setFocus();
    port.selectAll();
    // Server 2 gets a valid port so that only its name is judged.
    QTest::keyClicks(&port, "10002");
    struct Case {
        const char* typed;
        bool refused;
        const char* stored;
    };
    // All three dotted names made only of digits are refused, including the one with three parts.
    // The name with letters passes.
    for (const Case& c :
         {Case{"1.2.3.4", true, ""}, Case{"10.0.0.100", true, ""}, Case{"1.2.3", true, ""},
          Case{"gprs1.example.ru", false, "gprs1,example,ru"}}) {
        SCOPED_TRACE(c.typed);
        Radio("RB_GPRS_DNS_Server2").click();
        auto& name = Edit("E_GPRS_DNS_Server2");
        name.setFocus();
        name.selectAll();
        QTest::keyClicks(&name, c.typed);
        // Focus moves to the APN edit before UnLoad_All, as when a user leaves the name edit.
        Find<QWidget>("E_GPRS_APN1").setFocus();
        main_->UnLoad_All();
        // The log is cleared so each case counts only its own questions.
        runner_.asked.clear();
        runner_.answers = {kFix};
        EXPECT_EQ(main_->PageOf(PageId::GPRS).Check(false), !c.refused);
        if (c.refused) {
            ASSERT_EQ(runner_.asked.size(), 1u);
            EXPECT_EQ(runner_.asked[0].text,
                      QString::fromUtf8("Недопустимое DNS-имя сервера для приема сообщений."));
            // After a refusal, focus goes back to the name edit and the name radio stays checked.
            EXPECT_EQ(main_->focusWidget(), &name);
            EXPECT_TRUE(Radio("RB_GPRS_DNS_Server2").isChecked());
            continue;
        }
        EXPECT_TRUE(runner_.asked.empty()) << runner_.asked.front().text.toStdString();
        const model::T_ComDevice_Config read = SavedAndReadBack(Config());
        EXPECT_EQ(read.GprsServer(1, 2), c.stored);
        // Config() takes the values read back, so the redraw shows what a reopened file would.
        Config() = read;
        main_->Redraw_All();
        EXPECT_TRUE(Radio("RB_GPRS_DNS_Server2").isChecked());
        EXPECT_EQ(name.text(), c.typed);
    }
}

TEST_F(GprsPageTest, TextFieldsRefuseWhatTheFileCannotCarryBack) {
    Show(12);
    Config().SetParamNum(cmd::sm, 0, 1, 1);
    main_->Redraw_All();
    auto& apn = Edit("E_GPRS_APN1");
    // The typed ',', ';' and '$' are dropped. Then the Cyrillic letter is dropped but the '.' is
    // kept, giving "internet.ru".
    QTest::keyClicks(&apn, "inter,net;$");
    Type(apn, QString::fromUtf8("я.ru"));
    EXPECT_EQ(apn.text(), "internet.ru");
    auto& login = Edit("E_GPRS_Login2");
    // The login keeps the Cyrillic 'Ж' and the space but drops '$', ';', ',' and 'ä'.
    QApplication::clipboard()->setText(QString::fromUtf8("us$er;,Ж ä1"));
    login.paste();
    EXPECT_EQ(login.text(), QString::fromUtf8("userЖ 1"));
    auto& password = Edit("E_GPRS_Password1");
    // The comma is dropped while the dot and the trailing space stay in the edit. The stored text
    // reads back as "p,wd": the dot becomes a comma and the space is gone.
    QTest::keyClicks(&password, "p.w,d ");
    EXPECT_EQ(password.text(), "p.wd ");
    auto& name = Edit("E_GPRS_DNS_Server3");
    Radio("RB_GPRS_DNS_Server3").click();
    QApplication::clipboard()->setText(QString::fromUtf8("host;.ex$ample.org"));
    name.paste();
    EXPECT_EQ(name.text(), "host.example.org");
    auto& port = Edit("E_GPRS_Port2");
    port.clear();
    // The port edit keeps digits only.
    QTest::keyClicks(&port, "1a2.3");
    EXPECT_EQ(port.text(), "123");
    EXPECT_EQ(Edit("E_GPRS_APN2").maxLength(), 20);
    EXPECT_EQ(name.maxLength(), 255);

    main_->UnLoad_All();
    const model::T_ComDevice_Config read = SavedAndReadBack(Config());
    EXPECT_EQ(read.ParamText(cmd::ga, 1, 1), "internet,ru");
    EXPECT_EQ(read.ParamText(cmd::gl, 2, 1), Config().ParamText(cmd::gl, 2, 1));
    EXPECT_EQ(read.ParamText(cmd::gp, 1, 1), "p,wd");
    EXPECT_EQ(read.GprsServer(1, 3), "host,example,org");
    // Every text, server and port of both SIM cards must read back exactly as Config() holds it.
    for (int sim : {1, 2}) {
        for (std::uint8_t key : {cmd::ga, cmd::gl, cmd::gp}) {
            EXPECT_EQ(read.ParamText(key, sim, 1), Config().ParamText(key, sim, 1));
        }
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(read.GprsServer(sim, k), Config().GprsServer(sim, k));
            EXPECT_EQ(read.GprsPort(sim, k), Config().GprsPort(sim, k));
        }
    }
    main_->Redraw_All();
    EXPECT_EQ(apn.text(), "internet.ru");
    EXPECT_EQ(login.text(), QString::fromUtf8("userЖ 1"));
}

TEST_F(GprsPageTest, PasswordsShowInClearOnlyWhileFocused) {
    Show(12);
    Config().SetParamNum(cmd::sm, 0, 1, 1);
    main_->Redraw_All();
    main_->activateWindow();
    for (const char* name : {"E_GPRS_Password1", "E_GPRS_Password2"}) {
        SCOPED_TRACE(name);
        auto& edit = Edit(name);
        // Each password edit shows in clear only while it holds the focus. processEvents lets the
        // focus change reach the edit before the echo mode is read.
        EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
        edit.setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(edit.echoMode(), QLineEdit::Normal);
        Edit("E_GPRS_APN1").setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
    }
}

TEST_F(GprsPageTest, TheTabFollowsTheModel) {
    const struct {
        model::ModelNumber model;
        bool shown;
    } cases[] = {{1, true}, {10, false}, {12, true}, {21, true}, {22, false}};
    // Whether the tab shows, per model. The help contexts are checked afterwards on controls of
    // the last model shown, whose tab is hidden.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.model));
        Show(c.model);
        EXPECT_EQ(TabShown("Tab_GPRS"), c.shown);
    }
    EXPECT_EQ(shell::HelpContext(Find("E_GPRS_APN2")), 1211);
    EXPECT_EQ(shell::HelpContext(Find("L_GPRS_Port6")), 1224);
    EXPECT_EQ(shell::HelpContext(Find("GB_GPRS_Server5")), 1221);
    EXPECT_NE(shell::FindHelp(1213), nullptr);
}

}  // namespace
}  // namespace zorvel::pages::testing
