/*
 * Draws each cell of five configuration grids through the shared DrawRowCell. Each grid chooses
 * its row's background and text colours and whether the cell's text is indented. The colours come
 * either from the widget palette or from the option tables, using values read from Config for that
 * row.
 */
#include "editors/row_coloured_grids.h"

#include "editors/qt_colour.h"
#include "model/com_device_config.h"
#include "model/commands.h"

namespace zorvel::editors {
namespace {

constexpr int kIndentedColumn = 1;

}  // namespace

void TPartsSG::DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
    DrawRowCell(painter, col, row, rect, palette().color(QPalette::Base),
                palette().color(QPalette::Text), col == kIndentedColumn);
}

void TReleSG::DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
    // Row 0 is the title row, so it looks up code 0 instead of reading a relay type.
    const model::OptionRecord record = model::OptionRecordOfCode(
        model::OptionTable::RelayType, row > 0 ? Config.RelayType(row) : 0);
    DrawRowCell(painter, col, row, rect,
                ToQColor(model::OptionBackground(model::OptionTable::RelayType, record)),
                ToQColor(model::OptionTextColour(model::OptionTable::RelayType, record)),
                col == kIndentedColumn);
}

void TSmskSG::DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
    DrawRowCell(painter, col, row, rect, palette().color(QPalette::Base),
                palette().color(QPalette::Text), col == kIndentedColumn);
}

void TGsmSG::DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
    const model::OptionColour background =
        row > 0 && PhoneTypeBackground
            ? PhoneTypeBackground(Config.ParamNum(model::cmd::dn, row, 1))
            : model::kWindowColour;
    DrawRowCell(painter, col, row, rect, ToQColor(background), palette().color(QPalette::Text),
                false);
}

void TExtenderSG::DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
    if (row == 0) {
        // The title row keeps the base grid's drawing rather than a coloured row.
        DefaultDrawCell(painter, col, row, rect);
        return;
    }
    // Row r maps to the r-th expander in use, so the colour follows that expander, not expander
    // number r.
    const int expander = Config.NthUsedExpander(row);
    DrawRowCell(painter, col, row, rect,
                ToQColor(model::ExpanderTypeColour(Config.ExpanderType(expander))),
                palette().color(QPalette::Text), col == kIndentedColumn);
}

}  // namespace zorvel::editors
