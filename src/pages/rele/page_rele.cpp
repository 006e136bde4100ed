/*
 * Builds the relay page's controls and lays them out for the current model. Create_Rele makes the
 * controls through BuildControls only when none are kept or the model has no relays. BuildGrid
 * then turns the placeholder table into the relay grid on first use, or resets the kept grid,
 * sizes its columns and attaches the popup editors. PlaceBottomRows stacks the switches and the
 * siren row upward from the sheet's bottom. The values themselves are moved by PageRele's other
 * methods.
 */
#include "pages/rele/page_rele.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>

#include "editors/check_list_editors.h"
#include "editors/editor_factories.h"
#include "editors/list_editors.h"
#include "model/commands.h"
#include "model/model_counts.h"
#include "model/options/option_tables.h"
#include "pages/indic_texts.h"
#include "pages/page_geometry.h"
#include "pages/page_order.h"
#include "pages/rele/rele_controls.h"
#include "pages/rele/rele_texts.h"
#include "shell/hint_table.h"
#include "shell/qt_text.h"

namespace zorvel::pages {

namespace cmd = model::cmd;
using editors::PopupEditor;

namespace {

// Serves as the placeholder's row height and, per row, as the height in the grid's geometry.
constexpr int kGridRowHeight = 24;
constexpr int kComboWidth = 220;
// The margin below the bottom rows.
constexpr int kBottomMargin = 5;

// The popup's hint number and close handler.
void Finish(PopupEditor* popup, int hint, std::function<void(PopupEditor*)> onHide) {
    shell::SetHelp(*popup, hint);
    popup->OnHide = std::move(onHide);
}

}  // namespace

PageRele::PageRele(PageHost& host) : Page(host, PageId::Rele, "Tab_Rele", "Реле", ReleHints()) {}

PageRele::~PageRele() = default;

void PageRele::Create_Rele() {
    ShowTabByModel();
    // The controls are the same on every model with relays: kept and placed again, the grid reset.
    if (!c_ || c_->grid == nullptr || !ModelHas(cmd::rm)) {
        BuildControls();
    }
    if (!ModelHas(cmd::rm)) {
        return;
    }
    shell::SetHelp(Sheet(), 610);
    // The grid and the rows below span the sheet's client width less a page margin on each side.
    const int width = SheetClientWidth(Sheet()) - 2 * kPageMargin;
    BuildGrid(width);
    PlaceBottomRows(width);
}

void PageRele::BuildControls() {
    if (c_) {
        c_->DeleteWidgets();
    }
    c_ = std::make_unique<ReleControls>();
    // A plain table stands where BuildGrid later puts the relay grid.
    c_->placeholder = new QTableWidget(&Sheet());
    c_->placeholder->setObjectName("SG_Reles");
    c_->placeholder->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
    c_->activeKts =
        MakeCheck(*this, Sheet(), "CB_Rele_ActiveKTS", "Активация реле при нарушении шлейфа КТС");
    c_->activeTamper =
        MakeCheck(*this, Sheet(), "CB_Rele_ActiveTamper", "Активация реле при нарушении тампера");
    c_->sirenaRadio = MakeRow(
        *this,
        *MakeCombo(Sheet(), "CB_Rele_SirenaRadio", kComboWidth, indic_texts::SirenRadioItems()),
        "Реле \"СИРЕНА\" при неисправности радиодатчика:");
}

void PageRele::BuildGrid(int width) {
    const int relays = model::RelayCount();
    const bool parts = ModelHas(cmd::rz);
    // One title row and one row per relay, kGridRowHeight pixels each.
    const QRect geometry(kPageMargin, kGroupGap, width, (relays + 1) * kGridRowHeight);
    if (c_->grid == nullptr) {
        c_->placeholder->setGeometry(geometry);
        c_->grid = editors::ReplacePlaceholder<editors::TReleSG>(Host().Config(), c_->placeholder);
        // Cleared once the grid stands in its place, so a later BuildGrid resets the kept grid and
        // DeleteWidgets leaves the placeholder alone.
        c_->placeholder = nullptr;
    } else {
        c_->grid->Reset();
        c_->grid->setGeometry(geometry);
    }
    editors::TReleSG* grid = c_->grid;
    shell::SetHelp(*grid, 610);
    grid->SetRowCount(relays + 1);
    // The partitions column exists only when the model has command rz.
    grid->SetColCount(parts ? 4 : 3);
    grid->SetScrollBars(false, false);
    grid->SetCell(0, 0, "№");
    grid->SetCell(kReleTypeCol, 0, "Тип реле");
    grid->SetCell(kReleDelayCol, 0, "Время работы(сек.)");
    for (int r = 1; r <= relays; ++r) {
        grid->SetCell(0, r, QString::number(r));
    }

    // Widths: the numbers for two wide characters, the types for the longest of them, the times
    // for their title; the partitions take the rest, or types and times share it.
    const QFontMetrics metrics(grid->font());
    const int numbers = metrics.horizontalAdvance("WW");
    const QString longType = shell::ToQString(model::OptionName(model::OptionTable::RelayType, 3));
    // The type width is measured on record 3 of the relay type table, padded by a trailing "W".
    int types = metrics.horizontalAdvance(longType + "W");
    int times = metrics.horizontalAdvance(grid->Cell(kReleDelayCol, 0) + "W");
    const int lines = grid->ColCount() * editors::TEditSG::GridLineWidth();
    // rest is what the client width leaves after the three fixed columns and one grid line per
    // column. Without partitions it is split between types and times, the odd pixel going to
    // times: rest 101 gives types 50 more and times 51.
    const int rest = grid->width() - 2 * grid->frameWidth() - numbers - types - times - lines;
    if (parts) {
        grid->SetCell(kRelePartsCol, 0, "Разделы");
        grid->SetColWidth(kRelePartsCol, rest);
    } else {
        types += rest / 2;
        times += rest - rest / 2;
    }
    grid->SetColWidth(0, numbers);
    grid->SetColWidth(kReleTypeCol, types);
    grid->SetColWidth(kReleDelayCol, times);
    // Each row's default height plus one grid line, plus both frame edges, so the rows fit without
    // scrolling.
    grid->setFixedHeight(grid->RowCount() * (grid->DefaultRowHeight() + 1) +
                         2 * grid->frameWidth());

    PopupEditor* type = editors::NewReleListEditor(grid, nullptr, kReleTypeCol);
    static_cast<editors::TReleLB*>(type->Editor())->addItems(rele_texts::TypeItems());
    Finish(type, 611, [this](PopupEditor* sender) { RELE_SG_CB_Type_Exit(sender); });
    Finish(editors::NewDigitEditor(grid, nullptr, kReleDelayCol, 3), 612,
           [this](PopupEditor* sender) { RELE_SG_ME_Delay_Exit(sender); });
    if (parts) {
        // Both partition editors sit in one set for the column. ShowPartsCell picks the
        // single-choice list for a lock relay and the check list otherwise.
        editors::ColumnEditorSet* list = editors::NewEditorList(grid, kRelePartsCol);
        PopupEditor* several = editors::NewCheckListEditor(grid, list, kRelePartsCol);
        static_cast<editors::TEditCLB*>(several->Editor())->addItems(PartitionItems("Раздел"));
        Finish(several, 613, [this](PopupEditor* sender) { RELE_SG_CLB_Part_Exit(sender); });
        PopupEditor* one = editors::NewListEditor(grid, list, kRelePartsCol);
        static_cast<editors::TEditLB*>(one->Editor())->addItems(rele_texts::PartitionNumberItems());
        Finish(one, 613, [this](PopupEditor* sender) { RELE_SG_LB_Part_Exit(sender); });
    }
}

// Laid out upward from the page bottom: the siren row, the panic loop switch, the tamper switch.
void PageRele::PlaceBottomRows(int width) {
    // bottom moves up by each placed row and its gap.
    int bottom = SheetClientHeight(Sheet()) - kBottomMargin;
    const bool siren = ModelHas(cmd::sr);
    SetRowHelp(c_->sirenaRadio, 623);
    SetRowVisible(c_->sirenaRadio, siren);
    if (siren) {
        bottom -= PlaceAligned(c_->sirenaRadio, kPageMargin + kGroupInnerLeft, bottom - kRowHeight,
                               CaptionColumn({&c_->sirenaRadio}));
        bottom -= kRowGap;
    }
    const struct {
        QCheckBox* box;
        int hint;
    } boxes[] = {{c_->activeKts, 621}, {c_->activeTamper, 622}};
    for (const auto& b : boxes) {
        shell::SetHelp(*b.box, b.hint);
        b.box->setGeometry(kPageMargin + kGroupInnerLeft, bottom - kRowHeight,
                           width - 2 * kGroupInnerLeft, kRowHeight);
        bottom -= kRowHeight + kRowGap;
    }
}

}  // namespace zorvel::pages
