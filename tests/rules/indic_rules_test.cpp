/*
 * Tests the indicator rules. The duty-message period, the remote-indicator time and the siren time
 * each have a range. A value outside it gives a fault that offers a default, and StoreDefault
 * writes that default back. Each test sets one parameter on a ModelConfig, takes the first fault
 * with its rule position, and compares texts, focus control and answers. Keys the model lacks are
 * not checked. DutyPeriodFault builds the duty fault outside the rule list, and it must match the
 * rule's own fault.
 */
#include <gtest/gtest.h>

#include "model/commands.h"
#include "rules/indic_rules.h"
#include "rules/rule_fixture.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using testing::FindFirstFault;
using testing::ModelConfig;
using testing::Utf8;

TEST(IndicRules, DefaultsPassOnEveryModel) {
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        ModelConfig config(m);
        EXPECT_FALSE(FindFirstFault(IndicRules(), *config).fault) << "model " << int(m);
    }
}

TEST(IndicRules, DutyPeriodZeroIsOffAndAboveTheRangeFails) {
    ModelConfig config(3);
    // 0 turns the duty message off, and 1 and 48 are the range ends, so all three pass; 49 is the
    // first failing value.
    for (int period : {0, 1, 48}) {
        config->SetParamNum(cmd::om, 0, 1, period);
        EXPECT_FALSE(FindFirstFault(IndicRules(), *config).fault) << period;
    }
    config->SetParamNum(cmd::om, 0, 1, 49);
    const auto found = FindFirstFault(IndicRules(), *config);
    ASSERT_TRUE(found.fault);
    EXPECT_EQ(found.position, 0);
    EXPECT_EQ(Utf8(found.fault->error),
              "Недопустимая величина периода формирования сообщений \"Дежурный режим\"");
    EXPECT_EQ(Utf8(found.fault->recommendation),
              "Период формирования сообщений должен находится в диапазоне 1..48 часов");
    EXPECT_EQ(found.fault->focus, "E_Indic_DutyDelay");
    EXPECT_EQ(found.fault->answers, Answers::FixOrDefault);
    // StoreDefault writes 24 into om row 0, column 1.
    StoreDefault(*found.fault, *config);
    EXPECT_EQ(config->ParamNum(cmd::om, 0, 1), 24);
}

// One out-of-range value for one parameter key, with the rule position, texts, focus control and
// default it must produce.
struct RangeCase {
    std::uint8_t key;
    int bad;
    int position;
    const char* error;
    const char* recommendation;
    const char* focus;
    int def;
};

TEST(IndicRules, TimesOutsideTheirRangesOfferTheDefault) {
    // el fails both below (0) and above (1000) its 1..999 range at position 1. The siren's range
    // starts at 0, so only 1000 is tried, at position 2. Both defaults are 90.
    const RangeCase cases[] = {
        {cmd::el, 0, 1, "Недопустимая величина времени работы выносного индикатора",
         "Время работы выносного индикатора должно находится в диапазоне 1..999сек.",
         "E_Indic_ExtIndic", 90},
        {cmd::el, 1000, 1, "Недопустимая величина времени работы выносного индикатора",
         "Время работы выносного индикатора должно находится в диапазоне 1..999сек.",
         "E_Indic_ExtIndic", 90},
        {cmd::st, 1000, 2, "Недопустимая величина времени работы сирены",
         "Время работы сирены должно находится в диапазоне 0..999сек.", "E_Indic_Sirena", 90},
    };
    for (const RangeCase& c : cases) {
        // The two el cases share every text, so the bad value tags which case failed.
        SCOPED_TRACE(c.bad);
        // Each case gets a fresh config, so a default stored by one case does not carry into the
        // next.
        ModelConfig config(3);
        config->SetParamNum(c.key, 0, 1, c.bad);
        const auto found = FindFirstFault(IndicRules(), *config);
        ASSERT_TRUE(found.fault);
        EXPECT_EQ(found.position, c.position);
        EXPECT_EQ(Utf8(found.fault->error), c.error);
        EXPECT_EQ(Utf8(found.fault->recommendation), c.recommendation);
        EXPECT_EQ(found.fault->focus, c.focus);
        StoreDefault(*found.fault, *config);
        EXPECT_EQ(config->ParamNum(c.key, 0, 1), c.def);
        // Once the default is stored, no indicator rule fires at all.
        EXPECT_FALSE(FindFirstFault(IndicRules(), *config).fault);
    }
}

TEST(IndicRules, KeysTheModelLacksPass) {
    ModelConfig config(22);  // no duty message
    config->SetParamNum(cmd::om, 0, 1, 99);
    // 99 lies far above 1..48, yet no fault is raised on this model.
    EXPECT_FALSE(FindFirstFault(IndicRules(), *config).fault);
    ModelConfig radio(15);  // no siren
    radio->SetParamNum(cmd::st, 0, 1, 5000);
    // 5000 is far above the siren's 0..999 range, yet model 15 raises nothing.
    EXPECT_FALSE(FindFirstFault(IndicRules(), *radio).fault);
}

TEST(IndicRules, TheDutyFaultOfTheSwitchIsTheFirstRulesFault) {
    ModelConfig config(3);
    config->SetParamNum(cmd::om, 0, 1, 49);
    const Fault fromRule = *FindFirstFault(IndicRules(), *config).fault;
    const Fault fromSwitch = DutyPeriodFault();
    EXPECT_EQ(fromSwitch.error, fromRule.error);
    EXPECT_EQ(fromSwitch.recommendation, fromRule.recommendation);
    EXPECT_EQ(fromSwitch.focus, fromRule.focus);
    // The period is set to 0 before storing, so reading 24 afterwards shows that the switch's
    // fault writes the same default.
    config->SetParamNum(cmd::om, 0, 1, 0);
    StoreDefault(fromSwitch, *config);
    EXPECT_EQ(config->ParamNum(cmd::om, 0, 1), 24);
}

}  // namespace
}  // namespace zorvel::rules
