/*
 * Tests the key rules: a control code with no partitions, codes that are duplicates ignoring case,
 * and a crypto-fob secret refused while copy protection is on. AllFaults gathers every fault in
 * order, so the tests check both count and order. Keys ascend by row, and within a key the
 * missing-partitions fault (column 4) comes before the duplicate fault (column 3). The secret's
 * fault comes after all keys, with focusRow -1. Check_Code_Double, CryCodeText and CryCodeOfField
 * are tested directly. ScopedSecrets swaps, for one scope, which secrets count as factory ones.
 */
#include <gtest/gtest.h>

#include "model/builtin_secrets.h"
#include "model/commands.h"
#include "model/model_counts.h"
#include "rules/keys_rules.h"
#include "rules/rule_fixture.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using testing::AllFaults;
using testing::ModelConfig;
using testing::Utf8;

// Sets one bit per listed partition; {1} sets bit 1 only.
model::PartitionSet Partitions(std::initializer_list<int> members) {
    model::PartitionSet set;
    for (const int p : members) {
        set.set(p);
    }
    return set;
}

TEST(KeysRules, DefaultsPassOnEveryModel) {
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        ModelConfig config(m);
        EXPECT_TRUE(AllFaults(KeysRules(), *config).empty()) << "model " << int(m);
    }
}

TEST(KeysRules, ACodeWithoutPartitionsFailsUnlessPatrolOrUnused) {
    ModelConfig config(12);
    // Model 12 asks for partitions. Key 3 has a code but none, so one fix-only fault is focused on
    // row 3, column 4.
    config->SetKeyCode(3, "1234");
    Faults faults = AllFaults(KeysRules(), *config);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(Utf8(faults[0].error), " К коду управления не привязано не одного раздела");
    EXPECT_EQ(Utf8(faults[0].recommendation),
              "Следует удалить код управления или указать управляемые разделы");
    EXPECT_EQ(faults[0].answers, Answers::FixOnly);
    EXPECT_EQ(faults[0].focus, "SG_Keys");
    EXPECT_EQ(faults[0].focusRow, 3);
    EXPECT_EQ(faults[0].focusColumn, 4);

    config->SetKeyMarker(3, 2);  // "Патруль"
    // A patrol marker exempts the key from needing partitions.
    EXPECT_TRUE(AllFaults(KeysRules(), *config).empty());
    config->SetKeyMarker(3, 0);
    config->SetKeyPartitions(3, Partitions({1}));
    // A single partition clears the fault as well.
    EXPECT_TRUE(AllFaults(KeysRules(), *config).empty());
    config->SetKeyPartitions(3, {});
    // Each of these codes, written straight into ua column 2, counts as unused, so the key passes
    // with no partitions.
    for (const char* unused : {"000000000000", "************", ""}) {
        config->SetParamText(cmd::ua, 3, 2, unused);
        EXPECT_TRUE(AllFaults(KeysRules(), *config).empty()) << unused;
    }
}

TEST(KeysRules, OnModel9ThePartitionsColumnFollowsTheFobMark) {
    ModelConfig config(9);
    config->SetKeyCode(1, "AB");
    const Faults faults = AllFaults(KeysRules(), *config);
    ASSERT_EQ(faults.size(), 1u);
    // On model 9 the missing-partitions fault points at column 5 instead of 4.
    EXPECT_EQ(faults[0].focusColumn, 5);
}

TEST(KeysRules, ModelsWithoutKeyPartitionsDoNotAskForThem) {
    ModelConfig config(1);
    config->SetKeyCode(1, "AB");
    // Model 1 has no key partitions, so a code alone passes.
    EXPECT_TRUE(AllFaults(KeysRules(), *config).empty());
}

TEST(KeysRules, CodesDifferingOnlyInCaseAreDuplicatesAndEachKeyIsReportedInOrder) {
    ModelConfig config(12);
    // Keys 2, 5 and 7 get partition 1 first, so keys 2 and 5 fault only as duplicates.
    for (int k : {2, 5, 7}) {
        config->SetKeyPartitions(k, Partitions({1}));
    }
    config->SetKeyCode(2, "1a");
    config->SetKeyCode(5, "1A");
    config->SetKeyCode(7, "77");  // no partitions on key 7 after this
    config->SetKeyPartitions(7, {});
    const Faults faults = AllFaults(KeysRules(), *config);
    // Both keys of the duplicate pair are reported in column 3, not just the later one, followed
    // by key 7's missing partitions in column 4.
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(Utf8(faults[0].error),
              "Для двух или более пользователей заданы одинаковые коды управления");
    EXPECT_EQ(Utf8(faults[0].recommendation), "Следует удалить дублирующиеся коды управления");
    EXPECT_EQ(faults[0].focusRow, 2);
    EXPECT_EQ(faults[0].focusColumn, 3);
    EXPECT_EQ(faults[1].focusRow, 5);
    EXPECT_EQ(faults[2].focusRow, 7);
    EXPECT_EQ(faults[2].focusColumn, 4);
}

TEST(KeysRules, ForOneKeyTheMissingPartitionsComeBeforeTheDuplicate) {
    ModelConfig config(12);
    config->SetKeyCode(1, "55");
    config->SetKeyCode(2, "55");
    const Faults faults = AllFaults(KeysRules(), *config);
    // Keys 1 and 2 share a code and both lack partitions, which gives four faults. Key 1's
    // column-4 and then column-3 faults come first, then the same two for key 2.
    ASSERT_EQ(faults.size(), 4u);
    EXPECT_EQ(faults[0].focusRow, 1);
    EXPECT_EQ(faults[0].focusColumn, 4);
    EXPECT_EQ(faults[1].focusRow, 1);
    EXPECT_EQ(faults[1].focusColumn, 3);
    EXPECT_EQ(faults[2].focusRow, 2);
    EXPECT_EQ(faults[3].focusRow, 2);
}

