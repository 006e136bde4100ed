/*
 * Tests the SMS and SMS-К recipient tables. A recipient in use needs a number, and faults come in
 * recipient order on column 1 of SG_SMS or SG_SMSK. An SMS recipient's use comes from its stored
 * sn mode, unless the configuration uses event sets; then SmsSendingMode derives the mode from the
 * recipient's event groups. A mode the model does not offer counts as unused, and the overall
 * check order runs SMS before SMS-К.
 */
#include <gtest/gtest.h>

#include "model/commands.h"
#include "rules/check_order.h"
#include "rules/rule_fixture.h"
#include "rules/sms_rules.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using testing::AllFaults;
using testing::FindFirstFault;
using testing::ModelConfig;
using testing::Utf8;

TEST(SmsRules, DefaultsPassOnEveryModel) {
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        ModelConfig config(m);
        EXPECT_FALSE(FindFirstFault(SmsRules(), *config).fault) << "model " << int(m);
        EXPECT_FALSE(FindFirstFault(SmskRules(), *config).fault) << "model " << int(m);
    }
}

TEST(SmsRules, EveryRecipientInUseWithoutANumberIsAFaultInRecipientOrder) {
    ModelConfig config(5);
    // Recipients 7 and 3 are in use without numbers; 2 has one, and 5 has a number but no mode, so
    // exactly two faults appear, rows 3 then 7.
    config->SetParamNum(cmd::sn, 7, 1, 4);  // "ВСЕ", no number
    config->SetParamNum(cmd::sn, 3, 1, 1);  // "ТРЕВОЖНЫЕ", no number
    config->SetParamNum(cmd::sn, 2, 1, 8);  // "НИЗКИЙ БАЛАНС" with a number
    config->SetParamText(cmd::sn, 2, 2, "+79001234567");
    config->SetParamText(cmd::sn, 5, 2, "112");  // a number alone sends nothing
    const Faults faults = AllFaults(SmsRules(), *config);
    ASSERT_EQ(faults.size(), 2u);
    for (const Fault& fault : faults) {
        EXPECT_EQ(Utf8(fault.error), "Не заданы номера для задействованных телефонов.");
        EXPECT_EQ(Utf8(fault.recommendation),
                  "Необходимо задать номера для используемых телефонов");
        EXPECT_EQ(fault.answers, Answers::FixOnly);
        EXPECT_EQ(fault.focus, "SG_SMS");
        EXPECT_EQ(fault.focusColumn, 1);
    }
    EXPECT_EQ(faults[0].focusRow, 3);
    EXPECT_EQ(faults[1].focusRow, 7);
}

TEST(SmsRules, AModeTheModelDoesNotOfferCountsAsUnused) {
    // Modes 2 and 3 are not offered on model 18.
    ModelConfig config(18);
    // Mode 3 is not offered, so there is no fault; mode 4 is offered, so the missing number
    // faults.
    config->SetParamNum(cmd::sn, 1, 1, 3);
    EXPECT_FALSE(FindFirstFault(SmsRules(), *config).fault);
    config->SetParamNum(cmd::sn, 1, 1, 4);
    EXPECT_TRUE(FindFirstFault(SmsRules(), *config).fault);
}

TEST(SmsRules, WithEventSetsTheGroupsDecideWhetherARecipientIsInUse) {
    ModelConfig config(12);
    ASSERT_TRUE(config->UsesSmsEventSets());
    config->SetParamNum(cmd::sn, 4, 1, 1);  // stale: the groups of recipient 4 are empty
    EXPECT_FALSE(FindFirstFault(SmsRules(), *config).fault);
    // With event sets on, the stored mode 1 is ignored and empty groups map to mode 0.
    EXPECT_EQ(SmsSendingMode(*config, 4), 0);

    model::PartitionSet lowBalance;
    lowBalance.set(4);
    // Recipient 6, with only group 4, maps to mode 8 and, lacking a number, faults at row 6.
    config->SetSmsEventGroups(6, lowBalance);
    EXPECT_EQ(SmsSendingMode(*config, 6), 8);  // "НИЗКИЙ БАЛАНС"
    const auto found = FindFirstFault(SmsRules(), *config);
    ASSERT_TRUE(found.fault);
    EXPECT_EQ(found.fault->focusRow, 6);
}

TEST(SmsRules, WithoutEventSetsTheStoredModeDecides) {
    ModelConfig config(12);
    // Clearing the marker turns event sets off, so recipient 2's groups no longer count and it
    // maps to 0; recipient 5's stored mode 2 makes it the only fault.
    config->ClearSmsEventSetsDefaultsMarker();
    ASSERT_FALSE(config->UsesSmsEventSets());
    model::PartitionSet alarms;
    alarms.set(1);
    config->SetSmsEventGroups(2, alarms);
    config->SetParamNum(cmd::sn, 5, 1, 2);
    EXPECT_EQ(SmsSendingMode(*config, 2), 0);
    const Faults faults = AllFaults(SmsRules(), *config);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].focusRow, 5);
}

TEST(SmskRules, EveryRecipientWithKeysWithoutANumberIsAFault) {
    ModelConfig config(12);
    model::PartitionSet keys;
    keys.set(3);
    // Recipients 8 and 2 have keys but only 2 has a number, so only row 8 faults; recipient 4's
    // number alone, with no keys, is fine.
    config->SetSmsKeys(8, keys);
    config->SetSmsKeys(2, keys);
    config->SetParamText(cmd::su, 2, 2, "+79001234567");
    config->SetParamText(cmd::su, 4, 2, "+79001234568");  // a number without keys
    const Faults faults = AllFaults(SmskRules(), *config);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(Utf8(faults[0].error), "Не заданы номера для задействованных телефонов.");
    EXPECT_EQ(Utf8(faults[0].recommendation),
              "Необходимо задать номера для используемых телефонов");
    EXPECT_EQ(faults[0].focus, "SG_SMSK");
    EXPECT_EQ(faults[0].focusRow, 8);
    EXPECT_EQ(faults[0].focusColumn, 1);
}

TEST(SmsRules, TheOverallCheckRunsSmsThenSmsk) {
    const auto order = CheckAllOrder();
    std::vector<std::string_view> pages;
    for (const PageRules& page : order) {
        // Pages are matched by the identity of their rule arrays' data, not by caption.
        if (page.rules.data() == SmsRules().data()) {
            pages.push_back(page.caption);
        }
        if (page.rules.data() == SmskRules().data()) {
            pages.push_back(page.caption);
        }
    }
    EXPECT_EQ(pages, (std::vector<std::string_view>{"SMS", "SMS-К"}));
}

}  // namespace
}  // namespace zorvel::rules
