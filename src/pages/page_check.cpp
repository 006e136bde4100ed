#include "pages/page_check.h"

#include <QTableWidget>
#include <QWidget>
#include <algorithm>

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

// Shows one fault; true when the check may go on (its default was stored).
bool AskFault(PageHost& host, QWidget& sheet, const rules::Fault& fault,
              const std::function<void()>& redraw) {
    const bool offersDefault = fault.answers == rules::Answers::FixOrDefault;
    const int answer = host.Dialogs().AskErrorContinue(
        DialogText(fault.error), DialogText(fault.recommendation), offersDefault);
    if (answer == kAnswerFix) {
        auto* control = sheet.findChild<QWidget*>(QString::fromStdString(fault.focus));
        // The window gets the focus back from the dialog along with the control.
        sheet.window()->activateWindow();
        host.GotoItem(sheet, control);
        MakeFaultCellCurrent(control, fault.focusRow, fault.focusColumn);
        return false;
    }
    if (answer != kAnswerDefault || !offersDefault) {
        return false;
    }
    rules::StoreDefault(fault, host.Config());
    redraw();
    return true;
}

}  // namespace

void MakeFaultCellCurrent(QWidget* control, int row, int column) {
    // The page grids' title row and number column are headers, not cells.
    if (auto* grid = qobject_cast<QTableWidget*>(control); grid && row >= 1) {
        grid->setCurrentCell(row - 1, std::max(column - 1, 0));
    }
}

bool RunPageCheck(PageHost& host, QWidget& sheet, rules::RuleTable rules,
                  const std::function<void()>& redraw) {
    for (const rules::Rule rule : rules) {
        for (const rules::Fault& fault : rule(host.Config())) {
            if (!AskFault(host, sheet, fault, redraw)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace zorvel::pages
