/*
 * Moves the relay page's values between its controls and the device configuration. Redraw_Rele
 * fills the grid and the switches from the configuration, and ShowDelayCell and ShowPartsCell give
 * each cell the editor its relay type allows. Each popup's close handler stores only an accepted
 * value, at once, through a Reles_Save* method that writes the configuration and the cell
 * together. UnLoad_Rele then stores only the switches and the siren choice, and Check_Rele runs
 * the relay rules.
 */
#include <QComboBox>
#include <QHeaderView>

#include "editors/check_list_editors.h"
#include "editors/editor_factories.h"
#include "editors/item_hint.h"
#include "editors/list_editors.h"
#include "editors/mask_editors.h"
#include "model/commands.h"
#include "model/model_counts.h"
#include "model/options/option_tables.h"
#include "model/parameter_schema.h"
#include "pages/page_check.h"
#include "pages/page_order.h"
#include "pages/rele/page_rele.h"
#include "pages/rele/rele_controls.h"
#include "pages/rele/rele_texts.h"
#include "rules/rele_rules.h"
#include "shell/qt_text.h"

// Moving values between the page "Реле" and the configuration, the grid's popups and the check.
namespace zorvel::pages {

namespace cmd = model::cmd;
using editors::PopupEditor;
using model::OptionTable;

namespace {

QString PartitionsText(const model::PartitionSet& set) {
    return QString::fromStdString(model::PartitionRangesText(set));
}

// The editor of a closing popup as the class it must be, and its grid; nullptr for either when
// the popup holds something else.
template <class Editor>
Editor* EditorOf(PopupEditor* sender, editors::EditedGrid*& grid) {
    // Only a returned editor guarantees a non-null grid, so callers test the editor before reading
    // grid->EditAccepted.
    auto* editor = sender ? dynamic_cast<Editor*>(sender->Editor()) : nullptr;
    grid = editor ? editor->Grid() : nullptr;
    return grid ? editor : nullptr;
}

}  // namespace

void PageRele::Redraw_Rele() {
    const model::T_ComDevice_Config& config = Host().Config();
    if (c_->grid != nullptr) {
        // Rows run from 1, row 0 holding the titles. Each type cell gets its text and the type
        // list editor again.
        for (int r = 1; r <= model::RelayCount(); ++r) {
            c_->grid->SetCell(kReleTypeCol, r, rele_texts::TypeText(config, r));
            editors::AssignCellEditor<editors::TReleLB>(c_->grid, r, kReleTypeCol);
            ShowDelayCell(r);
            ShowPartsCell(r);
        }
        // Repaints the grid so the rewritten cells show.
        c_->grid->viewport()->update();
    }
    if (ModelHas(cmd::sr)) {
        // The combo's index is the stored value itself, in both directions.
        ComboOf(c_->sirenaRadio).setCurrentIndex(config.ParamNum(cmd::sr, 0, 1));
    }
    c_->activeKts->setChecked(config.ParamFlag(cmd::br, 0, 1));
    c_->activeTamper->setChecked(config.ParamFlag(cmd::tb, 0, 1));
}

void PageRele::ShowDelayCell(int r) {
    const model::T_ComDevice_Config& config = Host().Config();
    // A type without working time shows an empty cell and has no editor assigned.
    if (rules::RelayHasWorkingTime(config.RelayType(r))) {
        c_->grid->SetCell(kReleDelayCol, r, QString::number(config.RelayDelay(r)));
        editors::AssignCellEditor<editors::TEditDigit>(c_->grid, r, kReleDelayCol);
    } else {
        c_->grid->SetCell(kReleDelayCol, r, {});
        editors::AssignCellEditor(c_->grid, nullptr, r, kReleDelayCol);
    }
}

// No partitions for code 0, one from the single-choice list for the lock, several otherwise.
void PageRele::ShowPartsCell(int r) {
    if (!ModelHas(cmd::rz)) {
        return;
    }
    const model::T_ComDevice_Config& config = Host().Config();
    const int code = config.RelayType(r);
    if (code == rules::kRelayUnusedCode) {
        c_->grid->SetCell(kRelePartsCol, r, {});
        editors::AssignCellEditor(c_->grid, nullptr, r, kRelePartsCol);
        return;
    }
    c_->grid->SetCell(kRelePartsCol, r, PartitionsText(config.RelayPartitions(r)));
    if (code == rules::kRelayLockCode) {
        editors::AssignCellEditor<editors::TEditLB>(c_->grid, r, kRelePartsCol);
    } else {
        editors::AssignCellEditor<editors::TEditCLB>(c_->grid, r, kRelePartsCol);
    }
}

void PageRele::UnLoad_Rele() {
    model::T_ComDevice_Config& config = Host().Config();
    // The grid's values are not stored here, because each popup already wrote its row to the
    // configuration on closing.
    config.SetParamFlag(cmd::br, 0, 1, c_->activeKts->isChecked());
    config.SetParamFlag(cmd::tb, 0, 1, c_->activeTamper->isChecked());
    if (ModelHas(cmd::sr)) {
        config.SetParamNum(cmd::sr, 0, 1, ComboOf(c_->sirenaRadio).currentIndex());
    }
}

bool PageRele::Check_Rele(bool) {
    // The mode argument is unused, and Redraw_Rele is handed to RunPageCheck as the page's redraw.
    return RunPageCheck(Host(), Sheet(), rules::ReleRules(), [this] { Redraw_Rele(); });
}

void PageRele::Reles_SaveType(int r, int p) {
    model::T_ComDevice_Config& config = Host().Config();
    // p counts the offered types from 1, in TypeItems' order.
    const model::OptionRecord record = model::OptionRecordAt(OptionTable::RelayType, p);
    const int code = model::OptionCode(OptionTable::RelayType, record);
    c_->grid->SetCell(kReleTypeCol, r,
                      shell::ToQString(model::OptionText(OptionTable::RelayType, record)));
    config.SetRelayType(r, code);
    if (!rules::RelayHasWorkingTime(code)) {
        config.SetRelayDelay(r, model::ParamLimit(cmd::rm, 2, model::kLimitDef));
    } else if (config.RelayDelay(r) == 0) {
        config.SetRelayDelay(r, model::ParamLimit(cmd::rm, 2, model::kLimitDef));
    }
    ShowDelayCell(r);
    if (ModelHas(cmd::rz)) {
        // Partitions follow the type. An unused relay has none, an empty set gets partition 1, and
        // a lock keeps only its lowest partition: {3, 5} tests 1 and 2 as false, sets 3 and stops,
        // giving {3}.
        model::PartitionSet parts = config.RelayPartitions(r);
        if (code == rules::kRelayUnusedCode) {
            parts.reset();
        } else if (parts.none()) {
            parts.set(1);
        } else if (code == rules::kRelayLockCode) {
            model::PartitionSet lowest;
            for (std::size_t n = 1; n < parts.size() && lowest.none(); ++n) {
                lowest.set(n, parts.test(n));
            }
            parts = lowest;
        }
        config.SetRelayPartitions(r, parts);
        ShowPartsCell(r);
    }
    // The row takes the colours of its new type.
    c_->grid->viewport()->update();
    c_->grid->verticalHeader()->viewport()->update();
}

void PageRele::Reles_SaveDelay(int r, int seconds) {
    model::T_ComDevice_Config& config = Host().Config();
    // A type without working time stores a delay of 0 and shows an empty cell, whatever was
    // entered.
    if (rules::RelayHasWorkingTime(config.RelayType(r))) {
        c_->grid->SetCell(kReleDelayCol, r, QString::number(seconds));
        config.SetRelayDelay(r, seconds);
    } else {
        c_->grid->SetCell(kReleDelayCol, r, {});
        config.SetRelayDelay(r, 0);
    }
}

void PageRele::Reles_SaveParts(int r, const model::PartitionSet& set) {
    model::T_ComDevice_Config& config = Host().Config();
    config.SetRelayPartitions(r, set);
    // The cell shows the set as read back from the configuration.
    c_->grid->SetCell(kRelePartsCol, r, PartitionsText(config.RelayPartitions(r)));
}

void PageRele::RELE_SG_CB_Type_Exit(PopupEditor* sender) {
    editors::EditedGrid* grid = nullptr;
    if (auto* list = EditorOf<editors::TReleLB>(sender, grid); list && grid->EditAccepted) {
        // currentRow() + 1 is the offered type number p.
        Reles_SaveType(grid->Row(), list->currentRow() + 1);
    }
    // FinishPopupClose runs whether or not the value was accepted.
    editors::FinishPopupClose();
}

void PageRele::RELE_SG_ME_Delay_Exit(PopupEditor* sender) {
    editors::EditedGrid* grid = nullptr;
    if (auto* edit = EditorOf<editors::TEditDigit>(sender, grid); edit && grid->EditAccepted) {
        // An empty edit counts as 0 seconds.
        Reles_SaveDelay(grid->Row(), edit->text().isEmpty() ? 0 : edit->text().toInt());
    }
    editors::FinishPopupClose();
}

void PageRele::RELE_SG_CLB_Part_Exit(PopupEditor* sender) {
    editors::EditedGrid* grid = nullptr;
    if (auto* list = EditorOf<editors::TEditCLB>(sender, grid); list && grid->EditAccepted) {
        model::PartitionSet set;
        for (int i = 0; i < list->count(); ++i) {
            // Item i stands for partition i + 1, and an unchecked item clears its bit.
            set.set(i + 1, list->Checked(i));
        }
        Reles_SaveParts(grid->Row(), set);
    }
    editors::FinishPopupClose();
}

// Stores only a confirmed choice, as the other lists do: Escape or a click elsewhere keeps the
// partition.
void PageRele::RELE_SG_LB_Part_Exit(PopupEditor* sender) {
    editors::EditedGrid* grid = nullptr;
    if (auto* list = EditorOf<editors::TEditLB>(sender, grid);
        list && grid->EditAccepted && list->currentRow() >= 0) {
        Reles_SaveParts(grid->Row(), model::PartitionSet().set(list->currentRow() + 1));
    }
    editors::FinishPopupClose();
}

}  // namespace zorvel::pages
