/*
 * Tests how T_ComDevice_Config builds its slots for a model, through construction or Rebuild. It
 * covers instance counts, index numbering, default numbers, texts, sets and relay and loop
 * bindings. It also covers the SMS event set defaults marker, the secrets used for key defaults,
 * and the presence queries. Slot counts follow the model passed in, while index bases and defaults
 * follow the current model, so each test makes the model current before building.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/builtin_secrets.h"
#include "model/com_device_config.h"
#include "model/commands.h"
#include "model/model_counts.h"

namespace zorvel::model {
namespace {

// Instances per slot after Rebuild, from what each model has.
struct SlotSizes {
    // One column per checked command key, holding its slot count; model is the model number.
    int model, lm, la, ua, uz, rm, zn, yz, gs, xo, gk, lr, rl, yr, yp;
};

constexpr SlotSizes kSlotSizes[] = {
    {1, 4, 4, 250, 0, 4, 0, 0, 6, 1, 4, 0, 0, 0, 0},
    {2, 4, 4, 250, 250, 4, 4, 0, 6, 1, 4, 0, 0, 0, 0},
    {3, 4, 4, 250, 250, 4, 4, 0, 9, 1, 4, 0, 0, 0, 0},
    {4, 8, 8, 250, 250, 4, 8, 0, 9, 1, 4, 0, 0, 0, 0},
    {5, 16, 16, 250, 250, 4, 16, 0, 9, 1, 4, 0, 0, 0, 0},
    {6, 4, 4, 250, 250, 4, 4, 0, 9, 1, 4, 0, 0, 0, 0},
    {7, 8, 8, 250, 250, 4, 8, 0, 9, 1, 4, 0, 0, 0, 0},
    {8, 16, 16, 250, 250, 4, 16, 0, 9, 1, 4, 0, 0, 0, 0},
    {9, 16, 16, 250, 250, 4, 0, 16, 9, 1, 4, 0, 0, 192, 250},
    {10, 4, 4, 250, 250, 1, 4, 0, 3, 1, 4, 0, 0, 0, 0},
    {11, 4, 4, 250, 250, 1, 4, 0, 9, 1, 4, 0, 0, 0, 0},
    {12, 4, 4, 250, 250, 1, 4, 0, 9, 1, 4, 0, 0, 0, 0},
    {13, 4, 4, 250, 250, 1, 4, 0, 9, 1, 4, 0, 0, 0, 0},
    {14, 4, 4, 250, 250, 1, 0, 128, 9, 16, 4, 124, 32, 0, 0},
    {15, 4, 4, 250, 250, 0, 4, 0, 6, 1, 4, 0, 0, 0, 0},
    {16, 4, 4, 250, 250, 0, 4, 0, 6, 1, 4, 0, 0, 0, 0},
    {17, 4, 4, 250, 250, 0, 4, 0, 6, 1, 4, 0, 0, 0, 10},
    {18, 4, 4, 250, 250, 0, 4, 0, 6, 0, 4, 0, 0, 0, 0},
    {19, 4, 4, 250, 250, 0, 4, 0, 6, 0, 4, 0, 0, 0, 0},
    {20, 4, 4, 250, 250, 0, 4, 0, 6, 0, 4, 0, 0, 0, 10},
    {21, 5, 5, 200, 200, 1, 5, 0, 6, 1, 4, 0, 0, 0, 0},
    {22, 4, 4, 250, 250, 4, 4, 0, 0, 4, 0, 0, 0, 0, 0},
    {23, 8, 8, 250, 250, 4, 8, 0, 0, 8, 0, 0, 0, 0, 0},
    {24, 16, 16, 250, 250, 4, 16, 0, 0, 16, 0, 0, 0, 0, 0},
};

// Checks each model row. Key 0 always has one slot, pe and the unknown key 99 have none, and lm
// positions are numbered from index 1 and start not present.
TEST(Rebuild, InstanceCountsOfEveryModel) {
    for (const SlotSizes& s : kSlotSizes) {
        const auto model = static_cast<ModelNumber>(s.model);
        ScopedCurrentModel current(model);
        const T_ComDevice_Config config(model);
        SCOPED_TRACE("model " + std::to_string(s.model));
        EXPECT_EQ(config.Model(), model);
        EXPECT_EQ(config.SlotCount(cmd::lm), s.lm);
        EXPECT_EQ(config.SlotCount(cmd::la), s.la);
        EXPECT_EQ(config.SlotCount(cmd::ua), s.ua);
        EXPECT_EQ(config.SlotCount(cmd::uz), s.uz);
        EXPECT_EQ(config.SlotCount(cmd::rm), s.rm);
        EXPECT_EQ(config.SlotCount(cmd::zn), s.zn);
        EXPECT_EQ(config.SlotCount(cmd::yz), s.yz);
        EXPECT_EQ(config.SlotCount(cmd::gs), s.gs);
        EXPECT_EQ(config.SlotCount(cmd::xo), s.xo);
        EXPECT_EQ(config.SlotCount(cmd::gk), s.gk);
        EXPECT_EQ(config.SlotCount(cmd::lr), s.lr);
        EXPECT_EQ(config.SlotCount(cmd::rl), s.rl);
        EXPECT_EQ(config.SlotCount(cmd::yr), s.yr);
        EXPECT_EQ(config.SlotCount(cmd::yp), s.yp);
        EXPECT_EQ(config.SlotCount(0), 1);
        EXPECT_EQ(config.SlotCount(cmd::pe), 0);  // rows without models never fill
        EXPECT_EQ(config.SlotCount(99), 0);
        for (int pos = 0; pos < config.SlotCount(cmd::lm); ++pos) {
            EXPECT_EQ(config.Instance(cmd::lm, pos).Index(), pos + 1);
            EXPECT_FALSE(config.Instance(cmd::lm, pos).Present());
        }
    }
}

// Model 22 lacks vc and numbers its four xo slots 1..4. After rebuilding to model 10, rm is one
// slot at index 0 with defaults 4 and 90, gs has three slots at indices 7..9, and ph has none.
TEST(Rebuild, EdgeSlotsOfModels22And10) {
    ScopedCurrentModel current(22);
    T_ComDevice_Config config(22);
    EXPECT_EQ(config.SlotCount(cmd::vc), 0);
    ASSERT_EQ(config.SlotCount(cmd::xo), 4);
    EXPECT_EQ(config.Instance(cmd::xo, 3).Index(), 4);

    SetCurrentModel(10);
    config.Rebuild(10);
    ASSERT_EQ(config.SlotCount(cmd::rm), 1);
    EXPECT_EQ(config.Instance(cmd::rm, 0).Index(), 0);
    EXPECT_EQ(config.Instance(cmd::rm, 0).GetNum(1), 4);
    EXPECT_EQ(config.Instance(cmd::rm, 0).GetNum(2), 90);
    ASSERT_EQ(config.SlotCount(cmd::gs), 3);
    EXPECT_EQ(config.Instance(cmd::gs, 0).Index(), 7);
    EXPECT_EQ(config.Instance(cmd::gs, 2).Index(), 9);
    EXPECT_EQ(config.SlotCount(cmd::ph), 0);
}

// Expected default loop types of one model, in loop order.
struct LoopDefaults {
    int model;
    std::vector<int> types;  // loop 1.. of the model
};

// The delay check reads as (loop == 1 || !named) ? 90 : 0. So loop 1 and every type-7 loop default
// to 90 and the others to 0; on model 9, loops 9..16 are type 7 and get 90.
TEST(Rebuild, LoopTypesAndDelaysPerModel) {
    const LoopDefaults cases[] = {
        {1, {1, 4, 2, 8}},
        {6, {1, 4, 2, 8}},
        {7, {1, 4, 2, 2, 2, 2, 8, 8}},
        {5, {1, 4, 2, 2, 2, 2, 8, 8, 2, 2, 2, 2, 2, 2, 2, 2}},
        {9, {1, 4, 2, 2, 2, 2, 8, 8, 7, 7, 7, 7, 7, 7, 7, 7}},
        {12, {1, 4, 2, 2}},
        {17, {1, 4, 2, 2}},
        {19, {6, 6, 6, 6}},
        {21, {1, 4, 2, 2, 2}},
        {24, {1, 4, 2, 2, 2, 2, 8, 8, 2, 2, 2, 2, 2, 2, 2, 2}},
    };
    for (const LoopDefaults& c : cases) {
        const auto model = static_cast<ModelNumber>(c.model);
        ScopedCurrentModel current(model);
        const T_ComDevice_Config config(model);
        SCOPED_TRACE("model " + std::to_string(c.model));
        ASSERT_EQ(config.SlotCount(cmd::lm), static_cast<int>(c.types.size()));
        for (int loop = 1; loop <= static_cast<int>(c.types.size()); ++loop) {
            EXPECT_EQ(config.LoopMode(loop), c.types[loop - 1]) << "loop " << loop;
            const bool named = c.types[loop - 1] != 7;
            EXPECT_EQ(config.LoopDelay(loop), loop == 1 || !named ? 90 : 0) << "loop " << loop;
        }
    }
}

// Model 3's relays 1..4 default to types 4, 2, 0 and 0 with delay 90. Only relays 1 and 2 are
// bound to partition 1.
TEST(Rebuild, RelayTypesAndPartitions) {
    ScopedCurrentModel current(3);
    T_ComDevice_Config config(3);
    const int types[] = {4, 2, 0, 0};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(config.RelayType(r), types[r - 1]);
        EXPECT_EQ(config.RelayDelay(r), 90);
        EXPECT_EQ(config.RelayPartitions(r), r <= 2 ? PartitionSet().set(1) : PartitionSet());
    }
    // After rebuilding to model 12, relay 1 still has type 4 and partition 1, stored as item 1 = 1
    // of rz position 0 with item 2 empty.
    SetCurrentModel(12);
    config.Rebuild(12);
    EXPECT_EQ(config.RelayType(1), 4);
    EXPECT_EQ(config.RelayPartitions(1), PartitionSet().set(1));
    EXPECT_EQ(config.Instance(cmd::rz, 0).GetItem(1, 1), 1);
    EXPECT_EQ(config.Instance(cmd::rz, 0).GetItem(1, 2), 0);
}

// On model 2, zn position 0, which is partition 1, lists loops 1..4 in items 1..4 and nothing
// after them, and partitions 2..4 start empty.
TEST(Rebuild, LoopsBoundToPartitionOne) {
    ScopedCurrentModel current(2);
    const T_ComDevice_Config config(2);
    for (int item = 1; item <= 4; ++item)
        EXPECT_EQ(config.Instance(cmd::zn, 0).GetItem(1, item), item);
    EXPECT_EQ(config.Instance(cmd::zn, 0).GetItem(1, 5), 0);
    for (int p = 2; p <= 4; ++p)
        EXPECT_EQ(config.Instance(cmd::zn, p - 1).GetItem(1, 1), 0);

    // Model 9 has no zn and binds through yz, yet all 16 loops still read partition 1.
    SetCurrentModel(9);
    const T_ComDevice_Config radio(9);
    for (int loop = 1; loop <= 16; ++loop)
        EXPECT_EQ(radio.LoopPartition(loop), 1);
}

// A reset after a change of model binds every loop of the new model, not only as many as the
// previous model had.
TEST(Rebuild, AfterAChangeOfModelBindsEveryLoop) {
    // The instance is built for model 2's four loops, then rebuilt for model 5's 16.
    ScopedCurrentModel current(2);
    T_ComDevice_Config config(2);
    SetCurrentModel(5);
    config.Rebuild(5);
    for (int loop = 1; loop <= 16; ++loop)
        EXPECT_EQ(config.LoopPartition(loop), 1) << loop;
}

// Every recipient 1..9 defaults to all four partitions. A fresh configuration reports default sets
// with so position 1 present and position 0 not. Once the marker is cleared, no sets are reported
// until position 0 is made present, and then they no longer count as defaults.
TEST(Rebuild, SmsEventSetDefaultsAndMarkers) {
    ScopedCurrentModel current(12);
    T_ComDevice_Config config(12);
    PartitionSet all;
    for (int p = 1; p <= 4; ++p)
        all.set(p);
    for (int s = 1; s <= 9; ++s)
        EXPECT_EQ(config.SmsPartitions(s), all) << s;
    EXPECT_FALSE(config.Instance(cmd::so, 0).Present());
    EXPECT_TRUE(config.Instance(cmd::so, 1).Present());
    EXPECT_TRUE(config.HasSmsEventSets());
    EXPECT_TRUE(config.SmsEventSetsAreDefaults());
    config.ClearSmsEventSetsDefaultsMarker();
    EXPECT_FALSE(config.HasSmsEventSets());
    config.Instance(cmd::so, 0).SetPresent(true);
    EXPECT_TRUE(config.HasSmsEventSets());
    EXPECT_FALSE(config.SmsEventSetsAreDefaults());

    // The expander model has more partitions than the file carries for a recipient: the defaults
    // hold the ones it carries, so that they read back as saved.
    SetCurrentModel(14);
    config.Rebuild(14);
    EXPECT_EQ(config.SmsPartitions(1), all);
}

// Model 3 gets fixed text defaults and ez = 1, and each of the four gk keys defaults to the
// channel key from the secrets. sc reads empty because no model has it.
TEST(Rebuild, TextDefaults) {
    ScopedCurrentModel current(3);
    const T_ComDevice_Config config(3);
    EXPECT_EQ(config.ParamText(cmd::Zorvel, 0, 1), "Config VRKT soft v.3.0");
    EXPECT_EQ(config.ParamText(cmd::hs, 0, 1), "https://update.example.com/firmware/");
    EXPECT_EQ(config.ParamNum(cmd::ez, 0, 1), 1);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(config.ParamText(cmd::gk, k, 1), "7E7E7E7E7E7E7E7E");
    EXPECT_EQ(config.ParamText(cmd::sc, 0, 1), "");  // no model has sc
}

// The first two asserts pin the built-in values, so the restore check after the scope means
// something. A configuration built while ScopedSecrets is alive takes its gk defaults from the
// replacement, and the built-in values return when the scope ends.
TEST(Rebuild, ChannelKeyComesFromTheSecrets) {
    ScopedCurrentModel current(12);
    ASSERT_EQ(Secrets().channelKey, "7E7E7E7E7E7E7E7E");
    ASSERT_EQ(Secrets().factoryPassword, "47193");
    {
        ScopedSecrets secrets({"0123456789ABCDEF", "11111"});
        const T_ComDevice_Config config(12);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(config.ParamText(cmd::gk, k, 1), "0123456789ABCDEF");
        EXPECT_EQ(Secrets().factoryPassword, "11111");
    }
    EXPECT_EQ(Secrets().channelKey, "7E7E7E7E7E7E7E7E");
    EXPECT_EQ(T_ComDevice_Config(12).ParamText(cmd::gk, 1, 1), "7E7E7E7E7E7E7E7E");
}

// Rebuilding for the same model drops edited names and presence, and gives exactly a fresh
// configuration.
TEST(Rebuild, RepeatsExactlyAndDropsEdits) {
    ScopedCurrentModel current(14);
    T_ComDevice_Config config(14);
    const T_ComDevice_Config fresh(14);
    EXPECT_EQ(config, fresh);
    config.SetLoopName(7, "x");
    config.Instance(cmd::lm, 0).SetPresent(true);
    config.Rebuild(14);
    EXPECT_EQ(config, fresh);
}

// Detection rebuilds for model 26 while index bases and defaults follow the current model.
TEST(Rebuild, DetectionModelSizesWithCurrentModelsRows) {
    ScopedCurrentModel current(12);
    // The detection model gives 16 lm slots numbered 1..16, 124 lr, 2 mr and no la. Nothing is
    // present yet, so LastPresentPosition reads 0 and FirstPresent reads false.
    const T_ComDevice_Config config(kDetectionModel);
    EXPECT_EQ(config.Model(), kDetectionModel);
    ASSERT_EQ(config.SlotCount(cmd::lm), 16);
    EXPECT_EQ(config.Instance(cmd::lm, 15).Index(), 16);
    EXPECT_EQ(config.SlotCount(cmd::lr), 124);
    EXPECT_EQ(config.SlotCount(cmd::mr), 2);
    EXPECT_EQ(config.SlotCount(cmd::la), 0);
    EXPECT_EQ(config.LastPresentPosition(cmd::lm), 0);
    EXPECT_FALSE(config.FirstPresent(cmd::ez));
}

// LastPresentPosition counts from 1, so position 9 reads 10. FirstPresent looks only at position
// 0. Model 5 has no yl slots, which gives false and 0.
TEST(Presence, LastPresentPositionAndFirstPresent) {
    ScopedCurrentModel current(5);
    T_ComDevice_Config config(5);
    config.Instance(cmd::lm, 2).SetPresent(true);
    config.Instance(cmd::lm, 9).SetPresent(true);
    EXPECT_EQ(config.LastPresentPosition(cmd::lm), 10);
    EXPECT_FALSE(config.FirstPresent(cmd::lm));
    config.Instance(cmd::lm, 0).SetPresent(true);
    EXPECT_TRUE(config.FirstPresent(cmd::lm));
    EXPECT_FALSE(config.FirstPresent(cmd::yl));  // empty slot
    EXPECT_EQ(config.LastPresentPosition(cmd::yl), 0);
}

}  // namespace
}  // namespace zorvel::model
