/*
 * Builds, fills and stores the SMS-К page: a grid of phones, each with a set of keys. As on the
 * SMS page, the grid is detached and kept in parked_ while the model has no cmd::sn, and is taken
 * back or built once when a model has it. Each Create_SMSK then resets the grid and gives it its
 * headers and its two popups anew. Redraw_SMSK fills the grid from cmd::su and writes the key
 * captions into the key list. Cells are stored only by the Save methods, which the Exit handlers
 * call as each popup closes.
 */
#include "pages/smsk/page_smsk.h"

#include <QHeaderView>

#include "editors/check_list_editors.h"
#include "editors/editor_factories.h"
#include "editors/item_hint.h"
#include "editors/mask_editors.h"
#include "editors/row_coloured_grids.h"
#include "model/commands.h"
#include "model/model_counts.h"
#include "pages/page_check.h"
#include "pages/page_geometry.h"
#include "pages/page_order.h"
#include "pages/recipient_grid.h"
#include "rules/range_rule.h"
#include "rules/sms_rules.h"
#include "shell/hint_table.h"
#include "shell/qt_text.h"

namespace zorvel::pages {

namespace cmd = model::cmd;
using editors::PopupEditor;

// The grid of the page, made by the first Create_SMSK on a model with recipients.
struct SmskControls {
    // Owned through c_ and deleted with it; its popups go with it as its children.
    editors::TSmskSG* grid = nullptr;
    // The check list inside the keys popup, kept so that SMSK_Redraw_KeyName can rename its items.
    editors::TEditCLB* keys = nullptr;

