/*
 * Tests T_ComDevice, one instance of a command key's parameters. It holds numbers, texts and
 * 32-item lists addressed from 1, list counts, a presence flag, and the model, key and index it
 * was made for. CreateFor and Reset take index bases and defaults from the current model, so the
 * tests set the model before either call. Setters return true only when the stored value changes.
 */
#include <gtest/gtest.h>

#include "model/com_device.h"
#include "model/commands.h"

namespace zorvel::model {
namespace {

// Every read of an empty instance gives 0, whether in range or not.
TEST(ComDevice, CreateEmptyIsNeutral) {
    const T_ComDevice device = T_ComDevice::CreateEmpty();
    EXPECT_FALSE(device.Present());
    EXPECT_EQ(device.Model(), kCurrentOrNoModel);
    EXPECT_EQ(device.Cmd(), 0);
    EXPECT_EQ(device.GetNum(0), 0);
    EXPECT_EQ(device.GetNum(1), 0);
    EXPECT_EQ(device.GetItem(2, 32), 0);
    EXPECT_EQ(device.GetListCount(1), 0);
}

// lm keeps index 3 on model 2 and gets defaults 7 and 90. cm is a single instance at index 0 with
// a second-parameter default of 15.
TEST(ComDevice, CreateForTakesIndexBaseAndDefaultsOfTheCurrentModel) {
    ScopedCurrentModel current(2);
    const T_ComDevice loop = T_ComDevice::CreateFor(cmd::lm, 3);
    EXPECT_EQ(loop.Model(), 2);
    EXPECT_EQ(loop.Cmd(), cmd::lm);
    EXPECT_EQ(loop.Index(), 3);
    EXPECT_EQ(loop.GetNum(1), 7);
    EXPECT_EQ(loop.GetNum(2), 90);
    EXPECT_EQ(T_ComDevice::CreateFor(cmd::cm, 1).Index(), 0);
    EXPECT_EQ(T_ComDevice::CreateFor(cmd::cm, 1).GetNum(2), 15);

    SetCurrentModel(10);
    // On model 10, gs ordinals start at index 7, so ordinal 2 becomes 8.
    EXPECT_EQ(T_ComDevice::CreateFor(cmd::gs, 2).Index(), 8);  // gs indices 7..9
    EXPECT_EQ(T_ComDevice::CreateFor(cmd::gs, 2).GetNum(2), 10001);
    EXPECT_EQ(T_ComDevice::CreateFor(cmd::cm, 1), T_ComDevice::CreateEmpty());  // no cm
}

// An instance has two numbers, two texts and two lists of 32 items. Parameter 3, item 0 and item
// 33 are refused and read 0 or an empty text. Texts compare case-sensitively, so "abc" replacing
// "ABC" is a change.
TEST(ComDevice, SettersReportExactlyAChange) {
    T_ComDevice device;
    device.SetNum(1, 4);
    EXPECT_TRUE(device.SetNum(1, 5));
    EXPECT_FALSE(device.SetNum(1, 5));
    EXPECT_EQ(device.GetNum(1), 5);
    EXPECT_FALSE(device.SetNum(3, 1));
    EXPECT_EQ(device.GetNum(3), 0);

    device.SetText(1, "ABC");
    EXPECT_TRUE(device.SetText(1, "abc"));
    EXPECT_FALSE(device.SetText(1, "abc"));
    EXPECT_FALSE(device.SetText(3, "x"));
    EXPECT_EQ(device.GetText(3), "");

    EXPECT_TRUE(device.SetItem(2, 32, 7));
    EXPECT_FALSE(device.SetItem(2, 32, 7));
    EXPECT_FALSE(device.SetItem(1, 33, 7));
    EXPECT_EQ(device.GetItem(1, 33), 0);
    EXPECT_FALSE(device.SetItem(1, 0, 7));
    EXPECT_FALSE(device.SetItem(3, 1, 7));
    EXPECT_TRUE(device.SetListCount(2, 3));
    EXPECT_FALSE(device.SetListCount(2, 3));
}

// List items take room only once stored: a copy is a copy of its own, and emptied lists compare
// equal to lists never given an item.
TEST(ComDevice, ListItemsCopyAndCompareByTheirValues) {
    T_ComDevice withItems;
    // Writing 0 into a list that was never stored is no change and leaves the instance equal to a
    // default one.
    EXPECT_FALSE(withItems.SetItem(1, 3, 0));
    EXPECT_EQ(withItems, T_ComDevice());
    withItems.SetItem(1, 3, 9);
    T_ComDevice copy = withItems;
    EXPECT_EQ(copy, withItems);
    // Changing the copy leaves the original's items untouched.
    copy.SetItem(1, 3, 8);
    EXPECT_EQ(withItems.GetItem(1, 3), 9);
    EXPECT_NE(copy, withItems);
    copy = T_ComDevice();
    EXPECT_EQ(copy.GetItem(1, 3), 0);
    // Items still gives all 32 entries for a list that has no stored items.
    EXPECT_EQ(copy.Items(1).size(), 32u);

    // Zeroing the only stored item makes the instance equal to a default one again.
    withItems.SetItem(1, 3, 0);
    EXPECT_EQ(withItems, T_ComDevice());
    withItems.SetItem(2, 1, 5);
    withItems.Reset();
    EXPECT_EQ(withItems.GetItem(2, 1), 0);
}

// Reset restores model 1's cm defaults, 1 and 15, clears texts, items and presence, and keeps the
// list counts and the key.
TEST(ComDevice, ResetUsesTheCurrentModelsDefaults) {
    ScopedCurrentModel current(1);
    T_ComDevice device = T_ComDevice::CreateFor(cmd::cm, 1);
    device.SetNum(1, 2);
    device.SetNum(2, 60);
    device.SetText(1, "x");
    device.SetItem(1, 1, 3);
    device.SetListCount(1, 1);
    device.SetPresent(true);
    device.Reset();
    EXPECT_FALSE(device.Present());
    EXPECT_EQ(device.GetNum(1), 1);
    EXPECT_EQ(device.GetNum(2), 15);
    EXPECT_EQ(device.GetText(1), "");
    EXPECT_EQ(device.GetItem(1, 1), 0);
    EXPECT_EQ(device.GetListCount(1), 1);  // counts stay
    EXPECT_EQ(device.Cmd(), cmd::cm);

    // Reset reads the current model, so on model 10, which lacks cm, both numbers fall to 0.
    SetCurrentModel(10);  // no cm: values become 0, not a default
    device.Reset();
    EXPECT_EQ(device.GetNum(1), 0);
    EXPECT_EQ(device.GetNum(2), 0);
}

}  // namespace
}  // namespace zorvel::model
