#include "model/model_counts.h"

#include <cstdlib>

#include "model/commands.h"
#include "model/parameter_schema.h"

namespace zorvel::model {
namespace {

// The current model's row for the command, or nullptr when it lacks the command.
const TParamImage* CurrentRow(std::uint8_t command) {
    const int r = FindParam(command, kCurrentOrNoModel);
    return r < 0 ? nullptr : &ParamRow(r);
}

// Instances of an indexed row; 0 for a missing or unindexed one.
int IndexedCount(std::uint8_t command) {
    const TParamImage* row = CurrentRow(command);
    return row && HasIndex(*row) ? std::abs(row->IndexMax) - row->IndexMin + 1 : 0;
}

// Instances of a row, 1 when unindexed; 0 when missing.
int CountOrOne(std::uint8_t command) {
    const TParamImage* row = CurrentRow(command);
    if (!row)
        return 0;
    return HasIndex(*row) ? row->IndexMax - row->IndexMin + 1 : 1;
}

}  // namespace

int BaseLoopCount() {
    return IndexedCount(cmd::lm);
}

int TotalLoopCount() {
    const TParamImage* row = CurrentRow(cmd::lr);
    return row && row->IndexMin != row->IndexMax ? row->IndexMax : BaseLoopCount();
}

int PartitionCount() {
    const TParamImage* row = CurrentRow(cmd::ez);
    return row && row->Max1 != row->Min1 ? row->Max1 - row->Min1 + 1 : 0;
}

int RelayCount() {
    return CountOrOne(cmd::rm);
}

int ExpanderCount() {
    return CountOrOne(cmd::rl);
}

int KeyCount() {
    return IndexedCount(cmd::ua);
}

}  // namespace zorvel::model
