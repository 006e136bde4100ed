/*
 * Tests the GPRS and LAN server tables. GPRS rules run only while sm parameter 1 is 1. They judge
 * each card's server address by its form, an IP for four numeric groups and a DNS name otherwise,
 * and check ports only for servers in use. A port default goes to both cards while
 * GPRS_ServersEqual holds. LAN checks depend on the ie mode: the device address, mask and gateway
 * are checked in mode 1 and the Wi-Fi name in mode 2. Third-server addresses, the DNS server and
 * ports are checked even with ie 0.
 */
#include <gtest/gtest.h>

#include "model/commands.h"
#include "rules/gprs_rules.h"
#include "rules/lan_rules.h"
#include "rules/rule_fixture.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using testing::FindFirstFault;
using testing::ModelConfig;
using testing::Utf8;

// On every model that has the page, with its channel in use.
TEST(ServerRules, DefaultsPassOnEveryModel) {
    // Each table runs only on models whose configuration has its command, with the channel
    // switched on so its checks are not skipped.
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        ModelConfig config(m);
        if (config->HasParam(cmd::sm)) {
            config->SetParamNum(cmd::sm, 0, 1, 1);
            EXPECT_FALSE(FindFirstFault(GprsRules(), *config).fault) << "model " << int(m);
        }
        if (config->HasParam(cmd::ie)) {
            config->SetParamNum(cmd::ie, 0, 1, 1);
            EXPECT_FALSE(FindFirstFault(LanRules(), *config).fault) << "model " << int(m);
        }
    }
}

TEST(GprsRules, GprsOffIsNotChecked) {
    ModelConfig config(12);
    // Card 1's server 1 has a first group above 255 and card 2's server 3 a port of 0; both would
    // fault once GPRS is on.
    config->SetGprsServer(1, 1, "300,000,000,001");
    config->SetGprsPort(2, 3, 0);
    config->SetGprsServer(2, 3, "001,002,003,004");
    EXPECT_FALSE(FindFirstFault(GprsRules(), *config).fault);
    // Only the mode the page shows as on is checked; other stored modes show as off.
    for (int mode : {2, 3, 4}) {
        config->SetParamNum(cmd::sm, 0, 1, mode);
        EXPECT_FALSE(FindFirstFault(GprsRules(), *config).fault) << mode;
    }
    // Back in mode 1, the bad address on card 1 is caught by the table's first rule.
    config->SetParamNum(cmd::sm, 0, 1, 1);
    EXPECT_EQ(FindFirstFault(GprsRules(), *config).position, 0);
}

// A stored server text and whether it must fail; focus and error are compared only for failing
// cases.
struct AddressCase {
    const char* stored;
    bool fails;
    const char* focus;
    const char* error;
};

TEST(GprsRules, AddressesByTheirForm) {
    // Empty, all-zero and lettered texts pass. A group above 255 fails as an IP, while digits that
    // are not four groups fail as a DNS name; "1,2,3" has only three groups, so it is judged as a
    // name.
    const AddressCase cases[] = {
        {"", false, nullptr, nullptr},
        {"000,000,000,000", false, nullptr, nullptr},
        {"10,0,0,1", false, nullptr, nullptr},
        {"255,255,255,255", false, nullptr, nullptr},
        {"abc,def", false, nullptr, nullptr},
        {"256,000,000,000", true, "E_GPRS_IP_Server5",
         "Недопустимый IP-адрес сервера для приема сообщений."},
        {"1234", true, "E_GPRS_DNS_Server5", "Недопустимое DNS-имя сервера для приема сообщений."},
        {"1,2,3", true, "E_GPRS_DNS_Server5", "Недопустимое DNS-имя сервера для приема сообщений."},
    };
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(c.stored);
        ModelConfig config(3);
        config->SetParamNum(cmd::sm, 0, 1, 1);
        // Card 2's server 2 is the fifth server control, (2-1)*3+2, hence the Server5 focus; its
        // rule sits at position 4.
        config->SetGprsServer(2, 2, c.stored);
        const auto found = FindFirstFault(GprsRules(), *config);
        ASSERT_EQ(found.fault.has_value(), c.fails);
        if (c.fails) {
            EXPECT_EQ(found.position, 4);
            EXPECT_EQ(found.fault->focus, c.focus);
            EXPECT_EQ(Utf8(found.fault->error), c.error);
            // Address faults offer no default, unlike port faults.
            EXPECT_EQ(found.fault->answers, Answers::FixOnly);
        }
    }
}

