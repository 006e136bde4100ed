/*
 * Exercises the network page across models: the tab caption, the Wi-Fi option, help contexts,
 * which groups and edits each mode enables and greys, the filtering of Wi-Fi texts, and how
 * addresses are stored. Tests set widgets and then call UnLoad_All to write them into Config(), or
 * change Config() and call Redraw_All to draw it; SavedAndReadBack checks that stored values
 * survive a save and reload. The scripted runner answers the page's questions when Check runs.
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

// The answer the runner gives to the port question in TheServersAreCheckedWithTheNetworkOff, after
// which the port is expected to read 10001.
constexpr int kDefault = 1;

class LanPageTest : public PagesTest {
  protected:
    QLineEdit& Edit(const char* name) { return Find<QLineEdit>(name); }
    QRadioButton& Radio(const char* name) { return Find<QRadioButton>(name); }
    QString TabText() {
        auto& tabs = Find<QTabWidget>("PagesParam");
        return tabs.tabText(tabs.indexOf(&Find("Tab_LAN")));
    }
    // Types into an address edit as a user does: everything selected first.
    void TypeAddress(const char* name, const char* text) {
        auto& edit = Edit(name);
        edit.setFocus();
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }
};

TEST_F(LanPageTest, CaptionAndWiFiFollowTheModel) {
    const struct {
        model::ModelNumber model;
        bool shown;
        const char* caption;
        bool wifi;
        int offHint;
    } cases[] = {{3, true, "Ethernet", false, 1302},  {10, true, "Ethernet", false, 1302},
                 {12, true, "Ethernet", false, 1302}, {13, true, "LAN", true, 1301},
                 {1, false, nullptr, false, 0},       {15, false, nullptr, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.model));
        Show(c.model);
        EXPECT_EQ(TabShown("Tab_LAN"), c.shown);
        if (!c.shown) {
            continue;
        }
        EXPECT_EQ(TabText(), c.caption);
        // isVisibleTo the tab judges the radio button against the tab, whether or not that tab is
        // current.
        EXPECT_EQ(Radio("RB_LAN_WIFI").isVisibleTo(&Find("Tab_LAN")), c.wifi);
        EXPECT_EQ(shell::HelpContext(Radio("RB_LAN_OFF")), c.offHint);
    }
    // A model change names the tab again.
    Show(12);
    EXPECT_EQ(TabText(), "Ethernet");
}

TEST_F(LanPageTest, ModesShowTheirGroups) {
    Show(13);
    // On model 13 the lock flag is set so the cross-page check box can be seen enabled. The MAC
    // text "a1b2c3" is drawn padded on the left to twelve digits in groups of four, lowercase
    // kept, and read-only.
    Config().SetParamFlag(cmd::ci, 0, 1, true);
    Config().Instance(cmd::ma, 0).SetText(1, "a1b2c3");  // read only to the accessors
    main_->Redraw_All();
    QWidget& sheet = Find("Tab_LAN");
    // With the network off, the off and Ethernet groups show, but the server and DHCP controls are
    // disabled and the server group is drawn in the out-of-use colour.
    EXPECT_TRUE(Radio("RB_LAN_OFF").isChecked());
    EXPECT_TRUE(Find("GB_LAN_OFF").isVisibleTo(&sheet));
    EXPECT_TRUE(Find("GB_LAN_Ethernet").isVisibleTo(&sheet));
    EXPECT_FALSE(Find("GB_LAN_WiFi").isVisibleTo(&sheet));
    EXPECT_FALSE(Find("E_LAN_IP_Server1").isEnabled());
    EXPECT_FALSE(Find("RB_LAN_DHCP").isEnabled());
    EXPECT_EQ(Find("GB_LAN_Servers").palette().color(QPalette::WindowText), kOutOfUseColour);
    EXPECT_EQ(Edit("E_LAN_Eth_MAC").text(), "0000-00a1-b2c3");
    EXPECT_TRUE(Edit("E_LAN_Eth_MAC").isReadOnly());
    EXPECT_TRUE(Find<QCheckBox>("CB_Mode_LockNoIP").isEnabled());

    // In Wi-Fi mode only the Wi-Fi group shows; the first IP server becomes editable while the
    // first DNS server stays disabled.
    Radio("RB_LAN_WIFI").click();
    EXPECT_FALSE(Find("GB_LAN_OFF").isVisibleTo(&sheet));
    EXPECT_FALSE(Find("GB_LAN_Ethernet").isVisibleTo(&sheet));
    EXPECT_TRUE(Find("GB_LAN_WiFi").isVisibleTo(&sheet));
    EXPECT_TRUE(Find("E_LAN_WiFi_Name").isEnabled());
    EXPECT_TRUE(Find("E_LAN_IP_Server1").isEnabled());
    EXPECT_FALSE(Find("E_LAN_DNS_Server1").isEnabled());
    EXPECT_EQ(Find("GB_LAN_WiFi").palette().color(QPalette::WindowText), kInUseColour);
    EXPECT_EQ(Find("GB_LAN_Ethernet").palette().color(QPalette::WindowText), kOutOfUseColour);

    // The Wi-Fi texts keep what the file carries; "$" and "я" would end the line.
    auto& name = Edit("E_LAN_WiFi_Name");
    QApplication::clipboard()->setText(QString::fromUtf8("My.Net;5$я,1 "));
    name.paste();
    // The pasted "$" and "я" are dropped. The trailing space stays in the edit, but the stored
    // text is trimmed, as the read-back shows.
    EXPECT_EQ(name.text(), QString::fromUtf8("My.Net;5,1 "));
    auto& password = Edit("E_LAN_WiFi_Pass");
    EXPECT_EQ(password.echoMode(), QLineEdit::Password);
    QTest::keyClicks(&password, "pa$s.word");
    EXPECT_EQ(password.text(), "pas.word");
    EXPECT_EQ(name.maxLength(), 32);
    main_->UnLoad_All();
    // Wi-Fi mode is stored as ie 2.
    EXPECT_EQ(Config().ParamNum(cmd::ie, 0, 1), 2);
    const model::T_ComDevice_Config read = SavedAndReadBack(Config());
    EXPECT_EQ(read.ParamText(cmd::ws, 0, 1), "My.Net;5,1");
    EXPECT_EQ(read.ParamText(cmd::ws, 0, 1), Config().ParamText(cmd::ws, 0, 1));
    EXPECT_EQ(read.ParamText(cmd::wk, 0, 1), "pas.word");

    Radio("RB_LAN_ETH").click();
    EXPECT_TRUE(Find("GB_LAN_Ethernet").isVisibleTo(&sheet));
    EXPECT_TRUE(Find("RB_LAN_DHCP").isEnabled());
    EXPECT_EQ(Find("GB_LAN_DNS").palette().color(QPalette::WindowText), kInUseColour);
}

TEST_F(LanPageTest, DhcpAndStaticAddressesRoundTrip) {
    Show(12);
    // ie 1 selects DHCP, which also sets automatic DNS and disables the address edits and their
    // labels.
    Config().SetParamNum(cmd::ie, 0, 1, 1);
    main_->Redraw_All();
    EXPECT_TRUE(Radio("RB_LAN_DHCP").isChecked());
    EXPECT_TRUE(Radio("RB_LAN_DNS_Auto").isChecked());
    for (const char* name : {"E_LAN_IP", "L_LAN_IP", "E_LAN_Mask", "E_LAN_GateWay", "E_LAN_DNS"}) {
        EXPECT_FALSE(Find(name).isEnabled()) << name;
    }
    // Defaults stay as they are when nothing is changed.
    const model::T_ComDevice_Config before = Config();
    main_->UnLoad_All();
    // An untouched DHCP page leaves the stored address as it was.
    EXPECT_EQ(Config().ParamText(cmd::ip, 1, 1), before.ParamText(cmd::ip, 1, 1));

    Radio("RB_LAN_StaticIP").click();
    EXPECT_TRUE(Find("E_LAN_IP").isEnabled());
    EXPECT_TRUE(Find("L_LAN_GateWay").isEnabled());
    TypeAddress("E_LAN_IP", "192.168.1.10");
    TypeAddress("E_LAN_Mask", "255.255.255.0");
    TypeAddress("E_LAN_GateWay", "192.168.1.1");
    Radio("RB_LAN_DNS_Manual").click();
    EXPECT_TRUE(Find("E_LAN_DNS").isEnabled());
    TypeAddress("E_LAN_DNS", "8.8.8.8");
    main_->UnLoad_All();
    EXPECT_EQ(Config().ParamText(cmd::ip, 1, 1), "192,168,001,010");
    EXPECT_EQ(Config().ParamText(cmd::ip, 3, 1), "255,255,255,000");
    EXPECT_EQ(Config().ParamText(cmd::ip, 2, 1), "192,168,001,001");
    EXPECT_EQ(Config().ParamText(cmd::ip, 4, 1), "008,008,008,008");
    main_->Redraw_All();
    EXPECT_TRUE(Radio("RB_LAN_StaticIP").isChecked());
    EXPECT_TRUE(Radio("RB_LAN_DNS_Manual").isChecked());
    // Read back, the stored groups keep their leading zeros and are joined by dots.
    EXPECT_EQ(Edit("E_LAN_Mask").text(), "255.255.255.000");

    Radio("RB_LAN_DHCP").click();
    Radio("RB_LAN_DNS_Auto").click();
    main_->UnLoad_All();
    // Switching back to DHCP and automatic DNS resets all four stored addresses to zeros.
    for (int index = 1; index <= 4; ++index) {
        EXPECT_EQ(Config().ParamText(cmd::ip, index, 1), "000,000,000,000") << index;
    }
    main_->Redraw_All();
    EXPECT_TRUE(Radio("RB_LAN_DHCP").isChecked());
    EXPECT_TRUE(Radio("RB_LAN_DNS_Auto").isChecked());
    EXPECT_FALSE(Find("E_LAN_IP").isEnabled());
}

TEST_F(LanPageTest, TheServersAreCheckedWithTheNetworkOff) {
    Show(12);
    // Server 2's stored commas are drawn as dots. A port of 0 is invalid; Check, answered with
    // kDefault, still passes and puts 10001 into both the configuration and the edit.
    Config().SetThirdServer(2, "host,example,org");
    Config().SetThirdServerPort(2, 0);
    main_->Redraw_All();
    EXPECT_TRUE(Radio("RB_LAN_OFF").isChecked());
    EXPECT_TRUE(Radio("RB_LAN_DNS_Server2").isChecked());
    EXPECT_EQ(Edit("E_LAN_DNS_Server2").text(), "host.example.org");
    main_->UnLoad_All();
    runner_.answers = {kDefault};
    EXPECT_TRUE(main_->PageOf(PageId::LAN).Check(false));
    ASSERT_EQ(runner_.asked.size(), 1u);
    EXPECT_EQ(runner_.asked[0].text,
              QString::fromUtf8("Недопустимый номер порта сервера для приема сообщений."));
    EXPECT_EQ(Config().ThirdServerPort(2), 10001);
    EXPECT_EQ(Edit("E_LAN_Port2").text(), "10001");
}

}  // namespace
}  // namespace zorvel::pages::testing
