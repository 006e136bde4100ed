/*
 * Tests the first rule of the partitions table, which checks each partition's exit delay against
 * 1..180 seconds. It reports one fault per out-of-range partition, focused on that partition's row
 * of the SG_Parts grid, and StoreDefault writes 90 back. A second test expects no fault on any
 * model's defaults, nor when only the single exit delay is zero.
 */
#include <gtest/gtest.h>

#include "model/commands.h"
#include "rules/parts_rules.h"
#include "rules/rule_fixture.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using testing::ModelConfig;
using testing::Utf8;

TEST(PartsRules, EveryPartitionsExitDelayIsCheckedInOrder) {
    ModelConfig config(14);
    // 0 is one below 1..180 and 181 one above, so partitions 3 and 16 both fault, listed in
    // ascending row order.
    config->SetPartitionExitDelay(3, 0);
    config->SetPartitionExitDelay(16, 181);
    const Faults faults = PartsRules()[0](*config);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(Utf8(faults[0].error), "Недопустимая величина времени выхода для раздела.");
    EXPECT_EQ(Utf8(faults[0].recommendation),
              "Задержка времени выхода может быть задана в диапазоне 1..180 секунд");
    EXPECT_EQ(faults[0].answers, Answers::FixOrDefault);
    EXPECT_EQ(faults[0].focus, "SG_Parts");
    EXPECT_EQ(faults[0].focusRow, 3);
    EXPECT_EQ(faults[0].focusColumn, 1);
    EXPECT_EQ(faults[1].focusRow, 16);
    StoreDefault(faults[0], *config);
    EXPECT_EQ(config->PartitionExitDelay(3), 90);
}

TEST(PartsRules, DefaultsAndModelsWithOneExitDelayPass) {
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        ModelConfig config(m);
        EXPECT_TRUE(PartsRules()[0](*config).empty()) << int(m);
    }
    ModelConfig config(12);
    // The single exit delay is not this rule's concern, so a 0 here must not raise a partition
    // fault.
    config->SetExitDelay(0);
    EXPECT_TRUE(PartsRules()[0](*config).empty());
}

}  // namespace
}  // namespace zorvel::rules
