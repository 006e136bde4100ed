/*
 * Tests the loop table behind the SG_Shleifs grid. It covers delay-type loop delays in 1..180 with
 * a default of 90, which loops the grid shows (including expander loops), and too many control
 * loops per partition or per device. It also covers control loops clashing with keys and radio
 * sensors fitting their loop's type. The single exit delay is checked after all loop faults, and
 * the radio supervision time's range depends on the yb network mode.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/commands.h"
#include "model/parameter_schema.h"
#include "rules/loop_rows.h"
#include "rules/rule_fixture.h"
#include "rules/shleifs_rules.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using testing::AllFaults;
using testing::ModelConfig;
using testing::Utf8;

// Registers radio sensor s with a radio type, as a file read would.
void RegisterSensor(model::T_ComDevice_Config& config, int s, int radioType) {
    // Radio sensors are stored as 0-based yr instances, so sensor s is instance s-1; field 1 is
    // set to 1 and field 2 holds the radio type.
    model::T_ComDevice& sensor = config.Instance(cmd::yr, s - 1);
    sensor.SetNum(1, 1);
    sensor.SetNum(2, radioType);
}

TEST(ShleifsRules, DefaultsPassOnEveryModel) {
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        ModelConfig config(m);
        EXPECT_TRUE(AllFaults(ShleifsRules(), *config).empty()) << "model " << int(m);
    }
}

TEST(ShleifsRules, ADelayTypeNeedsADelayWithinItsRange) {
    // The two delay types fault at 0 and 181 but pass at the bounds 1 and 180; type 2 takes no
    // delay, so 0 and 500 both pass.
    struct Case {
        int type;
        int delay;
        bool faulty;
    } const cases[] = {
        {kEntryDelayLoop, 0, true},
        {kFixedDelayLoop, 181, true},
        {kEntryDelayLoop, 1, false},
        {kFixedDelayLoop, 180, false},
        {2, 0, false},
        {2, 500, false},
    };
    for (const Case& c : cases) {
        ModelConfig config(5);
        config->SetLoopMode(3, c.type);
        config->SetLoopDelay(3, c.delay);
        const Faults faults = AllFaults(ShleifsRules(), *config);
        ASSERT_EQ(faults.size(), c.faulty ? 1u : 0u) << c.type << " " << c.delay;
        if (!c.faulty) {
            continue;
        }
        const Fault& fault = faults.front();
        EXPECT_EQ(Utf8(fault.error), "Недопустимая величина времени задержки сработки по шлейфу.");
        EXPECT_EQ(Utf8(fault.recommendation),
                  "Задержка сработки по шлейфу может быть задана в диапазоне 1..180 секунд");
        EXPECT_EQ(fault.answers, Answers::FixOrDefault);
        EXPECT_EQ(fault.focus, "SG_Shleifs");
        EXPECT_EQ(fault.focusRow, 3);
        EXPECT_EQ(fault.focusColumn, 2);
        StoreDefault(fault, *config);
        EXPECT_EQ(config->LoopDelay(3), 90);
    }
}

TEST(ShleifsRules, AnExpanderLoopsDelayIsCheckedAndTakesItsDefault) {
    ModelConfig config(14);
    // Model 14 shows four base loops; expander 1 adds 4 loops from loop 20, so loop 21 lands on
    // grid row 6.
    config->SetExpanderLoopCount(1, 4);
    config->SetExpanderFirstLoop(1, 20);
    config->SetLoopMode(21, kEntryDelayLoop);
    config->SetLoopDelay(21, 0);
    const Faults faults = AllFaults(ShleifsRules(), *config);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].focusRow, 6);  // rows 1-4 the base loops, row 5 loop 20
    StoreDefault(faults[0], *config);
    EXPECT_EQ(config->LoopDelay(21), 90);
    EXPECT_TRUE(AllFaults(ShleifsRules(), *config).empty());
}

// Loop 40 is neither a base loop nor in any expander's range on model 14, so its bad delay is
// ignored.
TEST(ShleifsRules, OnlyLoopsTheGridShowsAreChecked) {
    ModelConfig config(14);
    config->SetLoopMode(40, kEntryDelayLoop);
    config->SetLoopDelay(40, 0);
    EXPECT_TRUE(AllFaults(ShleifsRules(), *config).empty());
}

// Model 18 does not offer the entry-delay type, so loop 1 is treated as unused and its 0 delay
// passes.
TEST(ShleifsRules, ATypeTheModelDoesNotOfferCountsAsNotUsed) {
    ModelConfig config(18);
    config->SetLoopMode(1, kEntryDelayLoop);
    config->SetLoopDelay(1, 0);
    EXPECT_TRUE(AllFaults(ShleifsRules(), *config).empty());
}

// Loops 2 and 6 both control partition 2, giving one fault focused on the first of them (row 2,
// column 1); rebinding loop 6 to partition 3 clears it.
TEST(ShleifsRules, TwoControlLoopsOfOnePartitionFailOnTheFirst) {
    ModelConfig config(5);
    for (int loop : {2, 6}) {
        config->SetLoopMode(loop, kPartitionControlLoop);
        config->BindLoop(loop, 2);
    }
    Faults faults = AllFaults(ShleifsRules(), *config);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(Utf8(faults[0].error), "Для раздела задано больше одного управляющего шлейфа.");
    EXPECT_EQ(Utf8(faults[0].recommendation),
              "Измените тип шлейфа или номер закрепленного раздела");
    EXPECT_EQ(faults[0].answers, Answers::FixOnly);
    EXPECT_EQ(faults[0].focusRow, 2);
    EXPECT_EQ(faults[0].focusColumn, 1);

    config->BindLoop(6, 3);
    EXPECT_TRUE(AllFaults(ShleifsRules(), *config).empty());
}

TEST(ShleifsRules, WithoutPartitionsAnyTwoControlLoopsFail) {
    ModelConfig config(1);
    // Model 1 has no loop partitions, so any two control loops clash, reported on the first with a
    // message that mentions no partition.
    ASSERT_FALSE(HasLoopPartitions(*config));
    config->SetLoopMode(1, kPartitionControlLoop);
    config->SetLoopMode(4, kPartitionControlLoop);
    const Faults faults = AllFaults(ShleifsRules(), *config);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(Utf8(faults[0].error), "Задано больше одного управляющего шлейфа.");
    EXPECT_EQ(Utf8(faults[0].recommendation), "Измените тип шлейфа");
    EXPECT_EQ(faults[0].focusRow, 1);
}

// Loop 4 controls partition 3 and key 7 covers partitions 1 and 3. Markers 0 and 1 give one fault
// on row 4, while marker 2 is exempt.
TEST(ShleifsRules, AControlLoopFailsAgainstAKeyOfItsPartitionUnlessAPatrolKey) {
    struct Case {
        int marker;
        bool faulty;
    } const cases[] = {{0, true}, {1, true}, {2, false}};
    for (const Case& c : cases) {
        ModelConfig config(5);
        config->SetLoopMode(4, kPartitionControlLoop);
        config->BindLoop(4, 3);
        model::PartitionSet partitions;
        partitions.set(1).set(3);
        config->SetKeyPartitions(7, partitions);
        config->SetKeyMarker(7, c.marker);  // the key has no code
        const Faults faults = AllFaults(ShleifsRules(), *config);
        ASSERT_EQ(faults.size(), c.faulty ? 1u : 0u) << c.marker;
        if (c.faulty) {
            EXPECT_EQ(Utf8(faults[0].error),
                      "Для управления разделом задан ключ и управляющий шлейф.");
            EXPECT_EQ(Utf8(faults[0].recommendation),
                      "Одновременное управление разделом при помощи шлейфа и ключа недопустимо");
            EXPECT_EQ(faults[0].focusRow, 4);
        }
    }
}

// Sensor 5 feeds loop 3, whose type 2 admits no radio sensor, and loop 6, whose entry-delay type
// admits only the three listed ones. Both fault at column 5, and each recommendation names the
// loop type and its allowed sensors, separated by \r breaks.
TEST(ShleifsRules, ARadioSensorMustFitItsLoopsType) {
    ModelConfig config(9);
    RegisterSensor(*config, 5, 40);  // a fire sensor
    config->SetLoopMode(3, 2);       // "охранный" takes no radio sensor
    config->SetParamNum(cmd::ys, 3, 1, 5);
    config->SetLoopMode(6, kEntryDelayLoop);
    config->SetLoopDelay(6, 30);
    config->SetParamNum(cmd::ys, 6, 1, 5);
    const Faults faults = AllFaults(ShleifsRules(), *config);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(Utf8(faults[0].error),
              "Для данного типа шлейфа недопустим радио-датчик указанного типа");
    EXPECT_EQ(Utf8(faults[0].recommendation),
              "Назначьте шлейфу другой радио-датчик или измените тип шлейфа.\r\rПримечание:\r"
              "для шлейфа \"охранный\"\rНЕТ ДОПУСТИМЫХ РАДИО-ДАТЧИКОВ");
    EXPECT_EQ(faults[0].focusRow, 3);
    EXPECT_EQ(faults[0].focusColumn, 5);
    EXPECT_EQ(Utf8(faults[1].recommendation),
              "Назначьте шлейфу другой радио-датчик или измените тип шлейфа.\r\rПримечание:\r"
              "для шлейфа \"охранный с задержкой (вход/выход)\"\r"
              "допустимы следующие типы радио-датчиков:\r"
              "СМК\"Астра-3321\", ИК \"Астра-5131\", ИКМ\"Астра-5121\"");
    EXPECT_EQ(faults[1].focusRow, 6);
}

TEST(ShleifsRules, FaultsComeLoopByLoopThenTheExitDelay) {
    ModelConfig config(5);
    // The exit delay of 0 is out of range, yet its fault comes last. The loop faults come first in
    // row order: the control clash on loop 2, then loop 5's delay.
    config->SetExitDelay(0);
    config->SetLoopMode(5, kEntryDelayLoop);
    config->SetLoopDelay(5, 0);
    config->SetLoopMode(2, kPartitionControlLoop);
    config->SetLoopMode(9, kPartitionControlLoop);
    config->BindLoop(2, 1);
    config->BindLoop(9, 1);
    const Faults faults = AllFaults(ShleifsRules(), *config);
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0].focusRow, 2);
    EXPECT_EQ(faults[1].focusRow, 5);
    EXPECT_EQ(Utf8(faults[2].error), "Недопустимая величина времени на выход.");
    EXPECT_EQ(Utf8(faults[2].recommendation),
              "Время на выход может быть задано в диапазоне 1..180 секунд");
    EXPECT_EQ(faults[2].focus, "E_Shleif_ExitDelay");
    StoreDefault(faults[2], *config);
    EXPECT_EQ(config->ExitDelay(), 90);
}

TEST(ShleifsRules, TheSupervisionTimeRangeFollowsTheNetworkMode) {
    ModelConfig config(9);
    // With the default yb, yt 50 fails against the stated 600..2550 range. With yb 2 the same 50
    // passes while 11 fails and repairs to 60.
    config->SetParamNum(cmd::yt, 0, 1, 50);
    const Faults faults = AllFaults(ShleifsRules(), *config);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(Utf8(faults[0].error), "Недопустимая величина времени контроля радио-канала ");
    EXPECT_EQ(Utf8(faults[0].recommendation),
              "Для выбранного режима работы радиосети время контроля\r"
              "может быть задано в диапазоне 600..2550 секунд");
    EXPECT_EQ(faults[0].focus, "E_Radio_Timer");

    config->SetParamNum(cmd::yb, 0, 1, 2);
    EXPECT_TRUE(AllFaults(ShleifsRules(), *config).empty());
    config->SetParamNum(cmd::yt, 0, 1, 11);
    ASSERT_EQ(AllFaults(ShleifsRules(), *config).size(), 1u);
    StoreDefault(AllFaults(ShleifsRules(), *config).front(), *config);
    EXPECT_EQ(config->ParamNum(cmd::yt, 0, 1), 60);
}

// Model 22 keeps exit delays per partition, so a zero partition delay raises nothing in the loop
// table.
TEST(ShleifsRules, ModelsWithPartitionExitDelaysLeaveTheExitDelayToThePartitions) {
    ModelConfig config(22);
    config->SetPartitionExitDelay(1, 0);
    EXPECT_TRUE(AllFaults(ShleifsRules(), *config).empty());
}

}  // namespace
}  // namespace zorvel::rules