TEST(GprsRules, PortsCountWhileTheServerIsInUse) {
    ModelConfig config(12);
    config->SetParamNum(cmd::sm, 0, 1, 1);
    // Unused servers, shown as 000.000.000.000 whether stored so or empty.
    for (const char* unused : {"000,000,000,000", "", "0,0,0,0"}) {
        config->SetGprsServer(1, 2, unused);
        config->SetGprsPort(1, 2, 0);
        config->SetGprsServer(2, 3, unused);
        config->SetGprsPort(2, 3, 0);
        // In each of these three spellings the server is unused, so its zero port is tolerated.
        EXPECT_FALSE(FindFirstFault(GprsRules(), *config).fault) << unused;
    }

    // Putting server 2 of card 1 in use makes its zero port a fault at rule position 7, focused on
    // Port2.
    config->SetGprsServer(1, 2, "001,002,003,004");
    const auto found = FindFirstFault(GprsRules(), *config);
    ASSERT_TRUE(found.fault);
    EXPECT_EQ(found.position, 7);
    EXPECT_EQ(Utf8(found.fault->error), "Недопустимый номер порта сервера для приема сообщений.");
    EXPECT_EQ(Utf8(found.fault->recommendation), "Порт может быть задан в диапазоне 1..65535");
    EXPECT_EQ(found.fault->focus, "E_GPRS_Port2");
    EXPECT_EQ(found.fault->answers, Answers::FixOrDefault);
    StoreDefault(*found.fault, *config);
    // 10001 is the default port, and with it the table passes again.
    EXPECT_EQ(config->GprsPort(1, 2), 10001);
    EXPECT_FALSE(FindFirstFault(GprsRules(), *config).fault);

    // A DNS name also puts the server in use, so a zero port faults again.
    config->SetGprsServer(1, 2, "host,example,org");
    config->SetGprsPort(1, 2, 0);
    EXPECT_EQ(FindFirstFault(GprsRules(), *config).position, 7);
}

TEST(GprsRules, TheDefaultPortGoesToBothCardsWhileTheyAreEqual) {
    ModelConfig config(12);
    config->SetParamNum(cmd::sm, 0, 1, 1);
    for (int sim : {1, 2}) {
        config->SetGprsServer(sim, 3, "host,example,org");
        config->SetGprsPort(sim, 3, 0);
    }
    // Both cards hold identical servers and ports, which is what makes them count as equal.
    ASSERT_TRUE(GPRS_ServersEqual(*config));
    auto found = FindFirstFault(GprsRules(), *config);
    ASSERT_TRUE(found.fault);
    EXPECT_EQ(found.fault->focus, "E_GPRS_Port3");
    // The fault focuses card 1's Port3, yet the default lands on server 3 of both cards.
    StoreDefault(*found.fault, *config);
    EXPECT_EQ(config->GprsPort(1, 3), 10001);
    EXPECT_EQ(config->GprsPort(2, 3), 10001);
    EXPECT_FALSE(FindFirstFault(GprsRules(), *config).fault);

    // Unequal cards: only the faulty server takes the default.
    config->SetGprsPort(2, 3, 0);
    // Changing card 2's server 1 breaks equality; card 1's server 3 already has 10001, so the only
    // fault is card 2's Port6.
    config->SetGprsServer(2, 1, "other,example,org");
    ASSERT_FALSE(GPRS_ServersEqual(*config));
    found = FindFirstFault(GprsRules(), *config);
    ASSERT_TRUE(found.fault);
    EXPECT_EQ(found.fault->focus, "E_GPRS_Port6");
    // Card 1's port is zeroed after the lookup, showing that the stored fault repairs card 2 only.
    config->SetGprsPort(1, 3, 0);
    StoreDefault(*found.fault, *config);
    EXPECT_EQ(config->GprsPort(2, 3), 10001);
    EXPECT_EQ(config->GprsPort(1, 3), 0);
}

