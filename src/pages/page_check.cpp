#include "pages/page_check.h"

#include <QWidget>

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

bool RunPageCheck(PageHost& host, QWidget& sheet, rules::RuleTable rules,
                  const std::function<void()>& redraw) {
    for (const rules::Rule rule : rules) {
        const auto fault = rule(host.Config());
        if (!fault) {
            continue;
        }
        const bool offersDefault = fault->answers == rules::Answers::FixOrDefault;
        const int answer = host.Dialogs().AskErrorContinue(
            DialogText(fault->error), DialogText(fault->recommendation), offersDefault);
        if (answer == kAnswerFix) {
            // The window gets the focus back from the dialog along with the control.
            sheet.window()->activateWindow();
            host.GotoItem(sheet, sheet.findChild<QWidget*>(QString::fromStdString(fault->focus)));
            return false;
        }
        if (answer != kAnswerDefault || !offersDefault) {
            return false;
        }
        rules::StoreDefault(*fault, host.Config());
        redraw();
    }
    return true;
}

}  // namespace zorvel::pages
