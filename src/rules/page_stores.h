#pragma once

#include <string>
#include <vector>

#include "model/com_device_config.h"
#include "rules/page_id.h"

// What the pages do to a configuration without the user touching a control: the values a page's
// Redraw step stores (a loop type the model lacks becomes "не используется") and the
// normalisations of its UnLoad step (every loop row passes through the type's rules). The pages
// run their own part; the command-line tool runs all of them, in the pages' orders, so that both
// save the same text for the same file.
namespace zorvel::rules {

// A message the desktop program shows when a Redraw step stores a value (CP1251 texts of the error
// dialog).
struct Notice {
    PageId page;
    std::string error;
    std::string recommendation;
};
using Notices = std::vector<Notice>;

// The stores of one page's Redraw step.
Notices RedrawStores(PageId page, model::T_ComDevice_Config& config);
// The normalisations of one page's UnLoad step, after its controls are taken back.
void UnLoadNormalization(PageId page, model::T_ComDevice_Config& config);

// Every page's stores in the order of Redraw_All: what opening a file does to it; the notices in
// the order the desktop program shows them.
Notices RedrawStores_All(model::T_ComDevice_Config& config);
// Every page's normalisations in the order of UnLoad_All: what saving does before the check.
void UnLoadNormalization_All(model::T_ComDevice_Config& config);

// What the desktop program does to a configuration from opening it to saving it unedited:
// Redraw_All's stores, then UnLoad_All's normalisations. The notices opening shows.
Notices OpenedAndUnloaded(model::T_ComDevice_Config& config);

// The loops page's normalisation of one loop for its type: no delay for a type without one, the
// model's default delay for a delay type without one, no partition for a type that has none and
// partition 1 for a type that needs one.
void NormalizeLoopForType(model::T_ComDevice_Config& config, int loop);

}  // namespace zorvel::rules
