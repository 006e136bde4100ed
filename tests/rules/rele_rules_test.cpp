/*
 * Tests the relay table's first rule, which checks the working time of each relay in use against
 * 1..999 seconds. Relays typed with the lock or unused code are skipped, a fault is focused on
 * column 2 of the relay's SG_Reles row, and StoreDefault writes 90 to that one relay only.
 */
#include <gtest/gtest.h>

#include "model/commands.h"
#include "rules/rele_rules.h"
#include "rules/rule_fixture.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using testing::ModelConfig;
using testing::Utf8;

// A relay type code that counts as an ordinary relay in use, unlike kRelayLockCode and
// kRelayUnusedCode.
constexpr int kLamp = 3;

TEST(ReleRules, DefaultsPassOnEveryModel) {
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        ModelConfig config(m);
        for (const Rule rule : ReleRules()) {
            EXPECT_TRUE(rule(*config).empty()) << "model " << int(m);
        }
    }
}

TEST(ReleRules, EveryRelayWithAWorkingTimeOutOfRangeIsAFaultAtItsCell) {
    ModelConfig config(3);
    config->SetRelayType(1, kLamp);
    config->SetRelayDelay(1, 0);
    // Relays 2 and 3 also hold 0, but their lock and unused types exempt them, so only relays 1
    // (0) and 4 (1000) fault.
    config->SetRelayType(2, kRelayLockCode);
    config->SetRelayDelay(2, 0);
    config->SetRelayType(3, kRelayUnusedCode);
    config->SetRelayDelay(3, 0);
    config->SetRelayType(4, kLamp);
    config->SetRelayDelay(4, 1000);
    const Faults faults = ReleRules()[0](*config);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(Utf8(faults[0].error), "Недопустимая величина времени работы реле.");
    EXPECT_EQ(Utf8(faults[0].recommendation),
              "Время работы может быть задано в диапазоне 1..999 секунд");
    EXPECT_EQ(faults[0].focus, "SG_Reles");
    EXPECT_EQ(faults[0].focusRow, 1);
    EXPECT_EQ(faults[0].focusColumn, 2);
    EXPECT_EQ(faults[1].focusRow, 4);
    EXPECT_EQ(faults[0].answers, Answers::FixOrDefault);
    // Repairing the second fault touches relay 4 only; relay 1 keeps its faulty 0.
    StoreDefault(faults[1], *config);
    EXPECT_EQ(config->RelayDelay(4), 90);
    EXPECT_EQ(config->RelayDelay(1), 0);
}

// Model 10 has a single relay, and the rule still checks it and repairs it to 90.
TEST(ReleRules, TheOneRelayOfModel10) {
    ModelConfig config(10);
    config->SetRelayType(1, kLamp);
    config->SetRelayDelay(1, 0);
    const Faults faults = ReleRules()[0](*config);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].focusRow, 1);
    StoreDefault(faults[0], *config);
    EXPECT_EQ(config->RelayDelay(1), 90);
}

}  // namespace
}  // namespace zorvel::rules
