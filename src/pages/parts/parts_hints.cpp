/*
 * The hint texts of the partitions page, 400 for the sheet and 410 for the delay editor, returned
 * as a span over a static array.
 */
#include <array>

#include "pages/parts/page_parts.h"

namespace zorvel::pages {
namespace {

using shell::R_HELP_Type;

constexpr std::array kHints{
    R_HELP_Type{400, "Список с указанием задержки на выход для каждого раздела"},
    R_HELP_Type{410, "Задержка выхода для раздела, задается в секундах"},
};

}  // namespace

std::span<const shell::R_HELP_Type> PartsHints() {
    return kHints;
}

}  // namespace zorvel::pages
