/*
 * Drives the loops grid. It maps logical columns to grid columns for the current model and colours
 * each row by its loop type. Before the loop-type or radio-sensor list opens, it marks which items
 * fit the row. PrepareEditor picks the list to prepare from the column. It leaves the lists
 * untouched when the configuration has the pe parameter or the editor is not a TEditLB.
 */
#include "editors/shleif_grid.h"

#include "editors/list_editors.h"
#include "editors/popup_editor.h"
#include "editors/qt_colour.h"
#include "model/com_device_config.h"
#include "model/commands.h"
#include "model/current_model.h"

namespace zorvel::editors {
namespace {

using model::OptionTable;

bool IsModel18To20() {
    const model::ModelNumber m = model::CurrentModel();
    return m >= 18 && m <= 20;
}

// The loop types of the type list's items: item i is the (i + 1)-th type allowed for the model.
model::OptionRecord TypeRecordOfItem(int item) {
    return model::OptionRecordAt(OptionTable::LoopType, item + 1);
}

int TypeCodeOfItem(int item) {
    return model::OptionCode(OptionTable::LoopType, TypeRecordOfItem(item));
}

constexpr int kAlarmButtonCode = 6;                // "Тревожный (КТС)"
constexpr int kNotUsedCode = 7;                    // "не используется"
constexpr model::OptionRecord kPatrolRecord = 13;  // "ПАТРУЛЬ"
constexpr int kPatrolRow = 4;

}  // namespace

int ShleifColumn(int logical) {
    if (logical == 0 || logical == 1) {
        return logical;
    }
    if (logical < 2 || logical > 5) {
        return 0;
    }
    // For example, on model 19 ShleifColumn(5) is 4 and ShleifColumn(2) is 0, while on other
    // models they are 5 and 2.
    if (IsModel18To20()) {
        return logical == 2 ? 0 : logical - 1;
    }
    return logical;
}

TShleifSG::TShleifSG(model::T_ComDevice_Config& config, QTableWidget* templateGrid)
    : TEditSG(config, templateGrid) {
    Tag = 2;
}

int TShleifSG::LoopOfRow(int row) const {
    // With the rl parameter, the loop is ExpanderLoopOrdinal(row); otherwise the row number is the
    // loop itself.
    return Config.HasParam(model::cmd::rl) ? Config.ExpanderLoopOrdinal(row) : row;
}

QString TShleifSG::PrepareEditor(int, PopupEditor* cellObject, int row, int col) {
    auto* list = dynamic_cast<TEditLB*>(cellObject->Editor());
    // The returned text is empty on every path; the method only changes the list's enabled marks.
    if (Config.HasParam(model::cmd::pe) || list == nullptr) {
        return {};
    }
    if (col == ShleifColumn(1)) {
        PrepareTypeList(*list, row);
    } else if (col == ShleifColumn(5) && Config.HasParam(model::cmd::ys)) {
        PrepareRadioList(*list, row);
    }
    return {};
}

void TShleifSG::PrepareTypeList(TEditLB& list, int row) {
    if (Config.HasParam(model::cmd::ys)) {
        // With radio sensors (ys), each type is enabled exactly when the row's sensor fits it, and
        // the model rules below are not applied.
        const int sensor = Config.ParamNum(model::cmd::ys, row, 1);
        for (int i = 0; i < list.count(); ++i) {
            list.SetItemEnabled(i, Config.RadioSensorFitsLoop(TypeCodeOfItem(i), sensor),
                                Unavailable::LoopTypeForSensor);
        }
        return;
    }
    if (!IsModel18To20()) {
        return;
    }
    for (int i = 0; i < list.count(); ++i) {
        // On rows after the patrol row, every type is disabled with LoopTypeFixed.
        if (row > kPatrolRow) {
            list.SetItemEnabled(i, false, Unavailable::LoopTypeFixed);
        } else if (TypeCodeOfItem(i) == kAlarmButtonCode || TypeCodeOfItem(i) == kNotUsedCode) {
            list.SetItemEnabled(i, true);
        } else if (TypeRecordOfItem(i) == kPatrolRecord) {
            // Patrol is enabled on row 4 only; on rows 1..3 it is disabled with PatrolLoopOnly.
            list.SetItemEnabled(i, row == kPatrolRow, Unavailable::PatrolLoopOnly);
        }
    }
}

void TShleifSG::PrepareRadioList(TEditLB& list, int row) {
    const int loopType = Config.LoopMode(row);
    // Item 0 is always enabled, and item n stands for the n-th registered radio sensor.
    list.SetItemEnabled(0, true);
    for (int n = 1; n < list.count(); ++n) {
        list.SetItemEnabled(
            n, Config.RadioSensorFitsLoop(loopType, Config.NthRegisteredRadioSensor(n)),
            Unavailable::SensorForLoopType);
    }
}

void TShleifSG::DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
    const int record = model::OptionRecordOfCode(OptionTable::LoopType,
                                                 row > 0 ? Config.LoopMode(LoopOfRow(row)) : 0);
    const bool indented =
        col == ShleifColumn(1) || (Config.HasParam(model::cmd::ys) && col == ShleifColumn(5));
    DrawRowCell(painter, col, row, rect,
                ToQColor(model::OptionBackground(OptionTable::LoopType, record)),
                palette().color(QPalette::Text), indented);
}

}  // namespace zorvel::editors
