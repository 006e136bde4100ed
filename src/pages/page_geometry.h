#pragma once

class QWidget;

namespace zorvel::pages {

// Space between groups stacked on a page and the margin at the sheet's sides.
inline constexpr int kGroupGap = 5;
inline constexpr int kPageMargin = 4;
// Inner margins of a group: left, and the top below the group's title.
inline constexpr int kGroupInnerLeft = 10;
inline constexpr int kGroupInnerTop = 18;
inline constexpr int kRowGap = 4;

// The client width of a tab sheet: that of its tab control's pages, known before the sheet is
// first shown.
int SheetClientWidth(const QWidget& sheet);
// Its client height: that of its tab control's pages below the tab bar.
int SheetClientHeight(const QWidget& sheet);

}  // namespace zorvel::pages
