#pragma once

#include <vector>

#include "model/com_device_config.h"

// The rows of the loops grid and the loops they show: one row per main-board loop, then, on the
// expander model, one row per loop an expander supplies. The loops page draws these rows and the
// loops check walks them, so both meet the loops in the same order.
namespace zorvel::rules {

// Loop type codes the loops page and its rules act on.
inline constexpr int kEntryDelayLoop = 1;  // "охранный с задержкой (вход/выход)"
inline constexpr int kFixedDelayLoop = 16;  // "охранный с фикс.задержкой (вход/выход)"
inline constexpr int kUnusedLoop = 7;             // "не используется"
inline constexpr int kPatrolLoop = 14;            // "ПАТРУЛЬ"
inline constexpr int kPartitionControlLoop = 15;  // "УПРАВЛЕНИЕ"

// Loops of these types have an entry delay.
bool HasEntryDelay(int loopType);

// The model keeps an entry delay per loop (all but models 18 to 20).
bool LoopsHaveDelays();

// The model offers the loop type.
bool LoopTypeAllowed(int loopType);

// The type the page shows for the loop: a type the model does not offer is shown, and on the
// first redraw stored, as "не используется".
int ShownLoopType(const model::T_ComDevice_Config& config, int loop);

// A loop of this type belongs to no partition ("не используется" keeps its partition on model 20).
bool LoopTypeWithoutPartition(int loopType);

// The model keeps loops in partitions (`zn` lists or `yz` values).
bool HasLoopPartitions(const model::T_ComDevice_Config& config);

// The loop shown by each grid row: element r - 1 for row r. Main-board loops first; on the
// expander model then the loops bound to an expander in ascending order, at most up to the
// model's total loop count (a row beyond the bound loops shows its own number).
std::vector<int> ShownLoops(const model::T_ComDevice_Config& config);

// On the expander model: clears the expander bindings of every expander loop (command 48, never
// saved) and records them afresh from the expanders' first loops and loop counts (`ra`).
void RecordExpanderLoops(model::T_ComDevice_Config& config);

}  // namespace zorvel::rules