// One LAN scenario: the ie mode, a change that spoils a default configuration, the first failing
// position expected (-1 for none), and that fault's focus and error.
struct LanCase {
    const char* name;
    int mode;
    void (*spoil)(model::T_ComDevice_Config&);
    int position;  // -1: passes
    const char* focus;
    const char* error;
};

// Failing cases appear in ascending expected position. Positions 0 to 2 (device address, mask,
// gateway) are tested with ie 1; the device address passes with ie 0. Position 3, the Wi-Fi name,
// is required with ie 2. The server, DNS and port checks at 5 to 8 fire even with ie 0.
const LanCase kLanCases[] = {
    {"address on Ethernet", 1, [](auto& c) { c.SetParamText(cmd::ip, 1, 1, "300,000,000,001"); }, 0,
     "E_LAN_IP", "Недопустимый IP-адрес устройства."},
    {"address off", 0, [](auto& c) { c.SetParamText(cmd::ip, 1, 1, "300,000,000,001"); }, -1,
     nullptr, nullptr},
    {"mask", 1, [](auto& c) { c.SetParamText(cmd::ip, 3, 1, "255,255,256,000"); }, 1, "E_LAN_Mask",
     "Недопустимая маска устройства."},
    {"gateway", 1, [](auto& c) { c.SetParamText(cmd::ip, 2, 1, "999,1,1,1"); }, 2, "E_LAN_GateWay",
     "Недопустимый IP-адрес шлюза."},
    {"no Wi-Fi name", 2, [](auto&) {}, 3, "E_LAN_WiFi_Name",
     "Необходимо указать имя используемой WiFi-сети."},
    {"Wi-Fi name", 2, [](auto& c) { c.SetParamText(cmd::ws, 0, 1, "net"); }, -1, nullptr, nullptr},
    {"server off", 0, [](auto& c) { c.SetThirdServer(2, "300,0,0,0"); }, 5, "E_LAN_IP_Server2",
     "Недопустимый IP-адрес сервера для приема сообщений."},
    {"server name of digits", 1, [](auto& c) { c.SetThirdServer(3, "12345"); }, 6,
     "E_LAN_DNS_Server3", "Недопустимое DNS-имя сервера приема сообщений."},
    {"DNS server off", 0, [](auto& c) { c.SetParamText(cmd::ip, 4, 1, "8,8,8,888"); }, 7,
     "E_LAN_DNS", "Недопустимый адрес DNS-сервера."},
    {"unused server, empty", 1,
     [](auto& c) {
         // An empty server with a zero port counts as unused, so no fault.
         c.SetThirdServer(1, "");
         c.SetThirdServerPort(1, 0);
     },
     -1, nullptr, nullptr},
    {"port off", 0,
     [](auto& c) {
         c.SetThirdServer(1, "host,example,org");
         c.SetThirdServerPort(1, 0);
     },
     8, "E_LAN_Port1", "Недопустимый номер порта сервера для приема сообщений."},
};

TEST(LanRules, ChecksByMode) {
    for (const LanCase& c : kLanCases) {
        SCOPED_TRACE(c.name);
        ModelConfig config(13);
        config->SetParamNum(cmd::ie, 0, 1, c.mode);
        c.spoil(*config);
        const auto found = FindFirstFault(LanRules(), *config);
        EXPECT_EQ(found.position, c.position);
        // The guard avoids dereferencing a missing fault; the position check above already reports
        // that case.
        if (c.position >= 0 && found.fault) {
            EXPECT_EQ(found.fault->focus, c.focus);
            EXPECT_EQ(Utf8(found.fault->error), c.error);
        }
    }
}

// On model 10, without setting ie, server 3's zero port is repaired to 10001, after which the
// whole table passes.
TEST(LanRules, APortDefaultRepairsThatServerOnModel10) {
    ModelConfig config(10);
    config->SetThirdServer(3, "001,001,001,001");
    config->SetThirdServerPort(3, 0);
    const auto found = FindFirstFault(LanRules(), *config);
    ASSERT_TRUE(found.fault);
    EXPECT_EQ(Utf8(found.fault->recommendation),
              "Порт не может принимать нулевое значение и быть больше 65535");
    StoreDefault(*found.fault, *config);
    EXPECT_EQ(config->ThirdServerPort(3), 10001);
    EXPECT_FALSE(FindFirstFault(LanRules(), *config).fault);
}

}  // namespace
}  // namespace zorvel::rules