    ~SmskControls() { delete grid; }
};

namespace {

constexpr int kPhoneColumn = 1;
constexpr int kKeysColumn = 2;
// The key list shows its items in 4 columns.
constexpr int kKeyListColumns = 4;

}  // namespace

PageSMSK::PageSMSK(PageHost& host) : Page(host, PageId::SMSK, "Tab_SMSK", "SMS-К", SmskHints()) {}

PageSMSK::~PageSMSK() = default;

// Without cmd::sn the grid leaves the sheet and is kept in parked_, and the remembered focus is
// dropped.
void PageSMSK::Create_SMSK() {
    ShowTabByModel();
    if (!ModelHas(cmd::sn)) {
        if (c_) {
            c_->grid->setParent(nullptr);
            parked_ = std::move(c_);
            ForgetLastFocus();
        }
        return;
    }
    if (parked_) {
        c_ = std::move(parked_);
        // A reparented Qt widget is hidden, so the grid is shown again.
        c_->grid->setParent(&Sheet());
        c_->grid->show();
    }
    shell::SetHelp(Sheet(), 900);
    // The grid is kept from model to model, reset to be filled anew.
    if (c_) {
        c_->grid->Reset();
    } else {
        c_ = std::make_unique<SmskControls>();
        auto* placeholder = new QTableWidget(&Sheet());
        placeholder->setObjectName("SG_SMSK");
        placeholder->verticalHeader()->setDefaultSectionSize(kGridRowSection);
        // The placeholder is placed before it is replaced, one group gap from the top and as wide
        // as the sheet less both margins.
        placeholder->setGeometry(kPageMargin, kGroupGap,
                                 SheetClientWidth(Sheet()) - 2 * kPageMargin,
                                 placeholder->height());
        c_->grid = editors::ReplacePlaceholder<editors::TSmskSG>(Host().Config(), placeholder);
        TrackFocus(*c_->grid);
    }
    editors::TSmskSG& grid = *c_->grid;
    shell::SetHelp(grid, 910);
    grid.SetRowCount(kGridRows);
    grid.SetColCount(3);
    grid.SetScrollBars(false, false);
    grid.SetCell(0, 0, QString::fromUtf8("№"));
    grid.SetCell(kPhoneColumn, 0, QString::fromUtf8("Номер телефона"));
    grid.SetCell(kKeysColumn, 0, QString::fromUtf8("Набор ключей (не более 5-и)"));

    PopupEditor* phone = editors::NewPhoneEditor(&grid, nullptr, kPhoneColumn, kPhoneLength);
    shell::SetHelp(*phone, 911);
    phone->OnHide = [this](PopupEditor* sender) { SMSK_SG_ME_Phone_Exit(sender); };

    PopupEditor* keys = editors::NewCheckListEditor(&grid, nullptr, kKeysColumn);
    shell::SetHelp(*keys, 912);
    keys->OnHide = [this](PopupEditor* sender) { SMSK_SG_CLB_Keys_Exit(sender); };
    // Updated on every Create_SMSK, since the keys popup is made anew each time.
    c_->keys = static_cast<editors::TEditCLB*>(keys->Editor());
    c_->keys->SetColumns(kKeyListColumns);
    const rules::SchemaRange stored = rules::RangeOf(cmd::su, 1);
    for (int k = 1; k <= model::KeyCount(); ++k) {
        c_->keys->addItem(QString::fromUtf8("Ключ ") + QString::number(k));
        // Key k is item k - 1, enabled only when field 1 of cmd::su can hold k.
        c_->keys->SetItemEnabled(k - 1, stored.Holds(k), editors::Unavailable::KeyOfModel);
    }
    SizeRecipientGrid(grid, -1);
}

void PageSMSK::Redraw_SMSK() {
    // Draws nothing before the grid exists or on models without cmd::su.
    if (!c_ || !ModelHas(cmd::su)) {
        return;
    }
    const model::T_ComDevice_Config& config = Host().Config();
    editors::TSmskSG& grid = *c_->grid;
    for (int i = 1; i < kGridRows; ++i) {
        grid.SetCell(kPhoneColumn, i, shell::ToQString(config.ParamText(cmd::su, i, 2)));
        editors::AssignCellEditor<editors::TEditPhone>(&grid, i, kPhoneColumn);
        // The key set is shown as a list of numbers.
        grid.SetCell(kKeysColumn, i, shell::ToQString(model::NumberListText(config.SmsKeys(i))));
        editors::AssignCellEditor<editors::TEditCLB>(&grid, i, kKeysColumn);
    }
    // Key captions can change between redraws, so every item of the key list is renamed each time.
    for (int k = 1; k <= model::KeyCount(); ++k) {
        SMSK_Redraw_KeyName(k);
    }
}

bool PageSMSK::Check_SMSK(bool) {
    return RunPageCheck(Host(), Sheet(), rules::SmskRules(), [this] { Redraw_SMSK(); });
}

void PageSMSK::SMSK_SavePhone(int i, const QString& text) {
    c_->grid->SetCell(kPhoneColumn, i, text);
    Host().Config().SetParamText(cmd::su, i, 2, shell::ToCp1251(text));
}

void PageSMSK::SMSK_SaveKeys(int i, const model::PartitionSet& keySet) {
    model::T_ComDevice_Config& config = Host().Config();
    config.SetSmsKeys(i, keySet);
    // The cell shows the key set as the configuration holds it after storing.
    c_->grid->SetCell(kKeysColumn, i, shell::ToQString(model::NumberListText(config.SmsKeys(i))));
}

void PageSMSK::SMSK_Redraw_KeyName(int k) {
    // Does nothing before the grid exists or for a k outside 1 to the number of list items.
    if (c_ && k >= 1 && k <= c_->keys->count()) {
        c_->keys->item(k - 1)->setText(shell::ToQString(Host().Config().KeyCaption(k)));
    }
}

void PageSMSK::SMSK_SG_ME_Phone_Exit(PopupEditor* sender) {
    if (auto* edit = AcceptedEditor<editors::TEditPhone>(sender)) {
        SMSK_SavePhone(edit->Grid()->Row(), edit->text());
    }
    editors::FinishPopupClose();
}

void PageSMSK::SMSK_SG_CLB_Keys_Exit(PopupEditor* sender) {
    if (auto* list = AcceptedEditor<editors::TEditCLB>(sender)) {
        const int row = list->Grid()->Row();
        SMSK_SaveKeys(row, CheckedNumbers(*list));
        // The cell is given its editor again after the save.
        editors::AssignCellEditor<editors::TEditCLB>(c_->grid, row, kKeysColumn);
    }
    editors::FinishPopupClose();
}

}  // namespace zorvel::pages
