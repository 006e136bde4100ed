#pragma once

#include <functional>

#include "rules/rule.h"

class QWidget;

namespace zorvel::pages {

class PageHost;

// A page's check: runs its rules in order on the configuration and shows each fault in the error
// dialog. "Исправить" brings the page's sheet and the fault's control to the front and fails; the
// default answer stores the default, runs redraw and goes on; closing the dialog fails. True when
// every rule passed or was let through with its default.
// Makes the cell of a page grid current, as a fault names it: row and column counted with the
// grid's title row and number column. Does nothing for a control that is no grid, or without a
// row (row below 1).
void MakeFaultCellCurrent(QWidget* control, int row, int column);

bool RunPageCheck(PageHost& host, QWidget& sheet, rules::RuleTable rules,
                  const std::function<void()>& redraw);

}  // namespace zorvel::pages
