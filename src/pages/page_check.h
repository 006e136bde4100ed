#pragma once

#include <functional>

#include "rules/page_stores.h"
#include "rules/rule.h"

class QWidget;

namespace zorvel::pages {

class PageHost;

// A page's check: runs its rules in order on the configuration and shows each fault in the error
// dialog. "Исправить" brings the page's sheet and the fault's control to the front and fails; the
// default answer stores the default, runs redraw and goes on; closing the dialog fails. True when
// every rule passed or was let through with its default.
bool RunPageCheck(PageHost& host, QWidget& sheet, rules::RuleTable rules,
                  const std::function<void()>& redraw);

// Makes the fault's cell current when control is a grid: row and column count its title row and
// number column, as the rules give them; a negative row leaves the grid as it is.
void MakeFaultCellCurrent(QWidget* control, int row, int column);

// Shows one fault the page finds in its controls, with the answers of RunPageCheck; true when the
// check may go on (its default was stored).
bool AskPageFault(PageHost& host, QWidget& sheet, const rules::Fault& fault,
                  const std::function<void()>& redraw);

// Shows what a page's Redraw step stored without the user, one error dialog each.
void ShowNotices(PageHost& host, const rules::Notices& notices);

}  // namespace zorvel::pages
