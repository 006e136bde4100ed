/*
 * Builds, lays out, fills and stores the SMS recipients page. Create_SMS decides each time from
 * the model: without cmd::sn the controls are detached from the sheet and kept in parked_;
 * otherwise they are taken back from parked_ or built once by BuildControls, then placed, and the
 * grid is given its columns and popups for either the event-set layout or the sending-mode layout.
 * Redraw_SMS fills the grid and the other controls from the configuration. UnLoad_SMS writes back
 * only the controls outside the grid; grid cells are written by the Save methods, which the
 * popups' Exit handlers call as each popup closes. Redraw_SMS and UnLoad_SMS do nothing while no
 * controls exist.
 */
#include "pages/sms/page_sms.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include "editors/check_list_editors.h"
#include "editors/editor_factories.h"
#include "editors/item_hint.h"
#include "editors/list_editors.h"
#include "editors/mask_editors.h"
#include "editors/sms_grid.h"
#include "model/commands.h"
#include "model/model_counts.h"
#include "model/options/option_tables.h"
#include "pages/page_check.h"
#include "pages/page_geometry.h"
#include "pages/page_order.h"
#include "pages/page_rows.h"
#include "pages/recipient_grid.h"
#include "pages/stored_text.h"
#include "rules/page_stores.h"
#include "rules/range_rule.h"
#include "rules/sms_rules.h"
#include "shell/hint_table.h"
#include "shell/input_filters.h"
#include "shell/place_row.h"
#include "shell/qt_text.h"

namespace zorvel::pages {

namespace cmd = model::cmd;
using editors::PopupEditor;
using model::OptionTable;

// The controls of the page, on a panel over the whole sheet; made by the first Create_SMS on a
// model with recipients.
struct SmsControls {
    // The parent of the widgets that BuildControls makes; the destructor deletes it, and Qt
    // deletes its child widgets with it.
    QWidget* panel = nullptr;
    editors::TSmsSG* grid = nullptr;
    // The alias row: editor, caption and back label, placed together by shell::PlaceRow.
    Row name;
    QGroupBox* mode = nullptr;
    QRadioButton* modeDouble = nullptr;
    QRadioButton* modeRezerv = nullptr;
    QGroupBox* coding = nullptr;
    QRadioButton* cyrillic = nullptr;
    QRadioButton* translit = nullptr;
    // The radio-sensor fault row, shown only on models with cmd::sy.
    Row radio;

