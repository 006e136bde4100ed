/*
 * Tests how loop rows are listed. ShownLoops returns the base loops and then the expanders' loops
 * in ascending loop order, capped at the model's total loop count. RecordExpanderLoops writes, for
 * each expander loop, the expander number and its place on that expander. ExpanderLoopOrdinal
 * reads grid rows back from those records and must agree with ShownLoops. ShownLoopType hides a
 * stored loop type the model does not offer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/commands.h"
#include "model/model_counts.h"
#include "rules/loop_rows.h"
#include "rules/rule_fixture.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using testing::ModelConfig;

// Expander i gets count loops numbered from first upward.
void SetExpander(model::T_ComDevice_Config& config, int i, int count, int first) {
    config.SetExpanderLoopCount(i, count);
    config.SetExpanderFirstLoop(i, first);
}

TEST(LoopRows, ModelsWithoutExpandersShowTheirBaseLoops) {
    for (model::ModelNumber m : {1, 5, 9, 18}) {
        ModelConfig config(m);
        const std::vector<int> loops = ShownLoops(*config);
        ASSERT_EQ(static_cast<int>(loops.size()), model::BaseLoopCount()) << int(m);
        EXPECT_EQ(loops.back(), model::BaseLoopCount());
    }
}

TEST(LoopRows, ExpanderLoopsFollowTheBaseLoopsInAscendingOrder) {
    ModelConfig config(14);
    SetExpander(*config, 1, 4, 20);
    SetExpander(*config, 2, 3, 5);
    // Expander 1 covers 20..23 and expander 2 covers 5..7. Sorting by loop number puts expander
    // 2's loops first.
    EXPECT_EQ(ShownLoops(*config), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 20, 21, 22, 23}));

    RecordExpanderLoops(*config);
    // Column 1 of expanderLoop row n holds the expander number and column 2 the loop's place on
    // it. For example, loop 7 is third on expander 2 and loop 21 is second on expander 1.
    EXPECT_EQ(config->ParamNum(cmd::expanderLoop, 5, 1), 2);
    EXPECT_EQ(config->ParamNum(cmd::expanderLoop, 7, 2), 3);
    EXPECT_EQ(config->ParamNum(cmd::expanderLoop, 21, 1), 1);
    EXPECT_EQ(config->ParamNum(cmd::expanderLoop, 21, 2), 2);
    // The grid draws its rows by the recorded bindings: they agree with the rows the check walks.
    const std::vector<int> loops = ShownLoops(*config);
    for (int row = 1; row <= static_cast<int>(loops.size()); ++row) {
        EXPECT_EQ(config->ExpanderLoopOrdinal(row), loops[row - 1]) << row;
    }
}

TEST(LoopRows, RowsStopAtTheModelsLastLoop) {
    ModelConfig config(14);
    SetExpander(*config, 1, 124, 5);
    SetExpander(*config, 2, 124, 100);
    // Two expanders of 124 loops each overrun the model's total, so the list must be cut.
    EXPECT_GT(config->TotalLoopsWithExpanders(), model::TotalLoopCount());
    const std::vector<int> loops = ShownLoops(*config);
    ASSERT_EQ(static_cast<int>(loops.size()), model::TotalLoopCount());
    EXPECT_EQ(loops.back(), model::TotalLoopCount());
}

TEST(LoopRows, RecordingAfreshDropsTheBindingsOfAMovedExpander) {
    ModelConfig config(14);
    SetExpander(*config, 1, 4, 20);
    RecordExpanderLoops(*config);
    SetExpander(*config, 1, 4, 30);
    RecordExpanderLoops(*config);
    // After expander 1 moves from 20 to 30, re-recording clears the old binding at loop 20, so
    // stale rows do not stay in the grid.
    EXPECT_EQ(config->ParamNum(cmd::expanderLoop, 20, 1), 0);
    EXPECT_EQ(config->ParamNum(cmd::expanderLoop, 30, 1), 1);
    EXPECT_EQ(config->ExpanderLoopOrdinal(5), 30);
}

TEST(LoopRows, ATypeTheModelDoesNotOfferShowsAsNotUsed) {
    ModelConfig config(18);
    config->SetLoopMode(2, kEntryDelayLoop);
    EXPECT_FALSE(LoopTypeAllowed(kEntryDelayLoop));
    // The entry-delay type is not offered on model 18, so the stored value is shown as unused.
    EXPECT_EQ(ShownLoopType(*config, 2), kUnusedLoop);
    ModelConfig model5(5);
    model5->SetLoopMode(2, kEntryDelayLoop);
    // Model 5 offers the type and shows it as stored.
    EXPECT_EQ(ShownLoopType(*model5, 2), kEntryDelayLoop);
}

}  // namespace
}  // namespace zorvel::rules
