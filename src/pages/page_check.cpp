/*
 * Runs a page's validation rules against the configuration and asks the user about each fault
 * through the host's dialogs. For each fault, AskPageFault either moves to the faulty control and
 * stops the check, stores the rule's default and goes on, or stops the check.
 */
#include "pages/page_check.h"

#include <QWidget>
#include <algorithm>

#include "editors/edit_grid.h"
#include "pages/page_host.h"
#include "shell/dialog_service.h"
#include "shell/qt_text.h"

namespace zorvel::pages {
namespace {

constexpr int kAnswerDefault = 1;
constexpr int kAnswerFix = 4;

// The rules break lines with CR; the dialog's labels break them with LF.
QString DialogText(const std::string& cp1251) {
    return shell::ToQString(cp1251).replace('\r', '\n');
}

}  // namespace

void MakeFaultCellCurrent(QWidget* control, int row, int column) {
    // Only TEditSG grids with a row of 0 or more take a cell; a column below 1 becomes 1.
    if (auto* grid = qobject_cast<editors::TEditSG*>(control); grid && row >= 0) {
        grid->SetCurrentCell(std::max(column, 1), row);
    }
}

bool AskPageFault(PageHost& host, QWidget& sheet, const rules::Fault& fault,
                  const std::function<void()>& redraw) {
    const bool offersDefault = fault.answers == rules::Answers::FixOrDefault;
    const int answer = host.Dialogs().AskErrorContinue(
        DialogText(fault.error), DialogText(fault.recommendation), offersDefault);
    // With "fix", the check stops and the control named by fault.focus is found on the sheet,
    // brought into view, and has its grid cell made current.
    if (answer == kAnswerFix) {
        auto* control = sheet.findChild<QWidget*>(QString::fromStdString(fault.focus));
        // The window gets the focus back from the dialog along with the control.
        sheet.window()->activateWindow();
        host.GotoItem(sheet, control);
        MakeFaultCellCurrent(control, fault.focusRow, fault.focusColumn);
        return false;
    }
    // Every answer other than "default" stops the check, and so does "default" when the fault
    // offered no default.
    if (answer != kAnswerDefault || !offersDefault) {
        return false;
    }
    // The default goes into the configuration before the redraw, so the controls show the stored
    // value.
    rules::StoreDefault(fault, host.Config());
    redraw();
    return true;
}

bool RunPageCheck(PageHost& host, QWidget& sheet, rules::RuleTable rules,
                  const std::function<void()>& redraw) {
    for (const rules::Rule rule : rules) {
        // Each rule computes its faults from the configuration when it runs, so a default stored
        // for one rule is visible to the rules after it.
        for (const rules::Fault& fault : rule(host.Config())) {
            if (!AskPageFault(host, sheet, fault, redraw)) {
                return false;
            }
        }
    }
    return true;
}

void ShowNotices(PageHost& host, const rules::Notices& notices) {
    for (const rules::Notice& notice : notices) {
        // Notices are shown one after another; the answers are not read.
        host.Dialogs().AskError(shell::ToQString(notice.error),
                                shell::ToQString(notice.recommendation), true, false);
    }
}

}  // namespace zorvel::pages