    ~SmsControls() { delete panel; }
};

namespace {

constexpr int kNameLeft = 20;
constexpr int kNameTop = 15;
constexpr int kNameEditWidth = 110;
constexpr int kNameLength = 10;
constexpr int kRadioComboWidth = 150;
constexpr int kRadioRowLeft = 5;
constexpr int kRadioRowBottomGap = 5;
// Room for one row of radio buttons below the group's title, plus 8 pixels below it.
constexpr int kGroupHeight = kGroupInnerTop + kRowHeight + 8;

// Column 0 and row 0 hold the headers: the "№" numbers and the column titles.
constexpr int kPhoneColumn = 1;
constexpr int kTypeColumn = 2;  // the sending mode or the event groups
// Exists only in the event-set layout, where the grid has 4 columns instead of 3.
constexpr int kPartsColumn = 3;

// The stored value of the (index + 1)-th sending mode the model offers.
int SendingModeAt(int index) {
    // Option records count from 1 and list rows from 0, so list row 0 gives the code of record 1.
    return model::OptionCode(OptionTable::SmsMode,
                             model::OptionRecordAt(OptionTable::SmsMode, index + 1));
}

// The inverse of SendingModeAt: from the stored code to its record, then to the record's text, as
// shown in the grid cell.
QString SendingModeText(int value) {
    return shell::ToQString(model::OptionText(
        OptionTable::SmsMode, model::OptionRecordOfCode(OptionTable::SmsMode, value)));
}

// The two radio buttons of a group side by side.
void PlacePair(QRadioButton& left, QRadioButton& right, int width) {
    // For example, a width of 300 with a kGroupInnerLeft of 10 gives two buttons 140 wide, the
    // right one starting at 150.
    const int half = (width - 2 * kGroupInnerLeft) / 2;
    left.setGeometry(kGroupInnerLeft, kGroupInnerTop, half, kRowHeight);
    right.setGeometry(kGroupInnerLeft + half, kGroupInnerTop, half, kRowHeight);
}

}  // namespace

// Registers the page's id, its tab's object name, its caption and its hint table with the base
// Page.
PageSMS::PageSMS(PageHost& host) : Page(host, PageId::SMS, "Tab_SMS", "SMS", SmsHints()) {}

PageSMS::~PageSMS() = default;

void PageSMS::Create_SMS() {
    // Runs before the recipient check, so that the tab is updated on every model, including those
    // with no recipients.
    ShowTabByModel();
    // The controls leave the sheet but live on in parked_; the remembered focus is dropped because
    // it may point into the detached panel.
    if (!ModelHas(cmd::sn)) {
        if (c_) {
            c_->panel->setParent(nullptr);
            parked_ = std::move(c_);
            ForgetLastFocus();
        }
        return;
    }
    // Read anew on every Create, before the grid is built, because Create_SMS_Grid and Redraw_SMS
    // both choose the layout from it.
    eventSets_ = Host().Config().UsesSmsEventSets();
    // A reparented Qt widget is hidden, so the panel has to be shown again after setParent.
    if (parked_) {
        c_ = std::move(parked_);
        c_->panel->setParent(&Sheet());
        c_->panel->show();
    }
    // The controls are the same on every model with recipients: kept and placed again, the grid
    // reset to take its columns anew.
    if (c_) {
        // Reset clears the previous model's grid so that Create_SMS_Grid can set its columns and
        // popups anew.
        c_->grid->Reset();
    } else {
        BuildControls();
    }
    shell::SetHelp(Sheet(), 800);
    const int width = SheetClientWidth(Sheet());
    // The panel covers the whole client area of the sheet.
    c_->panel->setGeometry(0, 0, width, SheetClientHeight(Sheet()));

    SetRowHelp(c_->name, 801);
    // PlaceRow gives back the height the row takes; the zero and null arguments are parts this row
    // does not have.
    const int nameHeight = shell::PlaceRow(kNameLeft, kNameTop, 0, nullptr, c_->name.editor,
                                           nullptr, c_->name.caption, c_->name.back);

    const int groupTop = kNameTop + nameHeight + kGroupGap;
    // Two groups side by side share the width less both margins and one gap; for example, a width
    // of 620 with a margin and a gap of 10 gives two groups of 295.
    const int groupWidth = (width - 2 * kPageMargin - kGroupGap) / 2;
    c_->mode->setGeometry(kPageMargin, groupTop, groupWidth, kGroupHeight);
    c_->coding->setGeometry(kPageMargin + groupWidth + kGroupGap, groupTop, groupWidth,
                            kGroupHeight);
    PlacePair(*c_->modeDouble, *c_->modeRezerv, groupWidth);
    PlacePair(*c_->cyrillic, *c_->translit, groupWidth);
    shell::SetHelp(*c_->modeDouble, 821);
    shell::SetHelp(*c_->modeRezerv, 822);
    shell::SetHelp(*c_->cyrillic, 831);
    shell::SetHelp(*c_->translit, 832);

    // The grid starts below the groups and is as wide as the page less both margins.
    Create_SMS_Grid(groupTop + kGroupHeight + kGroupGap, width - 2 * kPageMargin);
    // The radio row is placed last, from the sheet's size, under everything else.
    Create_SMS_Radio();
}

// Runs only when no controls exist, neither live nor parked; every widget is made on the panel.
void PageSMS::BuildControls() {
    c_ = std::make_unique<SmsControls>();
    c_->panel = new QWidget(&Sheet());
    c_->panel->setObjectName("Panel_SMS");
    QWidget& panel = *c_->panel;

    // At most kNameLength characters, with the text input filter.
    QLineEdit& name =
        *MakeEdit(panel, "E_SMS_Name", kNameEditWidth, kNameLength, shell::InputFilter::Text);
    c_->name = MakeRow(*this, name, "Псевдоним :");
    c_->name.caption->setObjectName("L_SMS_Name_1");
    c_->name.back->setObjectName("L_SMS_Name_0");

    c_->mode = MakeGroup(panel, "GB_SMS_Mode", "Режим отправки SMS", 820);
    c_->modeDouble = MakeRadio(*this, *c_->mode, "RB_SMS_ModeDouble", "дублирование IP/CSD");
    c_->modeRezerv = MakeRadio(*this, *c_->mode, "RB_SMS_ModeRezerv", "резервирование IP/CSD");
    c_->coding = MakeGroup(panel, "G_SMS_ModeSMS", "Кодировка SMS", 830);
    c_->cyrillic = MakeRadio(*this, *c_->coding, "RB_SMS_Cyrillic", "\"кириллица\"");
    c_->translit = MakeRadio(*this, *c_->coding, "RB_SMS_Translit", "\"транслит\"");

    // The combo's index is the stored cmd::sy value: 0 is "Тревожное" and 1 is "Информационное",
    // read and written as is by Redraw_SMS and UnLoad_SMS.
    c_->radio =
        MakeRow(*this,
                *MakeCombo(panel, "CB_SMS_Radio", kRadioComboWidth,
                           {QString::fromUtf8("Тревожное"), QString::fromUtf8("Информационное")}),
                "Режим отправки SMS при неисправности радиодатчика");
    c_->radio.caption->setObjectName("L_SMS_Radio1");
    c_->radio.back->setObjectName("L_SMS_Radio0");

    auto* placeholder = new QTableWidget(&panel);
    placeholder->setObjectName("SG_SMS");
    placeholder->verticalHeader()->setDefaultSectionSize(kGridRowSection);
    // The placeholder table is swapped for a TSmsSG grid bound to the configuration; only that
    // grid is kept in c_.
    c_->grid = editors::ReplacePlaceholder<editors::TSmsSG>(Host().Config(), placeholder);
    TrackFocus(*c_->grid);
}

void PageSMS::Create_SMS_Grid(int top, int width) {
    editors::TSmsSG& grid = *c_->grid;
    // The grid's hint depends on the layout: 811 with event sets, 810 without.
    shell::SetHelp(grid, eventSets_ ? 811 : 810);
    grid.SetRowCount(kGridRows);
    grid.SetColCount(eventSets_ ? 4 : 3);
    // Keeps the grid's current height and sets only its place and width.
    grid.setGeometry(kPageMargin, top, width, grid.height());
    grid.SetScrollBars(false, false);
    grid.SetCell(0, 0, QString::fromUtf8("№"));
    grid.SetCell(kPhoneColumn, 0, QString::fromUtf8("Номер телефона"));

    PopupEditor* phone = editors::NewPhoneEditor(&grid, nullptr, kPhoneColumn, kPhoneLength);
    shell::SetHelp(*phone, 812);
    phone->OnHide = [this](PopupEditor* sender) { SMS_SG_ME_Phone_Exit(sender); };

    if (eventSets_) {
        grid.SetCell(kTypeColumn, 0, QString::fromUtf8("Набор сообщений"));
        PopupEditor* events = editors::NewEventListEditor(&grid, nullptr, kTypeColumn);
        shell::SetHelp(*events, 814);
        events->OnHide = [this](PopupEditor* sender) { SMS_SG_CLB_Events_Exit(sender); };
        // The cast relies on NewEventListEditor making a TEventCLB as the popup's editor.
        auto& eventList = static_cast<editors::TEventCLB&>(*events->Editor());
        const rules::SchemaRange groups = rules::RangeOf(cmd::so, 1);
        // Group n becomes list item n - 1; a preset item stays enabled even when the group code
        // lies outside the range of field 1 of cmd::so.
        for (int n = 1; n <= model::EventGroupCount(); ++n) {
            const int code = model::EventGroupCodeAt(n);
            eventList.addItem(shell::ToQString(model::EventGroupText(code)));
            // Presets are never stored; a group the file cannot carry is not offered.
            eventList.SetItemEnabled(n - 1,
                                     editors::TEventCLB::IsPreset(n - 1) || groups.Holds(code),
                                     editors::Unavailable::EventGroupOfModel);
        }

        grid.SetCell(kPartsColumn, 0, QString::fromUtf8("Разделы"));
        PopupEditor* parts = editors::NewCheckListEditor(&grid, nullptr, kPartsColumn);
        shell::SetHelp(*parts, 815);
        parts->OnHide = [this](PopupEditor* sender) { SMS_SG_CLB_Part_Exit(sender); };
        auto& partList = static_cast<editors::TEditCLB&>(*parts->Editor());
        // Partition p is item p - 1, enabled only when field 2 of cmd::so can hold p.
        const rules::SchemaRange partitions = rules::RangeOf(cmd::so, 2);
        for (int p = 1; p <= model::PartitionCount(); ++p) {
            partList.addItem(QString::fromUtf8("Раздел ") + QString::number(p));
            partList.SetItemEnabled(p - 1, partitions.Holds(p),
                                    editors::Unavailable::PartitionOfModel);
        }
    } else {
        grid.SetCell(kTypeColumn, 0, QString::fromUtf8("Режим отправки сообщений"));
        PopupEditor* type = editors::NewSmsListEditor(&grid, nullptr, kTypeColumn);
        shell::SetHelp(*type, 813);
        type->OnHide = [this](PopupEditor* sender) { SMS_SG_CB_Type_Exit(sender); };
        auto& typeList = static_cast<editors::TSmsLB&>(*type->Editor());
        // The items follow the option records in order, so list row n - 1 is record n;
        // SendingModeAt relies on the same order.
        const rules::SchemaRange modes = rules::RangeOf(cmd::sn, 1);
        for (int n = 1; n <= model::OptionCount(OptionTable::SmsMode); ++n) {
            const model::OptionRecord record = model::OptionRecordAt(OptionTable::SmsMode, n);
            typeList.addItem(shell::ToQString(model::OptionText(OptionTable::SmsMode, record)));
            typeList.SetItemEnabled(n - 1,
                                    modes.Holds(model::OptionCode(OptionTable::SmsMode, record)),
                                    editors::Unavailable::SmsModeOfModel);
        }
    }
    // The partitions column is passed when the grid has it, -1 otherwise.
    SizeRecipientGrid(grid, eventSets_ ? kPartsColumn : -1);
}

void PageSMS::Create_SMS_Radio() {
    const bool radio = ModelHas(cmd::sy);
    SetRowVisible(c_->radio, radio);
    if (!radio) {
        return;
    }
    SetRowHelp(c_->radio, 833);
    // The top and width are given negated, computed from the sheet's client height less
    // kRadioRowBottomGap and its client width less both side margins.
    shell::PlaceRow(kRadioRowLeft, -(SheetClientHeight(Sheet()) - kRadioRowBottomGap),
                    -(SheetClientWidth(Sheet()) - 2 * kRadioRowLeft), nullptr, c_->radio.editor,
                    nullptr, c_->radio.caption, c_->radio.back);
}

// Grid row i is recipient i, for i from 1 to kGridRows - 1: field 2 of cmd::sn is the phone and
// field 1 is the sending mode; each cell is also given its editor again.
void PageSMS::Redraw_SMS() {
    if (!c_) {
        return;
    }
    const model::T_ComDevice_Config& config = Host().Config();
    editors::TSmsSG& grid = *c_->grid;
    for (int i = 1; i < kGridRows; ++i) {
        grid.SetCell(kPhoneColumn, i, shell::ToQString(config.ParamText(cmd::sn, i, 2)));
        editors::AssignCellEditor<editors::TEditPhone>(&grid, i, kPhoneColumn);
        if (eventSets_) {
            grid.SetCell(kTypeColumn, i,
                         shell::ToQString(model::EventSetText(config.SmsEventGroups(i))));
            editors::AssignCellEditor<editors::TEventCLB>(&grid, i, kTypeColumn);
            grid.SetCell(kPartsColumn, i,
                         shell::ToQString(model::PartitionRangesText(config.SmsPartitions(i))));
            editors::AssignCellEditor<editors::TEditCLB>(&grid, i, kPartsColumn);
        } else {
            grid.SetCell(kTypeColumn, i, SendingModeText(config.ParamNum(cmd::sn, i, 1)));
            editors::AssignCellEditor<editors::TSmsLB>(&grid, i, kTypeColumn);
        }
    }
    // The alias is field 1 of cmd::oa; the cmd::sg and cmd::sk flags then check one button of each
    // pair.
    EditOf(c_->name).setText(shell::ToQString(config.ParamText(cmd::oa, 0, 1)));
    (config.ParamFlag(cmd::sg, 0, 1) ? c_->modeDouble : c_->modeRezerv)->setChecked(true);
    (config.ParamFlag(cmd::sk, 0, 1) ? c_->cyrillic : c_->translit)->setChecked(true);
    // The stored cmd::sy value is taken directly as the combo index.
    ComboOf(c_->radio).setCurrentIndex(config.ParamNum(cmd::sy, 0, 1));
}

// Writes the alias, the two flags and, only on models with cmd::sy, the radio mode, then
// normalizes the page's stored values last; grid cells were stored already, as their popups
// closed.
void PageSMS::UnLoad_SMS() {
    if (!c_) {
        return;
    }
    model::T_ComDevice_Config& config = Host().Config();
    // PlainTextOf gives back the stored alias unchanged when the editor was not edited.
    config.SetParamText(cmd::oa, 0, 1,
                        PlainTextOf(EditOf(c_->name), config.ParamText(cmd::oa, 0, 1)));
    config.SetParamFlag(cmd::sg, 0, 1, c_->modeDouble->isChecked());
    config.SetParamFlag(cmd::sk, 0, 1, c_->cyrillic->isChecked());
    if (ModelHas(cmd::sy)) {
        config.SetParamNum(cmd::sy, 0, 1, ComboOf(c_->radio).currentIndex());
    }
    rules::UnLoadNormalization(Id(), config);
}

// The mode argument is not used; the page is checked against SmsRules, and the callback redraws
// the page.
bool PageSMS::Check_SMS(bool) {
    return RunPageCheck(Host(), Sheet(), rules::SmsRules(), [this] { Redraw_SMS(); });
}

// Writes each cell's own text back into it, so that the whole row is drawn again, header column
// included.
void PageSMS::RewriteRow(int i) {
    editors::TSmsSG& grid = *c_->grid;
    for (int col = 0; col < grid.ColCount(); ++col) {
        grid.SetCell(col, i, grid.Cell(col, i));
    }
}

void PageSMS::SMS_SavePhone(int i, const QString& text) {
    c_->grid->SetCell(kPhoneColumn, i, text);
    // The grid shows the typed text; the configuration gets it in cp1251.
    Host().Config().SetParamText(cmd::sn, i, 2, shell::ToCp1251(text));
}

// value is a stored sending-mode code, not a list index; the row is rewritten because the mode
// changes how it is drawn.
void PageSMS::SMS_SaveType(int i, int value) {
    c_->grid->SetCell(kTypeColumn, i, SendingModeText(value));
    Host().Config().SetParamNum(cmd::sn, i, 1, value);
    RewriteRow(i);
}

// Stores nothing on models without cmd::so.
void PageSMS::SMS_SaveEvents(int i, const model::PartitionSet& eventSet) {
    if (!ModelHas(cmd::so)) {
        return;
    }
    model::T_ComDevice_Config& config = Host().Config();
    config.SetSmsEventGroups(i, eventSet);
    // Reads the event set back from the configuration, so that both the sending mode derived from
    // it and the cell text follow what was actually stored.
    const model::PartitionSet stored = config.SmsEventGroups(i);
    config.SetParamNum(
        cmd::sn, i, 1,
        model::OptionCode(OptionTable::SmsMode, model::SendingModeOfEventSet(stored)));
    c_->grid->SetCell(kTypeColumn, i, shell::ToQString(model::EventSetText(stored)));
    RewriteRow(i);
}

void PageSMS::SMS_SaveParts(int i, const model::PartitionSet& partitionSet) {
    if (!ModelHas(cmd::so)) {
        return;
    }
    // Partitions the file cannot carry for the model are left out.
    const rules::SchemaRange range = rules::RangeOf(cmd::so, 2);
    model::PartitionSet storable;
    // Copies only the bits from max(range.min, 0) to range.max that fit in the set; for example, a
    // range of 1 to 8 keeps partitions 1 to 8 and clears every other bit.
    for (int p = std::max(range.min, 0); p <= range.max && p < static_cast<int>(storable.size());
         ++p) {
        storable.set(p, partitionSet.test(p));
    }
    model::T_ComDevice_Config& config = Host().Config();
    config.SetSmsPartitions(i, storable);
    // The cell shows the partitions as the configuration holds them.
    c_->grid->SetCell(kPartsColumn, i,
                      shell::ToQString(model::PartitionRangesText(config.SmsPartitions(i))));
}

void PageSMS::SMS_SG_ME_Phone_Exit(PopupEditor* sender) {
    // Saves only when AcceptedEditor returns the editor; FinishPopupClose runs in every case,
    // saved or not; the recipient is the grid's current row.
    if (auto* edit = AcceptedEditor<editors::TEditPhone>(sender)) {
        SMS_SavePhone(edit->Grid()->Row(), edit->text());
    }
    editors::FinishPopupClose();
}

void PageSMS::SMS_SG_CB_Type_Exit(PopupEditor* sender) {
    if (auto* list = AcceptedEditor<editors::TSmsLB>(sender)) {
        // The list row becomes a stored code through SendingModeAt.
        SMS_SaveType(list->Grid()->Row(), SendingModeAt(list->currentRow()));
    }
    editors::FinishPopupClose();
}

void PageSMS::SMS_SG_CLB_Events_Exit(PopupEditor* sender) {
    if (auto* list = AcceptedEditor<editors::TEventCLB>(sender)) {
        model::PartitionSet eventSet;
        for (int n = 0; n < list->count(); ++n) {
            if (list->Checked(n)) {
                // Sets the bit of the item's event code, which ItemCode gives, not the bit of its
                // list position.
                eventSet.set(editors::TEventCLB::ItemCode(n));
            }
        }
        SMS_SaveEvents(list->Grid()->Row(), eventSet);
    }
    editors::FinishPopupClose();
}

void PageSMS::SMS_SG_CLB_Part_Exit(PopupEditor* sender) {
    if (auto* list = AcceptedEditor<editors::TEditCLB>(sender)) {
        // CheckedNumbers turns the ticked items into the set of partition numbers.
        SMS_SaveParts(list->Grid()->Row(), CheckedNumbers(*list));
    }
    editors::FinishPopupClose();
}

}  // namespace zorvel::pages
