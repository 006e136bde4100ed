// The grid's cells: filling them from the configuration and storing what their popups return.
#include <QHeaderView>
#include <QLineEdit>

#include "editors/check_box_editor.h"
#include "editors/check_list_editors.h"
#include "editors/check_mark.h"
#include "editors/editor_factories.h"
#include "editors/item_hint.h"
#include "editors/key_grid.h"
#include "editors/list_editors.h"
#include "editors/mask_editors.h"
#include "model/commands.h"
#include "model/model_counts.h"
#include "model/options/option_tables.h"
#include "pages/keys/keys_controls.h"
#include "pages/keys/keys_layout.h"
#include "pages/keys/page_keys.h"
#include "pages/page_host.h"
#include "pages/page_order.h"
#include "shell/qt_text.h"

namespace zorvel::pages {

namespace cmd = model::cmd;
using editors::PopupEditor;
using model::OptionTable;
using shell::ToCp1251;
using shell::ToQString;

namespace {

// A nonempty code shorter than this is padded to this length with trailing zeros when saved.
constexpr int kCodeLength = 12;

// The page contract of a close handler: the value is stored only when the grid accepted the edit.
template <class Editor, class Save>
void ClosePopup(PopupEditor* popup, Save save) {
    // If the editor is of another type or has no grid, nothing is stored, but the popup is still
    // finished.
    auto* editor = dynamic_cast<Editor*>(popup->Editor());
    if (editor != nullptr && editor->Grid() != nullptr && editor->Grid()->EditAccepted) {
        // The grid row of the edit is the key number that the saver receives.
        save(*editor, editor->Grid()->Row());
    }
    // FinishPopupClose runs on both paths, whether the edit was accepted or not.
    editors::FinishPopupClose();
}

// Maps a stored key marker code to its option record, then to that record's display text.
QString KeyTypeText(int code) {
    return ToQString(model::OptionText(OptionTable::KeyType,
                                       model::OptionRecordOfCode(OptionTable::KeyType, code)));
}

}  // namespace

void PageKeys::RedrawFobList() {
    if (!HasFobList()) {
        return;
    }
    // The code column's list editor is refilled in place. Its row indexes are what CloseRadio
    // passes on to Keys_SaveRadio.
    PopupEditor* popup = editors::FindColumnEditor<editors::TEditLB>(Grid(), kCodeColumn);
    auto& list = static_cast<editors::TEditLB&>(*popup->Editor());
    list.clear();
    if (!IsFobMarkModel()) {
        list.addItems({"Нет брелка", "Радиобрелок"});
        return;
    }
    const model::T_ComDevice_Config& config = Host().Config();
    // On fob-mark models, row 0 means no sensor and row n is the nth registered sensor.
    list.addItem(ToQString(model::RadioTypeText(0)));
    // The loop runs until NthRegisteredRadioSensor returns 0.
    for (int n = 1; const int sensor = config.NthRegisteredRadioSensor(n); ++n) {
        list.addItem(ToQString(config.RadioSensorCaption(sensor)));
    }
}

// Writes each column of key k from the configuration and assigns its cell editor. The fob and
// partitions columns are touched only when the model has them.
void PageKeys::RedrawRow(int k) {
    const model::T_ComDevice_Config& config = Host().Config();
    editors::TKeySG* grid = Grid();
    const KeyColumns columns = KeyColumnsOfModel();
    grid->SetCell(kNameColumn, k, ToQString(config.KeyName(k)));
    editors::AssignCellEditor<editors::TEditText>(grid, k, kNameColumn);
    grid->SetCell(kModeColumn, k, KeyTypeText(config.KeyMarker(k)));
    editors::AssignCellEditor<editors::TKeyLB>(grid, k, kModeColumn);
    if (columns.fob > 0) {
        // A nonzero yp value, which holds the key's bound sensor, marks the key as a fob.
        const bool fob = config.ParamNum(cmd::yp, k, 1) != 0;
        grid->SetCell(columns.fob, k, fob ? editors::TickedBoxText() : editors::EmptyBoxText());
        editors::AssignCellEditor<editors::TEditCheckBox>(grid, k, columns.fob);
    }
    // RedrawCode reads the fob cell written just above, so it must run after it.
    RedrawCode(k);
    if (columns.parts > 0) {
        grid->SetCell(columns.parts, k,
                      ToQString(model::PartitionRangesText(config.KeyPartitions(k))));
        editors::AssignCellEditor<editors::TEditCLB>(grid, k, columns.parts);
    }
}

// The code column shows the code, or the radio fob where the key is one.
void PageKeys::RedrawCode(int k) {
    const model::T_ComDevice_Config& config = Host().Config();
    editors::TKeySG* grid = Grid();
    const KeyColumns columns = KeyColumnsOfModel();
    // The fob mark is read from the grid cell, not from the configuration, so that cell must
    // already be current.
    const bool fobMarked =
        columns.fob > 0 && grid->Cell(columns.fob, k) == editors::TickedBoxText();
    // A radio key shows a caption instead of a code. It gets the list editor only when it is
    // marked and the configuration has yr; otherwise its cell is given a nullptr editor.
    if (fobMarked || IsRadioKey(k)) {
        grid->SetCell(kCodeColumn, k, ToQString(config.RadioKeyCaption(k)));
        if (fobMarked && config.HasParam(cmd::yr)) {
            editors::AssignCellEditor<editors::TEditLB>(grid, k, kCodeColumn);
        } else {
            editors::AssignCellEditor(grid, nullptr, k, kCodeColumn);
        }
        return;
    }
    // An ordinary key shows its stored code and is edited as hex.
    grid->SetCell(kCodeColumn, k, ToQString(config.KeyCode(k)));
    editors::AssignCellEditor<editors::TEditHEX>(grid, k, kCodeColumn);
}

void PageKeys::CloseName(PopupEditor* popup) {
    ClosePopup<editors::TMaskEdit>(
        popup, [this](QLineEdit& edit, int k) { Keys_SaveName(k, edit.text()); });
}

void PageKeys::CloseType(PopupEditor* popup) {
    ClosePopup<editors::TEditLB>(popup, [this](editors::TEditLB& list, int k) {
        // currentRow is 0-based while the option record position is 1-based, hence the +1; the
        // record is then turned back into its stored code.
        const int record = model::OptionRecordAt(OptionTable::KeyType, list.currentRow() + 1);
        Keys_SaveType(k, model::OptionCode(OptionTable::KeyType, record));
    });
}

void PageKeys::CloseCode(PopupEditor* popup) {
    ClosePopup<editors::TMaskEdit>(popup, [this](QLineEdit& edit, int k) {
        // A code shown hidden loads as an empty text: leaving it untouched keeps the code.
        if (edit.text() != codeAtEnter_) {
            Keys_SaveCode(k, edit.text());
        }
    });
}

void PageKeys::CloseRadio(PopupEditor* popup) {
    // The row is passed on as is: 0 means no sensor, and n means the nth registered sensor, as
    // RedrawFobList filled the list.
    ClosePopup<editors::TEditLB>(
        popup, [this](editors::TEditLB& list, int k) { Keys_SaveRadio(k, list.currentRow()); });
}

// A check mark acts on every toggle.
void PageKeys::CloseRadioMode(PopupEditor* popup) {
    const KeyColumns columns = KeyColumnsOfModel();
    // Unlike the other close handlers, this one stores without checking EditAccepted, and it reads
    // the ticked state from the fob cell as the popup closes.
    const int k = popup->Grid()->Row();
    Keys_SaveRadioMode(k, Grid()->Cell(columns.fob, k) == editors::TickedBoxText());
    editors::FinishPopupClose();
}

void PageKeys::CloseParts(PopupEditor* popup) {
    ClosePopup<editors::TEditCLB>(popup, [this](editors::TEditCLB& list, int k) {
        // Item i stands for partition i+1, as in the clear tool.
        model::PartitionSet set;
        for (int i = 0; i < list.count(); ++i) {
            set.set(i + 1, list.Checked(i));
        }
        Keys_SaveParts(k, set);
    });
}

void PageKeys::Keys_SaveName(int k, const QString& text) {
    model::T_ComDevice_Config& config = Host().Config();
    config.SetKeyName(k, ToCp1251(text));
    // The cell is refreshed from what the configuration now returns, not from the typed text.
    Grid()->SetCell(kNameColumn, k, ToQString(config.KeyName(k)));
    // The key list of "SMS-К" names the keys too.
    if (ModelHas(cmd::su)) {
        Host().SMSK_Redraw_KeyName(k);
    }
}

void PageKeys::Keys_SaveType(int k, int mode) {
    model::T_ComDevice_Config& config = Host().Config();
    config.SetKeyMarker(k, mode);
    Grid()->SetCell(kModeColumn, k, KeyTypeText(config.KeyMarker(k)));
    // The name cell is rewritten too, read back after the marker has changed.
    Grid()->SetCell(kNameColumn, k, ToQString(config.KeyName(k)));
    // The row takes the colour of its new type.
    Grid()->viewport()->update();
    Grid()->verticalHeader()->viewport()->update();
}

void PageKeys::Keys_SaveCode(int k, const QString& text) {
    // The file keeps codes upper-case and 12 digits long; the cell shows what it will hold.
    QString code = text.toUpper();
    // Example: "a1b2" becomes "A1B2" and then "A1B200000000". An empty text stays empty, and a
    // longer text is not shortened.
    if (!code.isEmpty() && code.size() < kCodeLength) {
        code = code.leftJustified(kCodeLength, '0');
    }
    model::T_ComDevice_Config& config = Host().Config();
    // A result of 0 or k counts as no duplicate, so saving a key's own code again passes.
    const int other = rules::Check_Code_Double(config, 0, ToCp1251(code));
    if (other != 0 && other != k) {
        // On a duplicate, nothing is stored, the cell keeps its old text, and the message appears
        // at that cell.
        Host().ShowMessText(*Grid(), Grid()->CellRect(kCodeColumn, k),
                            QString("Повтор (ключ №%1)").arg(other));
        return;
    }
    config.SetKeyCode(k, ToCp1251(code));
    Grid()->SetCell(kCodeColumn, k, ToQString(config.KeyCode(k)));
}

void PageKeys::Keys_SaveRadio(int k, int item) {
    model::T_ComDevice_Config& config = Host().Config();
    editors::TKeySG* grid = Grid();
    const KeyColumns columns = KeyColumnsOfModel();
    // Choosing from the list always ticks the fob mark, even for item 0.
    grid->SetCell(columns.fob, k, editors::TickedBoxText());
    // Item 0 unbinds the key by storing sensor 0.
    const int sensor = item == 0 ? 0 : config.NthRegisteredRadioSensor(item);
    if (sensor != 0) {
        // One fob serves one key.
        for (int other = 1; other <= model::KeyCount(); ++other) {
            // Any other key bound to this sensor is unbound and its code redrawn, while its fob
            // mark cell stays ticked.
            if (other != k && config.ParamNum(cmd::yp, other, 1) == sensor) {
                config.SetParamNum(cmd::yp, other, 1, 0);
                RedrawCode(other);
            }
        }
    }
    config.SetParamNum(cmd::yp, k, 1, sensor);
    RedrawCode(k);
}

void PageKeys::Keys_SaveRadioMode(int k, bool ticked) {
    model::T_ComDevice_Config& config = Host().Config();
    const KeyColumns columns = KeyColumnsOfModel();
    Grid()->SetCell(columns.fob, k, ticked ? editors::TickedBoxText() : editors::EmptyBoxText());
    if (!ticked) {
        // The file must not bind a fob to a key whose mark is cleared.
        config.SetParamNum(cmd::yp, k, 1, 0);
    } else if (!config.HasParam(cmd::yr)) {
        // Without yr there is no sensor list, so ticking stores 1 as a plain mark. With yr, the
        // existing binding is left for the list to set.
        config.SetParamNum(cmd::yp, k, 1, 1);
    }
    // The code cell switches between the code and the fob caption to follow the new mark.
    RedrawCode(k);
}

void PageKeys::Keys_SaveParts(int k, const model::PartitionSet& set) {
    model::T_ComDevice_Config& config = Host().Config();
    config.SetKeyPartitions(k, set);
    // The cell shows the configuration's text for the stored set, not the set as it was passed in.
    Grid()->SetCell(KeyColumnsOfModel().parts, k,
                    ToQString(model::PartitionRangesText(config.KeyPartitions(k))));
}

}  // namespace zorvel::pages
