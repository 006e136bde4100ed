#pragma once

#include <cstdint>
#include <vector>

#include "rules/page_id.h"

// The pages of the main window, which of them the current model shows, and the fixed orders in
// which their four steps run. Plain C++: decisions by the current model's schema alone.
namespace zorvel::rules {

// The current model has a schema row for the command.
bool ModelHas(std::uint8_t cmd);
// ... and that row's lowest and highest index differ.
bool ModelHasIndexed(std::uint8_t cmd);

// Whether the page's tab is shown for the current model.
bool TabShown(PageId page);

// Create_All: every page, unconditionally.
std::vector<PageId> CreateOrder();
// Redraw_All, UnLoad_All: the pages that run, in order, for the current model.
std::vector<PageId> RedrawOrder();
std::vector<PageId> UnLoadOrder();
// Check_All: the pages of the rules' overall check order that run for the current model.
std::vector<PageId> CheckOrder();

}  // namespace zorvel::rules
