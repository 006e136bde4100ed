/*
 * Builds and runs the GSM dial-up page: a data mode list, a CSD protocol list and a grid of phone
 * numbers with a call type for each phone. Create_GSM builds the panel once; later calls refill
 * the data mode list, reset the grid and place everything again, and Redraw_GSM then fills the
 * controls from the host configuration. The data mode, each phone and each type reach the
 * configuration as soon as the user changes them, through the combo and the grid's popup editors,
 * but the protocol is stored only by UnLoad_GSM. The type list and the texts of the type column
 * depend on the stored data mode and are rebuilt when it changes. When the model lacks dn, the
 * entry points return early.
 */
#include "pages/gsm/page_gsm.h"

#include <QComboBox>
#include <QHeaderView>
#include <algorithm>

#include "editors/editor_factories.h"
#include "editors/item_hint.h"
#include "editors/list_editors.h"
#include "editors/mask_editors.h"
#include "editors/row_coloured_grids.h"
#include "model/commands.h"
#include "model/options/gsm_options.h"
#include "pages/page_check.h"
#include "pages/page_geometry.h"
#include "pages/page_order.h"
#include "pages/page_rows.h"
#include "rules/gsm_rules.h"
#include "shell/hint_table.h"
#include "shell/qt_text.h"

namespace zorvel::pages {

namespace cmd = model::cmd;
using editors::PopupEditor;
using editors::TGsmLB;
using editors::TGsmSG;
using rules::kGsmPhoneColumn;
using rules::kGsmPhoneCount;
using rules::kGsmTypeColumn;

// The controls of the page, made by its first Create_GSM; they stand on one panel over the sheet.
struct GsmControls {
    // Parent of every control here. Create_GSM sets its geometry, so the grid coordinates are
    // relative to it.
    QWidget* panel = nullptr;
    Row dataMode, protocol;
    TGsmSG* grid = nullptr;

    QComboBox& DataModeCombo() const { return ComboOf(dataMode); }
    QComboBox& ProtocolCombo() const { return ComboOf(protocol); }

    // The CSD protocol means nothing while the calls are made without a connection.
    void EnableProtocol(int dataMode) const { SetRowEnabled(protocol, dataMode != kVoiceOnly); }

