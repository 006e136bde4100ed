/*
 * Prepares the editors and paints the cells of the keys grid, a TEditSG bound to the device
 * configuration. PrepareEditor acts only on tag 1 cells, and only when the configuration lacks the
 * pe parameter. It limits the name length by the row's key marker and hands the code editor the
 * stored code without its trailing zeros. On kRadioModel it enables only those code list items
 * whose registered radio sensor has the fob type. DrawCell colours each row by its key type, draws
 * the code column itself, and draws the fob column itself on kRadioModel; all other cells go to
 * DrawRowCell.
 */
#include "editors/key_grid.h"

#include <QPainter>

#include "editors/check_mark.h"
#include "editors/font_size.h"
#include "editors/list_editors.h"
#include "editors/mask_editors.h"
#include "editors/qt_colour.h"
#include "model/com_device_config.h"
#include "model/commands.h"
#include "model/current_model.h"
#include "text/cp1251.h"

namespace zorvel::editors {
namespace {

constexpr int kKeysTag = 1;
constexpr int kNameColumn = 1;
constexpr int kCodeColumn = 3;
constexpr int kFobColumn = 4;
constexpr model::ModelNumber kRadioModel = 9;
constexpr int kRadioFobSensorType = 20;
constexpr int kRadioKeyRows = 10;  // keys 1..10 of models 17 and 20 are radio fobs
constexpr int kNameLengthWithMarker = 9;
constexpr int kNameLength = 10;

const QString kHiddenCode = QStringLiteral("************");
const QString kEmptyCode = QStringLiteral("000000000000");
const QString kCodeFont = QStringLiteral("Courier New");

bool IsRadioModel() {
    return model::CurrentModel() == kRadioModel;
}

QString WithoutTrailingZeros(QString code) {
    while (code.endsWith(QLatin1Char('0'))) {
        code.chop(1);
    }
    return code;
}

QFont CodeFont(const QFont& gridFont, int change) {
    QFont font = WithSizeOf(gridFont, gridFont, change);
    font.setFamily(kCodeFont);
    return font;
}

}  // namespace

TKeySG::TKeySG(model::T_ComDevice_Config& config, QTableWidget* templateGrid)
    : TEditSG(config, templateGrid) {}

QString TKeySG::PrepareEditor(int tag, PopupEditor* cellObject, int row, int col) {
    // Returns the empty string here, as on every path except the code column's mask edit.
    if (Config.HasParam(model::cmd::pe) || tag != kKeysTag) {
        return {};
    }
    QWidget* editor = cellObject->Editor();
    if (auto* edit = dynamic_cast<TMaskEdit*>(editor)) {
        if (col == kNameColumn) {
            // A row with a nonzero key marker gets one character less, 9 instead of 10.
            edit->setMaxLength(Config.KeyMarker(row) != 0 ? kNameLengthWithMarker : kNameLength);
        } else if (col == kCodeColumn) {
            // The stored code is converted from CP1251 and stripped of trailing zeros, so 1230000
            // is returned as 123, and a code of only zeros becomes empty.
            return WithoutTrailingZeros(
                QString::fromStdString(text::Cp1251ToUtf8(Config.KeyCode(row))));
        }
    } else if (auto* list = dynamic_cast<TEditLB*>(editor);
               list != nullptr && col == kCodeColumn && IsRadioModel()) {
        // Item 0 is always enabled. Item n is enabled only when the low byte of ParamNum(yr,
        // sensor, 2) for the n-th registered radio sensor equals kRadioFobSensorType.
        list->SetItemEnabled(0, true);
        for (int n = 1; n < list->count(); ++n) {
            const int sensor = Config.NthRegisteredRadioSensor(n);
            const int type = Config.ParamNum(model::cmd::yr, sensor, 2) & 0xFF;
            list->SetItemEnabled(n, type == kRadioFobSensorType, Unavailable::NotARadioFob);
        }
    }
    return {};
}

void TKeySG::DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
    // Row 0 takes the key type of code 0, so the fixed row is coloured like a key with marker 0.
    const model::OptionRecord record =
        model::OptionRecordOfCode(model::OptionTable::KeyType, row > 0 ? Config.KeyMarker(row) : 0);
    const QColor background =
        ToQColor(model::OptionBackground(model::OptionTable::KeyType, record));
    // Special cells are the code column of each key row and, only on kRadioModel, the fob column;
    // the fixed row is never special.
    const bool special = row > 0 && (col == kCodeColumn || (IsRadioModel() && col == kFobColumn));
    if (!special) {
        DrawRowCell(painter, col, row, rect, background, palette().color(QPalette::Text), false);
        return;
    }
    // The focused cell is filled pale yellow instead of its key-type colour.
    painter.fillRect(rect, IsFocusedCell(col, row) ? PaleYellow() : background);
    painter.setPen(palette().color(QPalette::Text));
    if (col == kFobColumn) {
        DrawCheckMarkText(painter, rect, Cell(col, row), font());
    } else {
        DrawCode(painter, row, rect);
    }
    // DrawCode leaves a code font set on the painter, so the grid font is set back here.
    painter.setFont(font());
}

void TKeySG::DrawCode(QPainter& painter, int row, const QRect& rect) {
    const QString code = ShortText(Cell(kCodeColumn, row));
    // This branch is taken only on kRadioModel when the fob cell is ticked. The code text is then
    // drawn one size smaller, indented by half a digit width on each side, and elided at the
    // right.
    if (IsRadioModel() && Cell(kFobColumn, row) == TickedBoxText()) {
        // The sensor number leads the caption: it is never cut, the type name is cut at its end.
        painter.setFont(CodeFont(font(), -1));
        const QFontMetrics metrics(painter.font());
        const int indent = metrics.horizontalAdvance(QLatin1Char('8')) / 2;
        // Example: a digit 8 pixels wide gives an indent of 4, leaving rect.width() - 8 pixels for
        // the text.
        const QString shown = metrics.elidedText(code, Qt::ElideRight, rect.width() - 2 * indent);
        painter.drawText(QPoint(rect.left() + indent, rect.top() + 2 + metrics.ascent()), shown);
        return;
    }
    // All other codes are drawn two sizes larger than the grid font.
    painter.setFont(CodeFont(font(), 2));
    const model::ModelNumber model = model::CurrentModel();
    // On models 17 and 20, keys in rows up to 10 are never hidden.
    const bool radioKey = (model == 17 || model == 20) && row <= kRadioKeyRows;
    // Stars replace the code unless HideCodes is off, the code cell has focus, or the row is such
    // a key. An empty code, or one equal to kEmptyCode, draws nothing at all.
    if (HideCodes && !IsFocusedCell(kCodeColumn, row) && !radioKey) {
        if (!code.isEmpty() && code != kEmptyCode) {
            DrawCellText(painter, rect, kHiddenCode, false);
        }
        return;
    }
    const QFontMetrics metrics(painter.font());
    const QString shown = WithoutTrailingZeros(code);
    // The full code, zeros included, is centred. The part before the trailing zeros is drawn in
    // the pen colour and the zeros in red right after it, so 1200 shows 12 followed by a red 00
    // where the whole string would sit.
    const int left = rect.left() + (rect.width() - metrics.horizontalAdvance(code)) / 2;
    const int baseline = rect.top() + 2 + metrics.ascent();
    painter.drawText(QPoint(left, baseline), shown);
    painter.setPen(Qt::red);
    painter.drawText(QPoint(left + metrics.horizontalAdvance(shown), baseline),
                     code.mid(shown.size()));
}

}  // namespace zorvel::editors