TEST(KeysRules, CheckCodeDoubleFindsTheFirstOtherKey) {
    ModelConfig config(12);
    config->SetKeyCode(4, "ABC");
    config->SetKeyCode(9, "abc");
    // The probe is given at full length and matches key 4's "ABC" regardless of case, so the first
    // other key with that code is returned.
    EXPECT_EQ(Check_Code_Double(*config, 0, "ABC000000000"), 4);
    // An empty probe looks up the given key's own code among the other keys: from key 4 it finds
    // 9, and from key 9 it finds 4.
    EXPECT_EQ(Check_Code_Double(*config, 4, ""), 9);
    EXPECT_EQ(Check_Code_Double(*config, 9, ""), 4);
    // 0 means no other key holds the code.
    EXPECT_EQ(Check_Code_Double(*config, 0, "ABD000000000"), 0);
    config->SetKeyCode(1, "000000000000");
    config->SetKeyCode(2, "000000000000");
    // Two identical unused codes are not duplicates, and unused forms as probes find nothing.
    EXPECT_EQ(Check_Code_Double(*config, 1, ""), 0);
    EXPECT_EQ(Check_Code_Double(*config, 0, "000000000000"), 0);
    EXPECT_EQ(Check_Code_Double(*config, 0, "************"), 0);
    EXPECT_EQ(Check_Code_Double(*config, 0, ""), 0);
}

// Copy-protection mode stored in ow, the secret text stored in os row 1, and whether exactly one
// fault is expected.
struct SecretCase {
    int mode;
    const char* stored;
    bool fault;
};

TEST(KeysRules, AGuessableDs1961SecretIsRefusedWithCopyProtectionOn) {
    // With mode 1 the first four values are refused and the fifth passes. Mode 0 turns the check
    // off even for a refused value.
    const SecretCase cases[] = {
        {1, "5C2E8A17D34B96F0", true},  {1, "b7d13e9a0c58f264", true},
        {1, "0000000000000000", true},  {1, "", true},
        {1, "0123456789ABCDEF", false}, {0, "5C2E8A17D34B96F0", false},
    };
    for (const SecretCase& c : cases) {
        SCOPED_TRACE(c.stored);
        ModelConfig config(12);
        config->SetParamNum(cmd::ow, 0, 1, c.mode);
        config->SetParamText(cmd::os, 1, 1, c.stored);
        const Faults faults = AllFaults(KeysRules(), *config);
        ASSERT_EQ(faults.size(), c.fault ? 1u : 0u);
        if (c.fault) {
            EXPECT_EQ(Utf8(faults[0].error),
                      " Секретный ключ для криптозащищенных брелков DS1961 имеет значение "
                      "\"по-умолчанию\"");
            EXPECT_EQ(faults[0].focus, "ME_KEY_CryCode");
            // focusRow -1 points the fault at a single control rather than a grid row.
            EXPECT_EQ(faults[0].focusRow, -1);
        }
    }
}

TEST(KeysRules, TheFactorySecretsAreThoseInForce) {
    // Only the factory secret list is replaced here; the channel key and the factory password are
    // kept. The value refused in the previous test now passes, and the newly listed one is
    // refused.
    model::ScopedSecrets secrets(
        {model::Secrets().channelKey, model::Secrets().factoryPassword, {"1111222233334444"}});
    ModelConfig config(12);
    config->SetParamNum(cmd::ow, 0, 1, 1);
    config->SetParamText(cmd::os, 1, 1, "5C2E8A17D34B96F0");
    EXPECT_TRUE(AllFaults(KeysRules(), *config).empty());
    config->SetParamText(cmd::os, 1, 1, "1111222233334444");
    EXPECT_EQ(AllFaults(KeysRules(), *config).size(), 1u);
}

TEST(KeysRules, TheSecretAfterTheKeys) {
    ModelConfig config(12);
    config->SetParamNum(cmd::ow, 0, 1, 1);
    // Key 250 lacks partitions and copy protection is on. Its fault comes first, which shows the
    // secret is checked after every key.
    config->SetKeyCode(250, "99");
    const Faults faults = AllFaults(KeysRules(), *config);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0].focusRow, 250);
    EXPECT_EQ(faults[1].focus, "ME_KEY_CryCode");
}

TEST(KeysRules, TheSecretIsShownInFourGroupsAndTakenAsSixteenDigits) {
    // CryCodeText pads on the left with '0' to 16 digits and groups them 4-4-4-4.
    EXPECT_EQ(CryCodeText("ABC"), "0000-0000-0000-0ABC");
    EXPECT_EQ(CryCodeText("0123456789ABCDEF"), "0123-4567-89AB-CDEF");
    EXPECT_EQ(CryCodeText(""), "0000-0000-0000-0000");
    // CryCodeOfField uppercases, drops dashes, turns a space into '0', pads on the right to 16
    // digits and cuts the rest. So "1" becomes 1000-0000-0000-0000, unlike CryCodeText's left
    // padding.
    EXPECT_EQ(CryCodeOfField("12---"), "1200000000000000");
    EXPECT_EQ(CryCodeOfField("ab12-3 4"), "AB123040" + std::string(8, '0'));
    EXPECT_EQ(CryCodeOfField("0123-4567-89ab-cdef-99"), "0123456789ABCDEF");
    EXPECT_EQ(CryCodeText(CryCodeOfField("1")), "1000-0000-0000-0000");
}

}  // namespace
}  // namespace zorvel::rules
