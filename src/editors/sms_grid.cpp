/*
 * Handles the SMS recipients grid. It fills the event-set column's check list from the row's event
 * groups in the configuration, and colours rows by event set or by SMS mode. Other columns and
 * other kinds of check list fall back to TEditSG's handling.
 */
#include "editors/sms_grid.h"

#include "editors/check_list_editors.h"
#include "editors/qt_colour.h"
#include "model/com_device_config.h"
#include "model/commands.h"

namespace zorvel::editors {
namespace {

constexpr int kEventSetColumn = 2;

}  // namespace

void TSmsSG::SetChecksFromCell(int col, int row, TEditCLB* checkList) {
    auto* events = dynamic_cast<TEventCLB*>(checkList);
    if (col != kEventSetColumn || events == nullptr) {
        TEditSG::SetChecksFromCell(col, row, checkList);
        return;
    }
    events->ClearChecks();
    // A list of fewer than two items stays unchecked.
    if (events->count() >= 2) {
        const model::PartitionSet groups = Config.SmsEventGroups(row);
        for (int i = 0; i < events->count(); ++i) {
            const int code = TEventCLB::ItemCode(i);
            // Preset items are skipped here and recomputed from the checked groups afterwards.
            // Codes outside the set's size are ignored, so test() is never out of range.
            if (!TEventCLB::IsPreset(i) && code >= 0 && code < static_cast<int>(groups.size()) &&
                groups.test(code)) {
                events->SetChecked(i, true);
            }
        }
        events->RecomputePresets();
    }
    events->viewport()->update();
}

void TSmsSG::DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
    model::OptionColour background = model::kWindowColour;
    // When the configuration uses event sets, the event-set colour wins; otherwise the colour
    // comes from the mode in parameter 1 of sn. Row 0 keeps the window colour.
    if (row > 0 && Config.UsesSmsEventSets()) {
        background = model::EventSetColour(Config.SmsEventGroups(row));
    } else if (row > 0) {
        const int mode = Config.ParamNum(model::cmd::sn, row, 1);
        background =
            model::OptionBackground(model::OptionTable::SmsMode,
                                    model::OptionRecordOfCode(model::OptionTable::SmsMode, mode));
    }
    DrawRowCell(painter, col, row, rect, ToQColor(background), palette().color(QPalette::Text),
                false);
}

}  // namespace zorvel::editors
