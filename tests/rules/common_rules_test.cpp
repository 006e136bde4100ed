/*
 * Tests the common rule page. Each rule returns faults for a configuration, and FindFirstFault
 * reports the first faulting rule with its position. A fault carries a focus name, error and
 * recommendation texts, the allowed answers and, for FixOrDefault, a default to store. Passing
 * builds a configuration of a model that clears every rule, and each case edits one value to break
 * exactly one rule, then checks the rule number and its wording. Cp converts UTF-8 literals to
 * CP1251 for the configuration, and Utf8 converts fault texts back for comparison.
 */
#include <gtest/gtest.h>

#include "model/builtin_secrets.h"
#include "model/commands.h"
#include "rules/common_rules.h"
#include "rules/rule_fixture.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using testing::FindFirstFault;
using testing::ModelConfig;
using testing::Utf8;

std::string Cp(const char* utf8) {
    return text::Utf8ToCp1251(utf8);
}

// A configuration of the model that passes every rule of the page.
class Passing : public ModelConfig {
  public:
    // A five-character password and a non-empty key are enough to clear the password and key rules
    // on every model, as the first test checks.
    explicit Passing(model::ModelNumber m) : ModelConfig(m) {
        (*this)->SetParamText(cmd::password, 0, 1, "12345");
        (*this)->SetParamText(cmd::ks, 1, 1, "key");
    }
};

TEST(CommonRules, AValidConfigurationPassesOnEveryModel) {
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        Passing config(m);
        // Rules run in table order, and fault stays empty when none of them fires.
        EXPECT_FALSE(FindFirstFault(CommonRules(), *config).fault) << "model " << int(m);
    }
}

// Each case breaks one value. A null error or recommendation means that text is not checked.
struct FaultCase {
    const char* name;
    model::ModelNumber model;
    std::function<void(model::T_ComDevice_Config&)> edit;
    int rule;  // 1-based rule number
    const char* focus;
    const char* error;
    const char* recommendation;
    // FixOrDefault faults also carry a default target, and FixOnly faults do not.
    Answers answers;
};

// The cases follow rule order. The threshold range depends on the model: 1..255 on model 3 and
// 1..32767 on model 15. The SIM 2 case sets only the period and still trips rule 4, so its request
// code is empty in the passing configuration.
const FaultCase kFaultCases[] = {
    {"period above 48", 12, [](auto& c) { c.SetParamNum(cmd::cb, 1, 1, 49); }, 1,
     "E_Common_BalanceDelay1", "Недопустимая величина периода проверки баланса",
     "Период проверки баланса должен находится в диапазоне 1..48 часов, 0 - баланс не "
     "проверяется",
     Answers::FixOrDefault},
    {"period of SIM 2 negative", 12, [](auto& c) { c.SetParamNum(cmd::cb, 2, 1, -1); }, 2,
     "E_Common_BalanceDelay2", "Недопустимая величина периода проверки баланса", nullptr,
     Answers::FixOrDefault},
    {"period 1 without request code", 12,
     [](auto& c) {
         // Period 1 is in range, so rule 1 passes and the empty request code trips rule 3.
         c.SetParamNum(cmd::cb, 1, 1, 1);
         c.SetParamText(cmd::cb, 1, 2, "");
     },
     3, "E_Common_BalancePhone1", "Не заданы команды для выполнения контроля баланса",
     "При установленном ненулевом периоде контроля баланса должна быть задана команды, "
     "соответсвтующая GSM-оператору, предоставившему SIM-карту",
     Answers::FixOnly},
    {"SIM 2 without request code", 12, [](auto& c) { c.SetParamNum(cmd::cb, 2, 1, 24); }, 4,
     "E_Common_BalancePhone2", nullptr, nullptr, Answers::FixOnly},
    {"threshold 256 on model 3", 3, [](auto& c) { c.SetParamNum(cmd::ct, 1, 1, 256); }, 5,
     "E_Common_BalanceVal1", "Недопустимая величина порога оповещения о недостаточном балансе",
     "Значение порога оповещения должно находится в диапазоне 1..255 единиц тарификации",
     Answers::FixOrDefault},
    {"threshold 0 on model 15", 15, [](auto& c) { c.SetParamNum(cmd::ct, 2, 1, 0); }, 6,
     "E_Common_BalanceVal2", nullptr,
     "Значение порога оповещения должно находится в диапазоне 1..32767 единиц тарификации",
     Answers::FixOrDefault},
    {"four-character password", 12, [](auto& c) { c.SetParamText(cmd::password, 0, 1, "1234"); }, 7,
     "E_Common_Password", "Пароль удаленного управления должен иметь длину 5 символов",
     "Введите 5 символов пароля управления", Answers::FixOnly},
    {"four-digit administrator password", 22,
     [](auto& c) { c.SetParamText(cmd::password, 0, 1, "1234"); }, 7, "E_Common_Password",
     "Пароль администратора должен иметь длину 5 символов",
     "Введите 5 символов пароля администратора", Answers::FixOnly},
    {"empty password", 12, [](auto& c) { c.SetParamText(cmd::password, 0, 1, ""); }, 8,
     "E_Common_Password",
     "Не установлен пароль удаленного управления или\rпароль имеет значение \"по умолчанию\"",
     "Введите 5 символов пароля удаленного управления", Answers::FixOnly},
    {"factory administrator password", 22,
     [](auto& c) { c.SetParamText(cmd::password, 0, 1, "47193"); }, 8, "E_Common_Password",
     "Не установлен пароль администратора или\rпароль имеет значение \"по умолчанию\"",
     "Введите 5 символов пароля администратора", Answers::FixOnly},
    {"empty file key", 1, [](auto& c) { c.SetParamText(cmd::ks, 1, 1, ""); }, 9, "E_Common_KEY",
     "Не задан ключ шифрования файла конфигурации",
     "Для защиты информации в приборе следует задать ключ шифрования", Answers::FixOnly},
};

