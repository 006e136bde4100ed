#pragma once

#include <cstdint>

namespace zorvel::rules {

// The tab pages of the configurator, in tab order. The rules name the page each check belongs to;
// the desktop program builds one page per id.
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

}  // namespace zorvel::rules
