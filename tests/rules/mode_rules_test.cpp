/*
 * Tests the SIM-switching rules. The attempt count in ca must be 1..20. The return delay in cm
 * column 2 must be 1..120 minutes, but only while cm column 1 holds kReservedSimMode. Out-of-range
 * values offer the defaults 3 and 15. Model 22, which has no SIM cards, passes with both values
 * out of range.
 */
#include <gtest/gtest.h>

#include "model/commands.h"
#include "rules/mode_rules.h"
#include "rules/rule_fixture.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using testing::FindFirstFault;
using testing::ModelConfig;
using testing::Utf8;

TEST(ModeRules, DefaultsPassOnEveryModel) {
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        ModelConfig config(m);
        EXPECT_FALSE(FindFirstFault(ModeRules(), *config).fault) << "model " << int(m);
    }
}

TEST(ModeRules, AttemptsOutsideTheirRangeOfferTheDefault) {
    // 0 and 21 lie just outside each end of 1..20.
    for (int attempts : {0, 21}) {
        ModelConfig config(12);
        config->SetParamNum(cmd::ca, 0, 1, attempts);
        const auto found = FindFirstFault(ModeRules(), *config);
        ASSERT_TRUE(found.fault) << attempts;
        EXPECT_EQ(found.position, 0);
        EXPECT_EQ(Utf8(found.fault->error),
                  "Недопустимое число неудачных попыток связи перед переключением на другую "
                  "SIM-карту");
        EXPECT_EQ(Utf8(found.fault->recommendation),
                  "Число попыток переключения должно находится в диапазоне 1..20");
        EXPECT_EQ(found.fault->focus, "E_Mode_SIM_CountConect");
        StoreDefault(*found.fault, *config);
        EXPECT_EQ(config->ParamNum(cmd::ca, 0, 1), 3);
    }
}

TEST(ModeRules, TheReturnDelayCountsOnlyInReservedMode) {
    ModelConfig config(12);
    config->SetParamNum(cmd::cm, 0, 2, 0);
    config->SetParamNum(cmd::cm, 0, 1, 1);
    // A delay of 0 is out of range but goes unchecked outside reserved mode.
    EXPECT_FALSE(FindFirstFault(ModeRules(), *config).fault);

    config->SetParamNum(cmd::cm, 0, 1, kReservedSimMode);
    const auto found = FindFirstFault(ModeRules(), *config);
    ASSERT_TRUE(found.fault);
    // The same 0 now fails, at rule position 1.
    EXPECT_EQ(found.position, 1);
    EXPECT_EQ(Utf8(found.fault->error),
              "Недопустимая величина задержки перед переключением на основную SIM-карту.");
    EXPECT_EQ(Utf8(found.fault->recommendation),
              "Величина задержки должна находится в диапазоне 1..120 минут");
    EXPECT_EQ(found.fault->focus, "E_Mode_SIMDelay");
    EXPECT_EQ(found.fault->answers, Answers::FixOrDefault);
    StoreDefault(*found.fault, *config);
    EXPECT_EQ(config->ParamNum(cmd::cm, 0, 2), 15);
    // Storing the default changes only the delay and leaves the mode in column 1 as it was.
    EXPECT_EQ(config->ParamNum(cmd::cm, 0, 1), kReservedSimMode);
}

TEST(ModeRules, ModelsWithoutSimCardsPass) {
    ModelConfig config(22);
    config->SetParamNum(cmd::ca, 0, 1, 0);
    config->SetParamNum(cmd::cm, 0, 1, kReservedSimMode);
    // Both values would fail on model 12, yet this model raises nothing.
    EXPECT_FALSE(FindFirstFault(ModeRules(), *config).fault);
}

}  // namespace
}  // namespace zorvel::rules
