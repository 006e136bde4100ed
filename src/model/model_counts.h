#pragma once

// Counts of the current model, derived from its schema rows. They are computed on every read,
// so they always describe CurrentModel(), also right after a change of model.
namespace zorvel::model {

// Loops of the main board: the instance count of `lm`; 0 when it has no index or is missing.
int BaseLoopCount();

// All loops including expander loops: IndexMax of `lr` when the model has one with distinct
// bounds (128 on model 14); otherwise BaseLoopCount().
int TotalLoopCount();

// Partitions: the value range of `ez`.1; 0 when the range is a single value or `ez` is missing.
int PartitionCount();

// Relays: the instance count of `rm`; 1 for an unindexed row; 0 when the model has none.
int RelayCount();

// Expanders: as RelayCount, for `rl`.
int ExpanderCount();

// Keys: the instance count of `ua`; 0 when it has no index or is missing.
int KeyCount();

}  // namespace zorvel::model
