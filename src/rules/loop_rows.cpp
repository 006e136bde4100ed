/*
 * Works out which loops the loops grid shows and how expander loops are bound to expanders. The
 * bindings are rebuilt each time from every expander's first loop and loop count under `ra`.
 * ShownLoops lays out the grid rows from them, and RecordExpanderLoops writes them back into the
 * configuration. The loop-type helpers read the current model's option table and model number.
 */
#include "rules/loop_rows.h"

#include <algorithm>

#include "model/commands.h"
#include "model/model_counts.h"
#include "model/options/option_tables.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using model::T_ComDevice_Config;

// The expander and the loop number inside it of an expander loop; expander 0 when unbound.
struct ExpanderBinding {
    int expander = 0;
    int loopInExpander = 0;
};

// The bindings of loops 0..TotalLoopCount() as the expanders' `ra` values give them; a loop that
// two expanders claim belongs to the later one.
std::vector<ExpanderBinding> ExpanderBindings(const T_ComDevice_Config& config) {
    const int base = model::BaseLoopCount();
    const int total = model::TotalLoopCount();
    // Indexed by loop number, so element 0 is never written and stays unbound.
    std::vector<ExpanderBinding> bindings(total + 1);
    for (int i = 1; i <= model::ExpanderCount(); ++i) {
        const int count = config.ExpanderLoopCount(i);
        const int first = config.ExpanderFirstLoop(i);
        // An expander with no loops, or whose first loop lies on the main board, binds nothing.
        if (count <= 0 || first <= base) {
            continue;
        }
        // The bound stops writes past the model's total. For example, base 4 with first 5 and
        // count 4 binds loops 5..8 as loops 1..4 of that expander. A later expander overwrites an
        // earlier one's claim.
        for (int k = 0; k < count && first + k <= total; ++k) {
            bindings[first + k] = {i, k + 1};
        }
    }
    return bindings;
}

bool IsExpanderModel(const T_ComDevice_Config& config) {
    return config.HasParam(cmd::ra);
}

}  // namespace

bool HasEntryDelay(int loopType) {
    return loopType == kEntryDelayLoop || loopType == kFixedDelayLoop;
}

bool LoopTypeAllowed(int loopType) {
    return model::OptionRecordOfCode(model::OptionTable::LoopType, loopType) != 0;
}

bool LoopsHaveDelays() {
    const model::ModelNumber m = model::CurrentModel();
    return m < 18 || m > 20;
}

int ShownLoopType(const T_ComDevice_Config& config, int loop) {
    const int type = config.LoopMode(loop);
    return LoopTypeAllowed(type) ? type : kUnusedLoop;
}

bool LoopTypeWithoutPartition(int loopType) {
    return loopType == kPatrolLoop || (loopType == kUnusedLoop && model::CurrentModel() != 20);
}

bool HasLoopPartitions(const T_ComDevice_Config& config) {
    return config.HasParam(cmd::zn) || config.HasParam(cmd::yz);
}

std::vector<int> ShownLoops(const T_ComDevice_Config& config) {
    const int base = model::BaseLoopCount();
    std::vector<int> loops;
    for (int loop = 1; loop <= base; ++loop) {
        loops.push_back(loop);
    }
    // Without `ra` the grid shows the main-board loops only.
    if (!IsExpanderModel(config)) {
        return loops;
    }
    const std::vector<ExpanderBinding> bindings = ExpanderBindings(config);
    for (int loop = base + 1; loop < static_cast<int>(bindings.size()); ++loop) {
        if (bindings[loop].expander != 0) {
            loops.push_back(loop);
        }
    }
    // Rows are capped by the model's total. For example, base 4, bound loops 9 and 10 and 8 rows
    // give 1..4, 9, 10, and then rows 7 and 8 show loops 7 and 8.
    const int rows = std::min(config.TotalLoopsWithExpanders(), model::TotalLoopCount());
    for (int row = static_cast<int>(loops.size()) + 1; row <= rows; ++row) {
        loops.push_back(row);
    }
    // Trims bound loops beyond the row count: bound 5..10 with 8 rows keeps 1..8. The earlier
    // steps already leave at least this many entries.
    loops.resize(std::max(rows, base));
    return loops;
}

void RecordExpanderLoops(T_ComDevice_Config& config) {
    if (!IsExpanderModel(config)) {
        return;
    }
    const std::vector<ExpanderBinding> bindings = ExpanderBindings(config);
    // Both values are written for every loop above the main board, so an unbound loop gets
    // expander 0 and loop 0, which wipes any earlier binding.
    for (int loop = model::BaseLoopCount() + 1; loop < static_cast<int>(bindings.size()); ++loop) {
        config.SetParamNum(cmd::expanderLoop, loop, 1, bindings[loop].expander);
        config.SetParamNum(cmd::expanderLoop, loop, 2, bindings[loop].loopInExpander);
    }
}

}  // namespace zorvel::rules
