/*
 * The "Разделы" page: one grid of partition exit delays with a title row and a number column.
 * Create_Parts builds or reuses the grid for models with the indexed xo command, and parks it out
 * of the window for the others. Redraw_Parts fills the delay cells from the configuration. The
 * delay popup's close handler stores each cell straight into the configuration, so Check_Parts can
 * run the rules with a redraw after any default it stores.
 */
#include "pages/parts/page_parts.h"

#include <utility>

#include "editors/editor_factories.h"
#include "editors/item_hint.h"
#include "editors/mask_editors.h"
#include "editors/row_coloured_grids.h"
#include "model/commands.h"
#include "model/model_counts.h"
#include "pages/page_check.h"
#include "pages/page_geometry.h"
#include "pages/page_grid.h"
#include "pages/page_order.h"
#include "rules/parts_rules.h"
#include "shell/hint_table.h"

namespace zorvel::pages {
namespace {

// The grid has column 0 for the numbers and column 1 for the delays.
constexpr int kDelayColumn = 1;
// The delay editor accepts up to three digits.
constexpr int kDelayDigits = 3;
constexpr int kGridTop = 5;
constexpr int kGridLeft = 5;
// The row numbers are sized for three wide characters.
const QString kNumberColumnText = QStringLiteral("WWW");

}  // namespace

PageParts::PageParts(PageHost& host)
    : Page(host, PageId::Parts, "Tab_Parts", "Разделы", PartsHints()) {}

PageParts::~PageParts() = default;

void PageParts::Create_Parts() {
    ShowTabByModel();
    // Without the command the grid leaves the sheet but is kept, so a later model with partitions
    // reuses it.
    if (!ModelHasIndexed(model::cmd::xo)) {
        if (grid_ != nullptr) {
            grid_->setParent(nullptr);
            // parked_ owns the grid while it has no parent; grid_ is null, so Redraw_Parts does
            // nothing.
            parked_.reset(std::exchange(grid_, nullptr));
            // The parked grid may hold the last focus, which is dropped here.
            ForgetLastFocus();
        }
        return;
    }
    if (parked_) {
        // The parked grid goes back under the sheet before ReusePageGrid resets and places it.
        grid_ = parked_.release();
        grid_->setParent(&Sheet());
        grid_->show();
    }
    shell::SetHelp(Sheet(), 400);
    const int width = SheetClientWidth(Sheet()) - 2 * kGridLeft;
    const int height = SheetClientHeight(Sheet()) - kGridTop;
    grid_ = ReusePageGrid(grid_, Host().Config(), Sheet(), rules::kPartsGrid,
                          {kGridLeft, kGridTop, width, height});
    const int partitions = model::PartitionCount();
    // One row for each partition plus the title row; SetCell takes the column first and then the
    // row.
    grid_->SetRowCount(partitions + 1);
    grid_->SetColCount(2);
    grid_->SetCell(0, 0, QStringLiteral("№"));
    grid_->SetCell(kDelayColumn, 0, QStringLiteral("Задержка на выход (секунды)"));
    editors::PopupEditor* delay =
        editors::NewDigitEditor(grid_, nullptr, kDelayColumn, kDelayDigits);
    shell::SetHelp(*delay, 410);
    // Closing the popup in any way stores its value through ZONE_SG_ME_Delay_Exit.
    delay->OnHide = [this](editors::PopupEditor* sender) { ZONE_SG_ME_Delay_Exit(sender); };
    for (int p = 1; p <= partitions; ++p) {
        grid_->SetCell(0, p, QString::number(p));
        editors::AssignCellEditor<editors::TEditDigit>(grid_, p, kDelayColumn);
    }
    // The height is fitted before the widths, because a scroll bar narrows the space the delay
    // column can take.
    const bool scrolls = FitGridHeight(*grid_, height);
    const int numberWidth = ColumnWidthFor(*grid_, kNumberColumnText);
    grid_->SetColWidth(0, numberWidth);
    // E.g. inner width 400, number column 30 and line width 1 give the delay column 400 - 30 - 2 =
    // 368.
    grid_->SetColWidth(kDelayColumn, GridInnerWidth(*grid_, scrolls) - numberWidth -
                                         2 * editors::TEditSG::GridLineWidth());
    grid_->LayOutNow();
}

void PageParts::Redraw_Parts() {
    // No grid exists while the model has no partitions.
    if (grid_ == nullptr) {
        return;
    }
    for (int p = 1; p <= model::PartitionCount(); ++p) {
        // Partitions are numbered from 1, the same as their grid rows.
        grid_->SetCell(kDelayColumn, p, QString::number(Host().Config().PartitionExitDelay(p)));
    }
}

// grid_ must exist, since only its popup calls this.
void PageParts::ZONE_SaveDelay(int p, int seconds) {
    grid_->SetCell(kDelayColumn, p, QString::number(seconds));
    Host().Config().SetPartitionExitDelay(p, seconds);
}

void PageParts::ZONE_SG_ME_Delay_Exit(editors::PopupEditor* sender) {
    auto* edit = dynamic_cast<editors::TMaskEdit*>(sender->Editor());
    // The row is stored only when the editor belongs to a grid and the commit flag is set.
    if (edit != nullptr && edit->Grid() != nullptr && editors::EditorsCommitFlag()) {
        // An empty or non-numeric text stores 0, which the check then reports.
        ZONE_SaveDelay(edit->Grid()->Row(), edit->text().toInt());
    }
    // The popup close is finished whether or not anything was stored.
    editors::FinishPopupClose();
}

bool PageParts::Check_Parts(bool) {
    // The redraw refreshes the grid after the check stores a default.
    return RunPageCheck(Host(), Sheet(), rules::PartsRules(), [this] { Redraw_Parts(); });
}

}  // namespace zorvel::pages
