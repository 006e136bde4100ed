/*
 * Tests the PK4 rule table. Defaults pass on every model, and each of the four numeric range
 * checks reports its own fault at its own table position and repairs to its own default. Running
 * every rule over one configuration with two faults yields them in table order, and model 21
 * repairs the no-answer count to a different default than model 12.
 */
#include <gtest/gtest.h>

#include "model/commands.h"
#include "rules/pk4_rules.h"
#include "rules/rule_fixture.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using testing::FindFirstFault;
using testing::ModelConfig;
using testing::Utf8;

TEST(Pk4Rules, DefaultsPassOnEveryModel) {
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        ModelConfig config(m);
        EXPECT_FALSE(FindFirstFault(Pk4Rules(), *config).fault) << "model " << int(m);
    }
}

// One range check: parameter param of instance 0 of command key, one value just below and one just
// above its range, the value StoreDefault must write, and the expected texts and focus control.
struct RangeCase {
    std::uint8_t key;
    int param;
    int below, above, byDefault;
    const char* error;
    const char* recommendation;
    const char* focus;
};

TEST(Pk4Rules, EachValueOutsideItsRangeOffersItsDefault) {
    const RangeCase cases[] = {
        {cmd::gd, 1, 9, 901, 20,
         "Недопустимая величина периода отправки сообщений дежурного режим первого типа (без "
         "подтверждения пульта).",
         "Период отправки сообщений может быть задан в диапазоне 10..900 секунд", "E_PK4_Duty1"},
        {cmd::gd, 2, 0, 1000, 20,
         "Недопустимая величина периода отправки сообщений дежурного режим второго типа (с "
         "подтверждением от пульта).",
         "Период отправки сообщений может быть задан в диапазоне 10..900 секунд", "E_PK4_Duty2"},
        {cmd::gt, 1, 1, 61, 7,
         "Недопустимая величина времени ожидания ответа на переданное сообщение.",
         "Время ожидания может быть задано в диапазоне 2..60 секунд", "E_PK4_Answer"},
        {cmd::gt, 2, 0, 101, 4,
         "Недопустимая величина числа неответов на переданное сообщение, после которого "
         "происходит снижение темпа повторов сообщения.",
         "Допустимое число неответов может быть задано в диапазоне 1..100", "E_PK4_NoAnswer"},
    };
    // The cases are listed in table order, so position is the expected index of the rule that
    // fires; it advances once per case, after both values are tried.
    int position = 0;
    for (const RangeCase& c : cases) {
        for (const int value : {c.below, c.above}) {
            SCOPED_TRACE(c.focus);
            ModelConfig config(12);
            // For example, gd parameter 1 set to 9 sits one below 10..900 and 901 one above, and
            // both must report E_PK4_Duty1 at position 0.
            config->SetParamNum(c.key, 0, c.param, value);
            const auto found = FindFirstFault(Pk4Rules(), *config);
            ASSERT_TRUE(found.fault);
            EXPECT_EQ(found.position, position);
            EXPECT_EQ(Utf8(found.fault->error), c.error);
            EXPECT_EQ(Utf8(found.fault->recommendation), c.recommendation);
            EXPECT_EQ(found.fault->focus, c.focus);
            EXPECT_EQ(found.fault->answers, Answers::FixOrDefault);
            StoreDefault(*found.fault, *config);
            EXPECT_EQ(config->ParamNum(c.key, 0, c.param), c.byDefault);
            // After the repair the whole table passes, so fixing one value never leaves another
            // rule failing.
            EXPECT_FALSE(FindFirstFault(Pk4Rules(), *config).fault);
        }
        ++position;
    }
}

TEST(Pk4Rules, EveryFaultIsFoundInOrderAndModel21HasItsOwnDefault) {
    ModelConfig config(21);
    // 5 is below Duty1's 10..900 and 0 is below NoAnswer's 1..100, so exactly these two faults
    // appear, in rule order.
    config->SetParamNum(cmd::gd, 0, 1, 5);
    config->SetParamNum(cmd::gt, 0, 2, 0);
    std::vector<std::string> focus;
    for (const Rule rule : Pk4Rules()) {
        for (const Fault& fault : rule(*config)) {
            focus.push_back(fault.focus);
            // Each fault is repaired as soon as it is collected, before the remaining rules run.
            StoreDefault(fault, *config);
        }
    }
    EXPECT_EQ(focus, (std::vector<std::string>{"E_PK4_Duty1", "E_PK4_NoAnswer"}));
    EXPECT_EQ(config->ParamNum(cmd::gd, 0, 1), 20);
    // Model 21 repairs the no-answer count to 2, while model 12 in the range test above repairs it
    // to 4.
    EXPECT_EQ(config->ParamNum(cmd::gt, 0, 2), 2);
}

}  // namespace
}  // namespace zorvel::rules
