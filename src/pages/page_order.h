#pragma once

#include <cstdint>
#include <vector>

// The pages of the main window, which of them the current model shows, and the fixed orders in
// which their four steps run. Plain C++: decisions by the current model's schema alone.
namespace zorvel::pages {

// In tab order.
enum class PageId : std::uint8_t {
    Common,
    Mode,
    Indic,
    Shleifs,
    Parts,
    Rele,
    Keys,
    SMS,
    SMSK,
    GSM,
    PK4,
    GPRS,
    LAN,
    EXT,
};
inline constexpr int kPageCount = 14;

// The current model has a schema row for the command.
bool ModelHas(std::uint8_t cmd);
// ... and that row's lowest and highest index differ.
bool ModelHasIndexed(std::uint8_t cmd);

// Whether the page's tab is shown for the current model.
bool TabShown(PageId page);

// Create_All: every page, unconditionally.
std::vector<PageId> CreateOrder();
// Redraw_All, UnLoad_All, Check_All: the pages that run, in order, for the current model.
std::vector<PageId> RedrawOrder();
std::vector<PageId> UnLoadOrder();
std::vector<PageId> CheckOrder();

}  // namespace zorvel::pages
