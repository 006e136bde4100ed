/*
 * Tests the GSM phone-list rules: untouched configs of every model pass, a phone in use with an
 * empty number and a number kept on a phone stored as unused each give one fix-only fault per
 * line, and voice-call types require every main message kind to be covered across all lines. Each
 * test builds a ModelConfig for one model and edits lines through SetLine. It then calls one rule
 * by its index in GsmRules(), or asks FindFirstFault for the first fault over the whole list. The
 * fault's position matches that rule's index. What a stored type value means depends on the model,
 * and the rules go by the type the model shows.
 */
#include <gtest/gtest.h>

#include "model/commands.h"
#include "rules/gsm_rules.h"
#include "rules/rule_fixture.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using testing::FindFirstFault;
using testing::ModelConfig;
using testing::Utf8;

// Expected error of the full-set rule, shared by two tests and compared after converting the
// fault's text with Utf8.
constexpr const char* kFullSetError =
    "Не задан полный набор телефонов для передачи сообщений дозвоном без соединения (ГОЛОС).";

// Sets line i to a phone type (its stored value) and a number.
void SetLine(model::T_ComDevice_Config& config, int i, int type, const char* number) {
    // Column 1 of dn row i takes the stored type and column 2 the number; the faults below report
    // i itself as focusRow.
    config.SetParamNum(cmd::dn, i, 1, type);
    config.SetParamText(cmd::dn, i, 2, number);
}

// Loops from kFirstModel through kLastModel inclusive, so a rule that fires on any model's
// defaults fails with that model's number in the message.
TEST(GsmRules, DefaultsPassOnEveryModel) {
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        ModelConfig config(m);
        EXPECT_FALSE(FindFirstFault(GsmRules(), *config).fault) << "model " << int(m);
    }
}

TEST(GsmRules, EveryPhoneInUseWithoutANumberIsAFault) {
    ModelConfig config(1);
    SetLine(*config, 2, 0, "+79001234567");  // a fault of another rule
    SetLine(*config, 4, 1, "");
    SetLine(*config, 7, 4, "");
    SetLine(*config, 8, 4, "112");
    const Faults faults = GsmRules()[0](*config);
    ASSERT_EQ(faults.size(), 2u);
    for (const Fault& fault : faults) {
        EXPECT_EQ(Utf8(fault.error), "Не заданы номера для задействованных телефонов.");
        EXPECT_EQ(Utf8(fault.recommendation),
                  "Необходимо задать номера для используемых телефонов");
        EXPECT_EQ(fault.answers, Answers::FixOnly);
        EXPECT_EQ(fault.focus, "SG_GSM");
        EXPECT_EQ(fault.focusColumn, kGsmPhoneColumn);
    }
    // Faults come in ascending line order, row 4 before row 7.
    EXPECT_EQ(faults[0].focusRow, 4);
    EXPECT_EQ(faults[1].focusRow, 7);
}

TEST(GsmRules, AStoredTypeTheModelDoesNotOfferCountsAsUnused) {
    ModelConfig config(18);
    SetLine(*config, 3, 3, "");  // "ТРЕВ.+ВЗЯТИЯ/СНЯТИЯ" is not offered on model 18
    // Stored 3 is shown as 1 on model 18, which this model treats as unused, so the empty number
    // raises nothing.
    EXPECT_EQ(GsmLineType(*config, 3), 1);
    EXPECT_FALSE(FindFirstFault(GsmRules(), *config).fault);
    // Stored 4 is offered here, so the same empty number becomes a fault of rule 0.
    config->SetParamNum(cmd::dn, 3, 1, 4);
    EXPECT_EQ(FindFirstFault(GsmRules(), *config).position, 0);
}

TEST(GsmRules, ANumberOnAPhoneStoredAsUnusedIsAFault) {
    ModelConfig config(18);
    SetLine(*config, 2, 0, "+79001234567");
    SetLine(*config, 3, 3, "112");  // shown as unused on model 18, but the file keeps its number
    SetLine(*config, 5, 0, "");
    const Faults faults = GsmRules()[1](*config);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(Utf8(faults[0].error), "Задан номер для неиспользуемого телефона.");
    EXPECT_EQ(faults[0].answers, Answers::FixOnly);
    EXPECT_EQ(faults[0].focusRow, 2);
    EXPECT_EQ(faults[0].focusColumn, kGsmPhoneColumn);
}

TEST(GsmRules, AVoiceTypeNeedsTheFullSet) {
    ModelConfig config(1);
    SetLine(*config, 1, 5, "101");  // "ВЗЯТИЯ (дозвон без соединения: ГОЛОС)"
    auto found = FindFirstFault(GsmRules(), *config);
    ASSERT_TRUE(found.fault);
    EXPECT_EQ(found.position, 2);
    EXPECT_EQ(Utf8(found.fault->error), kFullSetError);
    EXPECT_EQ(Utf8(found.fault->recommendation),
              "Необходимо задать не менее одного телефона для каждого основного типа сообщений "
              "(Взятия, Снятия, Дежурные режимы, Тревоги)");
    EXPECT_EQ(found.fault->focus, "SG_GSM");
    EXPECT_EQ(found.fault->focusRow, 1);
    EXPECT_EQ(found.fault->focusColumn, kGsmTypeColumn);

    SetLine(*config, 2, 4, "102");  // "ВСЕ (дозвон c соединением: CSD)"
    EXPECT_FALSE(FindFirstFault(GsmRules(), *config).fault);
}

TEST(GsmRules, TheKindsOfSeveralPhonesAddUp) {
    ModelConfig config(12);
    SetLine(*config, 1, 7, "1");  // duty
    SetLine(*config, 2, 2, "2");  // alarms and duty
    SetLine(*config, 3, 5, "3");  // arming
    // Duty, alarms and arming are covered but disarming is not, so the set is still incomplete.
    EXPECT_TRUE(FindFirstFault(GsmRules(), *config).fault);
    SetLine(*config, 4, 6, "4");  // disarming
    EXPECT_FALSE(FindFirstFault(GsmRules(), *config).fault);
    // The data mode renames the types but keeps what they receive.
    config->SetParamNum(cmd::ds, 0, 1, 2);
    EXPECT_FALSE(FindFirstFault(GsmRules(), *config).fault);
    SetLine(*config, 2, 3, "2");  // alarms, arming and disarming: no duty besides line 1
    EXPECT_FALSE(FindFirstFault(GsmRules(), *config).fault);
    SetLine(*config, 1, 0, "");
    EXPECT_TRUE(FindFirstFault(GsmRules(), *config).fault);  // no phone for duty left
}

TEST(GsmRules, ModelsWithoutVoiceArmingTypesNeedNoFullSet) {
    // On these models a single duty line passes, so the full-set rule does not apply to them.
    for (model::ModelNumber m : {18, 19, 20}) {
        ModelConfig config(m);
        SetLine(*config, 1, 7, "1");  // "ДЕЖУРНЫЙ РЕЖИМ" alone
        EXPECT_FALSE(FindFirstFault(GsmRules(), *config).fault) << int(m);
    }
    // Model 21 with the same single line fails with the full-set error, so the exemption is
    // limited to models 18 to 20.
    ModelConfig config(21);
    SetLine(*config, 1, 7, "1");
    EXPECT_EQ(Utf8(FindFirstFault(GsmRules(), *config).fault->error), kFullSetError);
}

}  // namespace
}  // namespace zorvel::rules
