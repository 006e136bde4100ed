/*
 * Tests CompareConfigs. It turns two configurations into one row per differing parameter: a
 * reference, both values in the pages' display form and a secret flag. Rows follow schema order,
 * and values that differ in model are compared only where both models have the parameter.
 * ShownValue masks secret values unless asked to show them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/commands.h"
#include "model/config_compare.h"
#include "text/cp1251.h"

namespace zorvel::model {
namespace {

// Differences carry CP1251 text, and the tests compare in UTF-8.
std::string Utf8(const std::string& cp1251) {
    return text::Cp1251ToUtf8(cp1251);
}

struct Row {
    std::string ref, a, b;
    bool secret;
};

// Flattens each difference into a Row so that all fields can be checked side by side.
std::vector<Row> Rows(const ConfigComparison& comparison) {
    std::vector<Row> rows;
    for (const ParamDifference& d : comparison.differences) {
        rows.push_back({d.ref, Utf8(d.valueA), Utf8(d.valueB), d.secret});
    }
    return rows;
}

TEST(CompareConfigs, EqualConfigurationsHaveNoDifference) {
    const ScopedCurrentModel current(12);
    const T_ComDevice_Config a(12), b(12);
    const ConfigComparison comparison = CompareConfigs(a, b);
    EXPECT_FALSE(comparison.ModelsDiffer());
    EXPECT_TRUE(comparison.differences.empty());
}

// Every kind of value, in the display form of the pages and in schema order.
TEST(CompareConfigs, ListsEachValueThatDiffersInDisplayForm) {
    const ScopedCurrentModel current(12);
    const T_ComDevice_Config a(12);
    T_ComDevice_Config b(12);
    b.SetParamText(cmd::oa, 0, 1, text::Utf8ToCp1251("Склад 3"));
    b.SetLoopDelay(3, 30);
    b.SetParamSet(cmd::zn, 2, 1, PartitionSet().set(1).set(3).set(4));
    b.SetKeyName(1, text::Utf8ToCp1251("Иванов"));
    b.SetKeyCode(1, "CBA987654321");
    b.SetGprsServer(1, 1, "10,0,0,1");
    b.SetParamText(cmd::password, 0, 1, "12345");

    const std::vector<Row> rows = Rows(CompareConfigs(a, b));
    // There are seven rows. The password row "!!" comes first, then references of the forms key,
    // key[index].param and key[index] for a set. Sets read as ranges and the server address reads
    // with dots. The key code's display form differs from its stored text, and both the key code
    // and the password are flagged secret.
    ASSERT_EQ(rows.size(), 7u);
    const Row expected[] = {
        {"!!", "", "12345", true},          {"oa", "", "Склад 3", false},
        {"lm[3].2", "0", "30", false},      {"zn[2]", "", "1,3-4", false},
        {"ua[1].1", "", "Иванов", false},   {"ua[1].2", "", "123456789ABC", true},
        {"gs[1].1", "", "10.0.0.1", false},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The streamed position names the failing row.
        EXPECT_EQ(rows[i].ref, expected[i].ref) << i;
        EXPECT_EQ(rows[i].a, expected[i].a) << i;
        EXPECT_EQ(rows[i].b, expected[i].b) << i;
        EXPECT_EQ(rows[i].secret, expected[i].secret) << i;
    }
}

TEST(CompareConfigs, SecretsAreMaskedUnlessAsked) {
    const ScopedCurrentModel current(12);
    const T_ComDevice_Config a(12);
    T_ComDevice_Config b(12);
    b.SetParamText(cmd::password, 0, 1, "12345");
    const ConfigComparison comparison = CompareConfigs(a, b);
    const ParamDifference& d = comparison.differences.at(0);
    // A masked value is eight asterisks whatever its length, but an empty value stays empty.
    EXPECT_EQ(ShownValue(d, d.valueB, false), "********");
    EXPECT_EQ(ShownValue(d, d.valueB, true), "12345");
    EXPECT_EQ(ShownValue(d, d.valueA, false), "");
}

// Model 5 has 16 loops, model 12 four: only what both have is compared.
TEST(CompareConfigs, TwoModelsCompareWhatBothHave) {
    ScopedCurrentModel current(12);
    const T_ComDevice_Config a(12);
    SetCurrentModel(5);
    T_ComDevice_Config b(5);
    b.SetLoopDelay(10, 30);
    const ConfigComparison comparison = CompareConfigs(a, b);
    // The two configurations' own models are reported, not the current model.
    EXPECT_TRUE(comparison.ModelsDiffer());
    EXPECT_EQ(comparison.modelA, 12);
    EXPECT_EQ(comparison.modelB, 5);
    // Loop 10 exists only on model 5, so no row mentions it, and every row's key is found in both
    // models' schemas.
    for (const ParamDifference& d : comparison.differences) {
        EXPECT_NE(d.ref, "lm[10].2");
        EXPECT_GE(FindParam(d.cmd, 12), 0) << d.ref;
        EXPECT_GE(FindParam(d.cmd, 5), 0) << d.ref;
    }
}

}  // namespace
}  // namespace zorvel::model