    static constexpr int kVoiceOnly = 3;  // the data mode "Только звонок без соединения (ГОЛОС)"
};

namespace {

constexpr int kDataModeComboWidth = 420;
constexpr int kProtocolComboWidth = 160;
constexpr int kPhoneMaxLength = 16;
constexpr int kGridRowHeight = 22;
// The protocols the list offers, by `dp`.1.
constexpr int kOfferedProtocols[] = {0, 1, 4};

// The stored value of the phone type at list position index (0-based) in the data mode.
int TypeValueAt(int mode, int index) {
    // List positions are 0-based here and 1-based in the model: index 2 asks for type 3 of the
    // mode, then returns that type's stored value.
    return model::GsmPhoneTypeValue(mode, model::GsmPhoneTypeAt(mode, index + 1));
}

// Turns a stored value into its text in the given mode, through the type that value means in that
// mode.
QString TypeTextOfValue(int mode, int value) {
    return shell::ToQString(model::GsmPhoneTypeText(mode, model::GsmPhoneTypeOfValue(mode, value)));
}

}  // namespace

PageGSM::PageGSM(PageHost& host) : Page(host, PageId::GSM, "Tab_GSM", "GSM-дозвон", GsmHints()) {}

PageGSM::~PageGSM() = default;

// The tab is settled by model before the dn test, so a model without phones returns with no
// controls built or changed.
void PageGSM::Create_GSM() {
    ShowTabByModel();
    if (!ModelHas(cmd::dn)) {
        return;
    }
    shell::SetHelp(Sheet(), 1000);
    // The controls are the same on every model with the page: made once, then filled and placed
    // again, the grid reset.
    const bool kept = c_ != nullptr;
    if (!kept) {
        BuildControls();
    }
    SetRowHelp(c_->dataMode, 1011);
    SetRowHelp(c_->protocol, 1012);
    // Refilled on every call: positions 1..GsmDataModeCount() go to indexes 0 and up, which
    // matches the index+1 in CB_GSM_DataModeChange.
    c_->DataModeCombo().clear();
    for (int n = 1; n <= model::GsmDataModeCount(); ++n) {
        c_->DataModeCombo().addItem(
            editors::ShortText(shell::ToQString(model::GsmDataModeText(model::GsmDataModeAt(n)))));
    }
    const int width = SheetClientWidth(Sheet()) - 2 * kPageMargin;
    const int column = CaptionColumn({&c_->dataMode, &c_->protocol});
    int y = kGroupGap;
    y += PlaceAligned(c_->dataMode, kGroupInnerLeft, y, column) + kRowGap;
    y += PlaceAligned(c_->protocol, kGroupInnerLeft, y, column) + 2 * kRowGap;
    // The height is 0 for now. BuildGrid sizes the grid to its rows, and the panel height is read
    // from the grid afterwards.
    const QRect gridPlace(kGroupInnerLeft, y, width - 2 * kGroupInnerLeft, 0);
    if (kept) {
        // A kept grid is reset and reused. Only the first call makes the placeholder table, which
        // ReplacePlaceholder turns into the TGsmSG.
        c_->grid->Reset();
        c_->grid->setGeometry(gridPlace);
    } else {
        auto* placeholder = new QTableWidget(c_->panel);
        placeholder->setObjectName("SG_GSM");
        placeholder->setGeometry(gridPlace);
        placeholder->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
        c_->grid = editors::ReplacePlaceholder<TGsmSG>(Host().Config(), placeholder);
        TrackFocus(*c_->grid);
    }
    BuildGrid();
    // The panel ends one group gap below the grid, whose bottom is known only after BuildGrid.
    c_->panel->setGeometry(kPageMargin, kPageMargin, width,
                           c_->grid->geometry().bottom() + kGroupGap);
    c_->panel->show();
}

void PageGSM::BuildControls() {
    c_ = std::make_unique<GsmControls>();
    c_->panel = new QWidget(&Sheet());
    c_->panel->setObjectName("Panel_GSM");
    c_->dataMode =
        MakeRow(*this, *MakeCombo(*c_->panel, "CB_GSM_DataMode", kDataModeComboWidth, {}),
                "Способ передачи тревожных сообщений:");
    // Only the user's choice stores the data mode, not the filling of the list.
    QObject::connect(&c_->DataModeCombo(), &QComboBox::activated, c_->panel,
                     [this](int index) { CB_GSM_DataModeChange(index); });
    // The protocol combo has no handler; its choice reaches the configuration only in UnLoad_GSM.
    c_->protocol =
        MakeRow(*this, *MakeCombo(*c_->panel, "CB_GSM_Protocol", kProtocolComboWidth, {}),
                "Протокол для соединения:");
}

void PageGSM::BuildGrid() {
    TGsmSG& grid = *c_->grid;
    shell::SetHelp(grid, 1020);
    // The grid colours its rows by the stored type through data mode 0, while the popup list below
    // colours its items by the current data mode.
    grid.PhoneTypeBackground = [](int storedType) {
        return model::GsmPhoneTypeBackground(0, model::GsmPhoneTypeOfValue(0, storedType));
    };
    // Row 0 is the header and rows 1..kGsmPhoneCount hold the phones; SetCell takes the column
    // first.
    grid.SetRowCount(kGsmPhoneCount + 1);
    grid.SetColCount(3);
    grid.SetScrollBars(false, false);
    grid.SetCell(0, 0, "№");
    grid.SetCell(kGsmPhoneColumn, 0, "Номер телефона");
    grid.SetCell(kGsmTypeColumn, 0, "Режим выполнения звонков");
    const QFontMetrics metrics(grid.font());
    const int line = TGsmSG::GridLineWidth();
    // The number column fits two wide letters and the phone column seventeen. The type column gets
    // the rest of the client width after three grid lines.
    grid.SetColWidth(0, metrics.horizontalAdvance("ЖЖ") + 2 * line);
    grid.SetColWidth(kGsmPhoneColumn, 17 * metrics.horizontalAdvance("Ж"));
    const int clientWidth = grid.width() - 2 * grid.frameWidth();
    grid.SetColWidth(kGsmTypeColumn, clientWidth - grid.ColWidth(0) - grid.ColWidth(1) - 3 * line);
    int height = 0;
    for (int row = 0; row < grid.RowCount(); ++row) {
        height += grid.RowHeight(row);
        if (row > 0) {
            grid.SetCell(0, row, QString::number(row));
        }
    }
    // The height covers every row with its grid line, plus the frame, so all rows show with the
    // scroll bars off.
    grid.resize(grid.width(), height + line * grid.RowCount() + 2 * grid.frameWidth());

    PopupEditor* phone = editors::NewPhoneEditor(&grid, nullptr, kGsmPhoneColumn, kPhoneMaxLength);
    shell::SetHelp(*phone, 1021);
    phone->OnHide = [this](PopupEditor* sender) { GSM_SG_ME_Phone_Exit(sender); };
    PopupEditor* type = editors::NewGsmListEditor(&grid, nullptr, kGsmTypeColumn);
    shell::SetHelp(*type, 1022);
    type->OnHide = [this](PopupEditor* sender) { GSM_SG_CB_Type_Exit(sender); };
    // List items are 0-based positions, passed to the model as index+1 in the current data mode.
    static_cast<TGsmLB*>(type->Editor())->PhoneTypeBackground = [this](int index) {
        const int mode = DataMode();
        return model::GsmPhoneTypeBackground(mode, model::GsmPhoneTypeAt(mode, index + 1));
    };
}

int PageGSM::DataMode() {
    // Protocol enabling, the type list and the saving of types all use this mode, which comes from
    // the stored ds value.
    return model::GsmDataModeOfValue(Host().Config().ParamNum(cmd::ds, 0, 1));
}

void PageGSM::Redraw_GSM() {
    if (!ModelHas(cmd::dn) || !c_) {
        return;
    }
    const model::T_ComDevice_Config& config = Host().Config();
    // A position the list does not have shows its last item.
    QComboBox& dataMode = c_->DataModeCombo();
    // Example: with four items, a position of 6 shows index 3 and a negative position shows index
    // 0.
    dataMode.setCurrentIndex(
        std::clamp(model::GsmDataModePosition(DataMode()), 0, dataMode.count() - 1));

    // A stored protocol that the list does not offer joins it, so that it shows and stays.
    QComboBox& protocol = c_->ProtocolCombo();
    protocol.clear();
    const int stored = config.ParamNum(cmd::dp, 0, 1);
    // Values run from 0 up to the first one without a name. Example: a stored 2 gives the list 0,
    // 1, 2, 4, and the item data keep these values for UnLoad_GSM.
    for (int value = 0; !model::CsdProtocolName(value).empty(); ++value) {
        const bool offered = std::find(std::begin(kOfferedProtocols), std::end(kOfferedProtocols),
                                       value) != std::end(kOfferedProtocols);
        if (offered || value == stored) {
            protocol.addItem(shell::ToQString(model::CsdProtocolName(value)), value);
        }
    }
    // A stored value past the named ones is not in the list. findData then gives -1, the first
    // item shows, and UnLoad_GSM stores that item's value.
    protocol.setCurrentIndex(std::max(protocol.findData(stored), 0));
    c_->EnableProtocol(DataMode());

    // The types are rebuilt first, for the current data mode. The phones then come from dn field
    // 2, while the type texts come from field 1.
    GSM_PhoneType_Rebuld();
    for (int i = 1; i <= kGsmPhoneCount; ++i) {
        c_->grid->SetCell(kGsmPhoneColumn, i, shell::ToQString(config.ParamText(cmd::dn, i, 2)));
        // Both popup editors are assigned again to each phone row 1..kGsmPhoneCount.
        editors::AssignCellEditor<editors::TEditPhone>(c_->grid, i, kGsmPhoneColumn);
        editors::AssignCellEditor<TGsmLB>(c_->grid, i, kGsmTypeColumn);
    }
}

void PageGSM::GSM_PhoneType_Rebuld() {
    if (!ModelHas(cmd::dn) || !c_) {
        return;
    }
    const int mode = DataMode();
    // Finds the popup made in BuildGrid. Its items follow the current data mode, so the same
    // stored type value can show a different text after the mode changes.
    PopupEditor* popup = editors::FindColumnEditor<TGsmLB>(c_->grid, kGsmTypeColumn);
    auto& list = static_cast<TGsmLB&>(*popup->Editor());
    list.clear();
    for (int n = 1; n <= model::GsmPhoneTypeCount(mode); ++n) {
        list.addItem(
            shell::ToQString(model::GsmPhoneTypeText(mode, model::GsmPhoneTypeAt(mode, n))));
    }
    const model::T_ComDevice_Config& config = Host().Config();
    for (int i = 1; i <= kGsmPhoneCount; ++i) {
        c_->grid->SetCell(kGsmTypeColumn, i, TypeTextOfValue(mode, config.ParamNum(cmd::dn, i, 1)));
    }
}

void PageGSM::CB_GSM_DataModeChange(int index) {
    // Stored at once, not at UnLoad_GSM. The combo index becomes position index+1 and then that
    // mode's stored value; the protocol row and the type list then follow the new mode.
    Host().Config().SetParamNum(cmd::ds, 0, 1,
                                model::GsmDataModeValue(model::GsmDataModeAt(index + 1)));
    c_->EnableProtocol(DataMode());
    GSM_PhoneType_Rebuld();
}

void PageGSM::UnLoad_GSM() {
    if (!ModelHas(cmd::dn) || !c_) {
        return;
    }
    // Stores the item data, which is the protocol value, not the list position.
    Host().Config().SetParamNum(cmd::dp, 0, 1, c_->ProtocolCombo().currentData().toInt());
}

bool PageGSM::Check_GSM(bool) {
    return RunPageCheck(Host(), Sheet(), rules::GsmRules(), [this] { Redraw_GSM(); });
}

void PageGSM::GSM_SavePhone(int i, const QString& text) {
    c_->grid->SetCell(kGsmPhoneColumn, i, text);
    // Stored as CP1251 text in dn field 2 of phone i.
    Host().Config().SetParamText(cmd::dn, i, 2, shell::ToCp1251(text));
}

void PageGSM::GSM_SaveType(int i, int value) {
    TGsmSG& grid = *c_->grid;
    grid.SetCell(kGsmTypeColumn, i, TypeTextOfValue(DataMode(), value));
    Host().Config().SetParamNum(cmd::dn, i, 1, value);
    // Written again so that the row repaints in the type's colour.
    grid.SetCell(kGsmPhoneColumn, i, grid.Cell(kGsmPhoneColumn, i));
    grid.SetCell(0, i, grid.Cell(0, i));
}

void PageGSM::GSM_SG_ME_Phone_Exit(PopupEditor* sender) {
    auto* edit = qobject_cast<editors::TEditPhone*>(sender->Editor());
    // Only an accepted edit is saved, into the grid row the edit reports. FinishPopupClose runs
    // either way.
    if (edit != nullptr && edit->Grid() != nullptr && edit->Grid()->EditAccepted) {
        GSM_SavePhone(edit->Grid()->Row(), edit->text());
    }
    editors::FinishPopupClose();
}

void PageGSM::GSM_SG_CB_Type_Exit(PopupEditor* sender) {
    auto* list = qobject_cast<TGsmLB*>(sender->Editor());
    if (list != nullptr && list->Grid() != nullptr && list->Grid()->EditAccepted) {
        // The list's 0-based row becomes a stored value through the current data mode.
        GSM_SaveType(list->Grid()->Row(), TypeValueAt(DataMode(), list->currentRow()));
    }
    editors::FinishPopupClose();
}

}  // namespace zorvel::pages