TEST(CommonRules, EachRuleReportsItsFaultInItsOwnWords) {
    for (const FaultCase& c : kFaultCases) {
        SCOPED_TRACE(c.name);
        Passing config(c.model);
        // config wraps the model configuration, and *config is the configuration that the edit and
        // the rules act on.
        c.edit(*config);
        const auto found = FindFirstFault(CommonRules(), *config);
        ASSERT_TRUE(found.fault);
        // position is counted from 0, so for example the four-character password fault found at
        // position 6 is rule 7.
        EXPECT_EQ(found.position + 1, c.rule);
        EXPECT_EQ(found.fault->focus, c.focus);
        EXPECT_EQ(found.fault->answers, c.answers);
        EXPECT_EQ(found.fault->defaultTarget.has_value(), c.answers == Answers::FixOrDefault);
        if (c.error) {
            EXPECT_EQ(Utf8(found.fault->error), c.error);
        }
        if (c.recommendation) {
            EXPECT_EQ(Utf8(found.fault->recommendation), c.recommendation);
        }
    }
}

TEST(CommonRules, BoundaryValuesPass) {
    Passing config(12);
    config->SetParamNum(cmd::cb, 1, 1, 0);  // polling off needs no request code
    // A period of 48 hours is the top of the allowed range, and thresholds of 1 and 255 are both
    // accepted on model 12.
    config->SetParamNum(cmd::cb, 2, 1, 48);
    config->SetParamText(cmd::cb, 2, 2, "*100#");
    config->SetParamNum(cmd::ct, 1, 1, 1);
    config->SetParamNum(cmd::ct, 2, 1, 255);
    EXPECT_FALSE(FindFirstFault(CommonRules(), *config).fault);
}

TEST(CommonRules, ModelsWithoutSimCardsIgnoreBalanceValues) {
    Passing config(22);
    // Model 22 has no SIM cards, so a period of 99 and a threshold of 0 both pass.
    config->SetParamNum(cmd::cb, 1, 1, 99);
    config->SetParamNum(cmd::ct, 1, 1, 0);
    EXPECT_FALSE(FindFirstFault(CommonRules(), *config).fault);
}

TEST(CommonRules, DefaultStoresTheSchemaDefaultOfTheFaultyValue) {
    Passing config(12);
    config->SetParamNum(cmd::cb, 1, 1, 60);
    config->SetParamNum(cmd::ct, 2, 1, 300);
    // The first rule checks SIM 1's period, and storing the default of its first fault turns 60
    // into 0.
    StoreDefault(CommonRules()[0](*config).at(0), *config);
    EXPECT_EQ(config->ParamNum(cmd::cb, 1, 1), 0);
    // The sixth rule checks SIM 2's threshold, and storing its default turns 300 into 10. With
    // both values stored, no rule faults.
    StoreDefault(CommonRules()[5](*config).at(0), *config);
    EXPECT_EQ(config->ParamNum(cmd::ct, 2, 1), 10);
    EXPECT_FALSE(FindFirstFault(CommonRules(), *config).fault);
}

TEST(CommonRules, TheFactoryPasswordComesFromTheSecretsInForce) {
    Passing config(12);
    config->SetParamText(cmd::password, 0, 1, "47193");
    // 47193 trips rule 8 while the built-in secrets are in force.
    EXPECT_EQ(FindFirstFault(CommonRules(), *config).position + 1, 8);

    // For its scope, ScopedSecrets keeps the channel key and makes 55555 the factory password. So
    // 47193 now passes and 55555 trips rule 8.
    model::ScopedSecrets secrets({model::Secrets().channelKey, "55555"});
    EXPECT_FALSE(FindFirstFault(CommonRules(), *config).fault);
    config->SetParamText(cmd::password, 0, 1, "55555");
    EXPECT_EQ(FindFirstFault(CommonRules(), *config).position + 1, 8);
}

TEST(CommonRules, APasswordWithLettersPassesOnSimCardModels) {
    Passing config(12);
    // Cyrillic letters mixed with a digit pass on SIM-card models. Converted to CP1251, each of
    // the five characters takes one byte.
    config->SetParamText(cmd::password, 0, 1, Cp("пАр0л"));
    EXPECT_FALSE(FindFirstFault(CommonRules(), *config).fault);
}

}  // namespace
}  // namespace zorvel::rules
