/*
 * Builds and runs the loops page: a grid with one row per loop and a popup editor per column, a
 * radio-module group above it, and exit-delay, entry-message and latching controls below it.
 * Create_Shleifs lays out the page for the current model: it builds the non-grid controls once,
 * places the radio group from the top and the bottom controls upward from the bottom, and gives
 * the grid the height left between them. Redraw_Shleifs copies the configuration into the controls
 * and UnLoad_Shleifs copies them back. Each grid cell is written to the configuration as its popup
 * closes, through an *_Exit handler and its Shleifs_Save* method. loops_ maps each grid row to its
 * loop number.
 */
#include "pages/shleifs/page_shleifs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "editors/editor_factories.h"
#include "editors/font_size.h"
#include "editors/item_hint.h"
#include "editors/list_editors.h"
#include "editors/mask_editors.h"
#include "editors/shleif_grid.h"
#include "model/commands.h"
#include "model/loop_keys.h"
#include "model/model_counts.h"
#include "model/options/option_tables.h"
#include "model/parameter_schema.h"
#include "pages/page_check.h"
#include "pages/page_geometry.h"
#include "pages/page_grid.h"
#include "pages/page_order.h"
#include "pages/page_rows.h"
#include "pages/up_down.h"
#include "rules/loop_rows.h"
#include "rules/page_stores.h"
#include "rules/shleifs_rules.h"
#include "shell/dialog_service.h"
#include "shell/hint_table.h"
#include "shell/qt_text.h"

namespace zorvel::pages {

namespace cmd = model::cmd;
using editors::PopupEditor;
using editors::ShleifColumn;
using model::OptionTable;
using shell::InputFilter;

// The controls of the page, made by the first Create_Shleifs of a model with loops.
struct ShleifsControls {
    // Reused across rebuilds through ReusePageGrid and deleted only by DeleteWidgets.
    editors::TShleifSG* grid = nullptr;
    // Reset to null before each grid rebuild and set again by Create_Shleifs_Columns.
    PopupEditor* typeEditor = nullptr;
    // Kept so that RefillRadioList can rebuild its list; it stays null when the model has no radio
    // column.
    PopupEditor* radioEditor = nullptr;

    QGroupBox* radio = nullptr;
    Row litera, module, netMode, timer, faultDelay;

    // The only row whose editor is made on the sheet rather than inside a group.
    Row exitDelay;
    QCheckBox* enterEnable = nullptr;
    QGroupBox* latching = nullptr;
    QComboBox* alarmRepeat = nullptr;

    // Deletes the controls of an earlier build; the sheet owns them otherwise.
    void DeleteWidgets() {
        delete grid;
        delete radio;
        delete latching;
        delete enterEnable;
        for (QWidget* control :
             {static_cast<QWidget*>(exitDelay.caption), exitDelay.editor,
              static_cast<QWidget*>(exitDelay.upDown), static_cast<QWidget*>(exitDelay.unit),
              static_cast<QWidget*>(exitDelay.back)}) {
            delete control;
        }
    }
};

namespace {

// Logical columns of the loops grid; ShleifColumn gives their place on the current model.
constexpr int kTypeColumn = 1;
// The delay and radio columns exist only on some models; see HasDelayColumn and ModelHas(cmd::ys)
// in Create_Shleifs_Columns.
constexpr int kDelayColumn = 2;
constexpr int kNameColumn = 3;
constexpr int kPartColumn = 4;
constexpr int kRadioColumn = 5;

// This is the digit limit of the delay popup, so delays range from 0 to 999.
constexpr int kDelayDigits = 3;
constexpr int kNameLength = 10;
constexpr int kGridLeft = 5;
constexpr int kGridTop = 5;
constexpr int kNumberEditWidth = 40;
constexpr int kShortComboWidth = 50;
constexpr int kModuleComboWidth = 230;
constexpr int kFaultDelayComboWidth = 90;

// The type column is sized for the short text of this loop type less three characters (the
// widest type models 18 to 20 offer is another).
constexpr model::OptionRecord kWidestTypeRecord = 5;
constexpr model::OptionRecord kWidestTypeRecord18To20 = 6;

// Shown in the radio column for a loop whose sensor is 0.
const char* const kNoSensor = "---";

// Create_Shleifs_Columns and DrawDelayCell both ask this, so the column and its cells always
// agree.
bool HasDelayColumn() {
    return rules::LoopsHaveDelays();
}

// Used only to pick which record's name sizes the type column.
bool IsModel18To20() {
    const model::ModelNumber m = model::CurrentModel();
    return m >= 18 && m <= 20;
}

QString LoopTypeText(int code) {
    // The loop's code is first turned into its option record, then the record into its text.
    return shell::ToQString(model::OptionText(
        OptionTable::LoopType, model::OptionRecordOfCode(OptionTable::LoopType, code)));
}

// The type list's item i is the (i + 1)-th loop type the model offers.
int LoopTypeOfItem(int item) {
    // Records count from 1 and list items from 0, so item 0 is record 1. The result is that
    // record's code, not the record number.
    return model::OptionCode(OptionTable::LoopType,
                             model::OptionRecordAt(OptionTable::LoopType, item + 1));
}

// This gives ten items. Index 0 restores automatically, and index n from 1 to 9 latches after n
// alarms. The index itself is stored as the lc value.
QStringList LatchingItems() {
    QStringList items{QStringLiteral("автовосстановление после устранения нарушения"),
                      QStringLiteral("зафиксировать в Тревоге, после 1 Тревоги")};
    for (int alarms = 2; alarms <= 9; ++alarms) {
        items << QStringLiteral("зафиксировать в Тревоге, после %1 Тревог").arg(alarms);
    }
    return items;
}

// The list of a closing popup whose value is to be stored, else nullptr.
editors::TEditLB* AcceptedList(PopupEditor* sender) {
    // The result is null when the popup holds another editor type, when it has no grid, or when
    // the grid's EditAccepted is unset, so the caller stores nothing.
    auto* list = dynamic_cast<editors::TEditLB*>(sender->Editor());
    return list != nullptr && list->Grid() != nullptr && list->Grid()->EditAccepted ? list
                                                                                    : nullptr;
}
// Same test for the mask editors used by the delay and name columns.
editors::TMaskEdit* AcceptedEdit(PopupEditor* sender) {
    auto* edit = dynamic_cast<editors::TMaskEdit*>(sender->Editor());
    return edit != nullptr && edit->Grid() != nullptr && edit->Grid()->EditAccepted ? edit
                                                                                    : nullptr;
}

}  // namespace

PageShleifs::PageShleifs(PageHost& host)
    : Page(host, PageId::Shleifs, "Tab_Shleifs", "Шлейфы", ShleifsHints()) {}

PageShleifs::~PageShleifs() = default;

void PageShleifs::Create_Shleifs() {
    ShowTabByModel();
    // loops_ is emptied before any early return, so a model without loops keeps no stale row
    // mapping.
    loops_.clear();
    if (!ModelHas(cmd::lm)) {
        // Deleting and resetting the controls makes the next model with loops build them anew in
        // BuildControls.
        if (c_) {
            c_->DeleteWidgets();
            c_.reset();
        }
        return;
    }
    shell::SetHelp(Sheet(), 500);
    // The controls are the same on every model that has loops: they are made once and placed
    // again, the grid's columns and popups made anew.
    if (!c_) {
        BuildControls();
    }
    // For example, a client width of 700 gives a width of 690. The bottom keeps a kGroupGap
    // margin.
    const int width = SheetClientWidth(Sheet()) - 2 * kGridLeft;
    const int bottom = SheetClientHeight(Sheet()) - kGroupGap;
    int top = kGridTop;
    // A hidden radio group returns 0, so the grid starts at kGridTop with no extra gap.
    if (const int used = Create_Shleifs_Radio(width)) {
        top += used + kGroupGap;
    }
    int gridBottom = bottom;
    if (const int used = Create_Shleifs_Bottom(width, bottom)) {
        gridBottom -= used + kGroupGap;
    }
    // The grid is laid out last because its top and bottom depend on the groups placed above and
    // below it.
    Create_Shleifs_Grid(top, gridBottom, width);
}

// Every control is made once here, whatever the model; which ones show and where they sit is
// decided on each Create_Shleifs.
void PageShleifs::BuildControls() {
    c_ = std::make_unique<ShleifsControls>();
    c_->radio = MakeGroup(Sheet(), "GB_Radio", "Параметры радио-модуля", 550);
    QWidget& radio = *c_->radio;
    // Litera item i stands for stored value i + 1; see Redraw_Shleifs and UnLoad_Shleifs.
    c_->litera = MakeRow(
        *this, *MakeCombo(radio, "CB_Radio_Litera", kShortComboWidth, {"1", "2", "3"}), "Литера:");
    // The module's item index is stored as is, with no offset, unlike litera and the network mode.
    c_->module = MakeRow(*this,
                         *MakeCombo(radio, "CB_Radio_IntExt", kModuleComboWidth,
                                    {"нет радиомодуля", "РПП2 \"Varaz-AD-I\" (встраиваемый)",
                                     "РР   \"Varaz-AD-I\" (внешний)"}),
                         "Выбор радиомодуля:");
    c_->netMode =
        MakeRow(*this, *MakeCombo(radio, "CB_Radio_NetMode", kShortComboWidth, {"РК1", "РК2"}),
                "Режим радиосети:");
    c_->timer =
        MakeRow(*this, *MakeEdit(radio, "E_Radio_Timer", kNumberEditWidth, 3, InputFilter::Digital),
                "Время контроля радио-канала:", "х10 сек.", "UD_Radio_Timer");
    // The fault-delay index is stored as is, with item 0 for no delay.
    c_->faultDelay = MakeRow(
        *this,
        *MakeCombo(radio, "CB_Radio_DelayNeispr", kFaultDelayComboWidth,
                   {"НЕТ ", "10 мин.", "20 мин.", "30 мин.", "40 мин.", "50 мин.", "60 мин."}),
        "Задержка отправки неисправности при сбое радио-датчика:");

    c_->exitDelay = MakeRow(
        *this, *MakeEdit(Sheet(), "E_Shleif_ExitDelay", kNumberEditWidth, 3, InputFilter::Digital),
        "Задержка на выход", "  сек.", "UD_Shleif_ExitDelay");
    c_->enterEnable = MakeCheck(*this, Sheet(), "CB_Shleif_EnterEnable",
                                "Формировать сообщение \"ВХОД\" при нарушении шлейфа с задержкой");
    c_->latching =
        MakeGroup(Sheet(), "GB_Shleif_AlarmRepeat", "Фиксация и восстановление шлейфа", 520);
    // Width 0 is only a placeholder; Create_Shleifs_Bottom sets the real geometry.
    c_->alarmRepeat = MakeCombo(*c_->latching, "CB_Shleif_AlarmRepeat", 0, LatchingItems());
    TrackFocus(*c_->alarmRepeat);
}

int PageShleifs::Create_Shleifs_Radio(int width) {
    QGroupBox& group = *c_->radio;
    // A hidden group returns 0, so the caller adds no gap.
    const bool show = ModelHas(cmd::yl);
    group.setVisible(show);
    if (!show) {
        return 0;
    }
    SetRowHelp(c_->litera, 551);
    SetRowHelp(c_->module, 552);
    SetRowHelp(c_->netMode, 553);
    SetRowHelp(c_->timer, 554);
    SetRowHelp(c_->faultDelay, 555);
    // Litera is always disabled: Redraw_Shleifs still shows the stored value, and UnLoad_Shleifs
    // writes it back unchanged.
    ComboOf(c_->litera).setEnabled(false);
    c_->timer.upDown->SetRange(model::ParamLimit(cmd::yt, 1, model::kLimitMin),
                               model::ParamLimit(cmd::yt, 1, model::kLimitMax));
    // Two columns of rows: letter and network mode left, module and supervision time right; the
    // fault delay on a row of its own.
    const int leftColumn = CaptionColumn({&c_->litera, &c_->netMode});
    const int rightColumn = CaptionColumn({&c_->module, &c_->timer});
    // The right-hand rows start a third of the way across; a width of 690 puts them at x 230.
    const int right = width / 3;
    int y = kGroupInnerTop;
    PlaceAligned(c_->litera, kGroupInnerLeft, y, leftColumn);
    // Each line has one left and one right row. y advances by the right row's height after both
    // are placed.
    y += PlaceAligned(c_->module, right, y, rightColumn) + kRowGap;
    PlaceAligned(c_->netMode, kGroupInnerLeft, y, leftColumn);
    y += PlaceAligned(c_->timer, right, y, rightColumn) + kRowGap;
    y += PlaceAligned(c_->faultDelay, kGroupInnerLeft, y, CaptionColumn({&c_->faultDelay})) +
         kRowGap;
    // The group's height is the final y, which includes the gap after the fault-delay row; the
    // same value is returned.
    group.setGeometry(kGridLeft, kGridTop, width, y);
    return y;
}

int PageShleifs::Create_Shleifs_Bottom(int width, int bottom) {
    // The controls stack upward: latching lowest, the entry check above it, and the exit delay on
    // top. Each one moves y up only when it is shown.
    int y = bottom;
    const bool latching = ModelHas(cmd::lc);
    c_->latching->setVisible(latching);
    if (latching) {
        // The group must hold its inner top margin and one combo row, with a gap above and below.
        const int height = kGroupInnerTop + kRowHeight + 2 * kRowGap;
        y -= height;
        c_->latching->setGeometry(kGridLeft, y, width, height);
        c_->alarmRepeat->setGeometry(kGroupInnerLeft, kGroupInnerTop, width - 2 * kGroupInnerLeft,
                                     kRowHeight);
        shell::SetHelp(*c_->alarmRepeat, 520);
    }
    const bool enter = ModelHas(cmd::em);
    c_->enterEnable->setVisible(enter);
    if (enter) {
        y -= kRowHeight + kRowGap;
        c_->enterEnable->setGeometry(kGridLeft, y, width, kRowHeight);
        shell::SetHelp(*c_->enterEnable, 521);
    }
    // The single exit-delay row appears only when xo is present and not indexed; Redraw_Shleifs
    // and UnLoad_Shleifs test the same condition.
    const bool exitDelay = ModelHas(cmd::xo) && !ModelHasIndexed(cmd::xo);
    SetRowVisible(c_->exitDelay, exitDelay);
    if (exitDelay) {
        y -= kRowHeight + kRowGap;
        SetRowHelp(c_->exitDelay, 522);
        c_->exitDelay.upDown->SetRange(model::ParamLimit(cmd::xo, 1, model::kLimitMin),
                                       model::ParamLimit(cmd::xo, 1, model::kLimitMax));
        PlaceAligned(c_->exitDelay, kGridLeft, y, CaptionColumn({&c_->exitDelay}));
    }
    // The total height taken from bottom, which is 0 when nothing is shown.
    return bottom - y;
}

void PageShleifs::Create_Shleifs_Grid(int top, int bottom, int width) {
    c_->typeEditor = nullptr;
    c_->radioEditor = nullptr;
    auto* grid = ReusePageGrid(c_->grid, Host().Config(), Sheet(), rules::kLoopsGrid,
                               {kGridLeft, top, width, bottom - top});
    c_->grid = grid;
    shell::SetHelp(*grid, 510);
    // Row 0 is the header, so the rows for loops 1..BaseLoopCount are numbered like their loops.
    grid->SetRowCount(model::BaseLoopCount() + 1);
    Create_Shleifs_Columns();
    for (int r = 1; r <= model::BaseLoopCount(); ++r) {
        // This is the first mapping; Redraw_Shleifs replaces it with ShownLoops, which can add
        // rows for expander loops.
        loops_.push_back(r);
        grid->SetCell(0, r, QString::number(r));
    }
    // The expander model's rows grow with its expanders: it always scrolls.
    SizeColumns(FitGridHeight(*grid, bottom - top, ModelHas(cmd::ra)));
    grid->LayOutNow();
}

void PageShleifs::Create_Shleifs_Columns() {
    editors::TShleifSG* grid = c_->grid;
    const bool expanders = ModelHas(cmd::rl);
    const bool radio = ModelHas(cmd::ys);
    const bool partitions = rules::HasLoopPartitions(Host().Config());
    // The base of four counts the number, type, delay and name columns. For example, with
    // partitions and radio but no delay: 4 + 1 + 1 − 1 = 5.
    grid->SetColCount(4 + (partitions ? 1 : 0) + (radio ? 1 : 0) - (HasDelayColumn() ? 0 : 1));
    // On expander models the header matches DrawRow's "loop(a-b)" numbering.
    grid->SetCell(0, 0, expanders ? "№(Р-Ш)" : "№");

    const int typeColumn = ShleifColumn(kTypeColumn);
    grid->SetCell(typeColumn, 0, "Тип шлейфа");
    c_->typeEditor = editors::NewShleifListEditor(grid, nullptr, typeColumn);
    auto& types = static_cast<editors::TEditLB&>(*c_->typeEditor->Editor());
    // List item n − 1 holds record n, which is the mapping LoopTypeOfItem undoes when the popup
    // closes.
    for (int n = 1; n <= model::OptionCount(OptionTable::LoopType); ++n) {
        types.addItem(shell::ToQString(model::OptionText(
            OptionTable::LoopType, model::OptionRecordAt(OptionTable::LoopType, n))));
    }
    shell::SetHelp(*c_->typeEditor, 511);
    c_->typeEditor->OnHide = [this](PopupEditor* sender) { SHL_SG_LB_Type_Exit(sender); };

    if (HasDelayColumn()) {
        const int column = ShleifColumn(kDelayColumn);
        grid->SetCell(column, 0, expanders ? "Зад(сек)" : radio ? "Задерж" : "Задержка(сек.)");
        // The delay and partition editors are not kept: only their OnHide callbacks refer back to
        // the page.
        PopupEditor* delay = editors::NewDigitEditor(grid, nullptr, column, kDelayDigits);
        shell::SetHelp(*delay, 512);
        delay->OnHide = [this](PopupEditor* sender) { SHL_SG_ME_Delay_Exit(sender); };
    }

    const int nameColumn = ShleifColumn(kNameColumn);
    grid->SetCell(nameColumn, 0, "Псевдоним");
    PopupEditor* name = editors::NewTextEditor(grid, nullptr, nameColumn, kNameLength);
    shell::SetHelp(*name, ModelHas(cmd::sn) ? 514 : 513);
    name->OnHide = [this](PopupEditor* sender) { SHL_SG_ME_Name_Exit(sender); };

    if (partitions) {
        const int column = ShleifColumn(kPartColumn);
        grid->SetCell(column, 0, expanders ? "Разд" : radio ? "РЗД" : "Раздел");
        PopupEditor* part = editors::NewListEditor(grid, nullptr, column);
        auto& numbers = static_cast<editors::TEditLB&>(*part->Editor());
        // Item i stands for partition i + 1, as SHL_SG_LB_Part_Exit expects.
        for (int p = 1; p <= model::PartitionCount(); ++p) {
            numbers.addItem(QString::number(p));
        }
        shell::SetHelp(*part, kPartitionColumnHint);
        part->OnHide = [this](PopupEditor* sender) { SHL_SG_LB_Part_Exit(sender); };
    }

    if (radio) {
        const int column = ShleifColumn(kRadioColumn);
        grid->SetCell(column, 0, "Радио");
        c_->radioEditor = editors::NewListEditor(grid, nullptr, column);
        QWidget& list = *c_->radioEditor->Editor();
        list.setFont(editors::WithSizeOf(list.font(), list.font(), -1));
        shell::SetHelp(*c_->radioEditor, 515);
        c_->radioEditor->OnHide = [this](PopupEditor* sender) { SHL_SG_LB_Radio_Exit(sender); };
    }
}

void PageShleifs::SizeColumns(bool scrolls) {
    editors::TShleifSG& grid = *c_->grid;
    const bool expanders = ModelHas(cmd::rl);
    // The number column fits 11 Ws on expander models for the "loop(a-b)" text, and 3 Ws
    // otherwise.
    grid.SetColWidth(0, ColumnWidthFor(grid, QString(expanders ? 11 : 3, QLatin1Char('W'))));
    const QString widestType = shell::ToQString(model::OptionName(
        OptionTable::LoopType, IsModel18To20() ? kWidestTypeRecord18To20 : kWidestTypeRecord));
    const int typeColumn = ShleifColumn(kTypeColumn);
    // The widest type name minus three characters sets the type column's width; see
    // kWidestTypeRecord.
    grid.SetColWidth(typeColumn, ColumnWidthFor(grid, widestType.chopped(3)));
    // Every column after the type column fits its header text.
    for (int column = typeColumn + 1; column < grid.ColCount(); ++column) {
        grid.SetColWidth(column, ColumnWidthFor(grid, grid.Cell(column, 0)));
    }
    int used = 0;
    for (int column = 0; column < grid.ColCount(); ++column) {
        // Each column also costs one grid line.
        used += grid.ColWidth(column) + editors::TEditSG::GridLineWidth();
    }
    // The rest of the width goes to the type column, or on the radio model to the radio column.
    const int rest = std::max(GridInnerWidth(grid, scrolls) - used, 0);
    const int widened = ModelHas(cmd::ys) ? ShleifColumn(kRadioColumn) : typeColumn;
    grid.SetColWidth(widened, grid.ColWidth(widened) + rest);
}

int PageShleifs::LoopOfRow(int r) const {
    // Row 0, or any row beyond loops_, maps to its own number.
    return r >= 1 && r <= static_cast<int>(loops_.size()) ? loops_[r - 1] : r;
}

void PageShleifs::Redraw_Shleifs() {
    model::T_ComDevice_Config& config = Host().Config();
    // Notices from RedrawStores are shown before the controls are read from the configuration.
    ShowNotices(Host(), rules::RedrawStores(Id(), config));
    loops_ = rules::ShownLoops(config);
    // The row count follows loops_, plus one for the header.
    c_->grid->SetRowCount(static_cast<int>(loops_.size()) + 1);
    if (ModelHas(cmd::ys)) {
        // The radio popup's list is rebuilt so that its items match the currently registered
        // sensors before any radio cell can be edited.
        RefillRadioList();
    }
    for (int r = 1; r <= static_cast<int>(loops_.size()); ++r) {
        DrawRow(r);
    }
    c_->grid->viewport()->update();

    if (ModelHas(cmd::xo) && !ModelHasIndexed(cmd::xo)) {
        c_->exitDelay.upDown->SetPosition(config.ExitDelay());
    }
    // The entry check and latching combo are set even when hidden. The latching index is the
    // stored value itself.
    c_->enterEnable->setChecked(config.ParamFlag(cmd::em, 0, 1));
    c_->alarmRepeat->setCurrentIndex(config.ParamNum(cmd::lc, 0, 1));
    if (ModelHas(cmd::yl)) {
        // Litera and network mode are stored from 1, hence − 1; the module and fault delay are
        // stored as indexes.
        ComboOf(c_->litera).setCurrentIndex(config.ParamNum(cmd::yl, 0, 1) - 1);
        ComboOf(c_->module).setCurrentIndex(config.ParamNum(cmd::yi, 1, 1));
        ComboOf(c_->netMode).setCurrentIndex(config.ParamNum(cmd::yb, 0, 1) - 1);
        c_->timer.upDown->SetPosition(config.ParamNum(cmd::yt, 0, 1));
        ComboOf(c_->faultDelay).setCurrentIndex(config.ParamNum(cmd::sx, 0, 1));
    }
}

void PageShleifs::RefillRadioList() {
    auto& list = static_cast<editors::TEditLB&>(*c_->radioEditor->Editor());
    const model::T_ComDevice_Config& config = Host().Config();
    // Item 0 shows RadioTypeText(0) and stands for sensor 0. Item n shows the n-th registered
    // sensor. The loop stops at the first n for which NthRegisteredRadioSensor returns 0.
    list.clear();
    list.addItem(shell::ToQString(model::RadioTypeText(0)));
    for (int n = 1; const int sensor = config.NthRegisteredRadioSensor(n); ++n) {
        list.addItem(shell::ToQString(config.RadioSensorCaption(sensor)));
    }
}

void PageShleifs::DrawRow(int r) {
    const model::T_ComDevice_Config& config = Host().Config();
    editors::TShleifSG* grid = c_->grid;
    const int loop = LoopOfRow(r);
    QString number = QString::number(loop);
    // Only loops beyond the base count get the two expanderLoop values appended; for example,
    // values 2 and 3 make loop 17 read "17(2-3)".
    if (loop > model::BaseLoopCount()) {
        number += QStringLiteral("(%1-%2)")
                      .arg(config.ParamNum(cmd::expanderLoop, loop, 1))
                      .arg(config.ParamNum(cmd::expanderLoop, loop, 2));
    }
    grid->SetCell(0, r, number);

    const int type = config.LoopMode(loop);
    grid->SetCell(ShleifColumn(kTypeColumn), r, LoopTypeText(type));
    editors::AssignCellEditor<editors::TShleifLB>(grid, r, ShleifColumn(kTypeColumn));
    DrawDelayCell(r, type);
    grid->SetCell(ShleifColumn(kNameColumn), r, shell::ToQString(config.LoopName(loop)));
    editors::AssignCellEditor<editors::TEditText>(grid, r, ShleifColumn(kNameColumn));
    DrawPartitionCell(r, type);
    if (ModelHas(cmd::ys)) {
        // Sensor 0 shows kNoSensor rather than a caption.
        const int sensor = config.ParamNum(cmd::ys, loop, 1);
        grid->SetCell(
            ShleifColumn(kRadioColumn), r,
            sensor != 0 ? shell::ToQString(config.RadioSensorCaption(sensor)) : kNoSensor);
        editors::AssignCellEditor<editors::TEditLB>(grid, r, ShleifColumn(kRadioColumn));
    }
}

void PageShleifs::DrawDelayCell(int r, int type) {
    if (!HasDelayColumn()) {
        return;
    }
    const int column = ShleifColumn(kDelayColumn);
    // A type without an entry delay gets an empty cell and no editor, so its delay cannot be
    // edited.
    if (rules::HasEntryDelay(type)) {
        c_->grid->SetCell(column, r, QString::number(Host().Config().LoopDelay(LoopOfRow(r))));
        editors::AssignCellEditor<editors::TEditDigit>(c_->grid, r, column);
    } else {
        c_->grid->SetCell(column, r, {});
        editors::AssignCellEditor(c_->grid, nullptr, r, column);
    }
}

void PageShleifs::DrawPartitionCell(int r, int type) {
    if (!rules::HasLoopPartitions(Host().Config())) {
        return;
    }
    const int column = ShleifColumn(kPartColumn);
    // A type without a partition gets an empty cell and no editor. Otherwise partition 0 shows as
    // empty but stays editable.
    if (rules::LoopTypeWithoutPartition(type)) {
        c_->grid->SetCell(column, r, {});
        editors::AssignCellEditor(c_->grid, nullptr, r, column);
        return;
    }
    const int partition = Host().Config().LoopPartition(LoopOfRow(r));
    c_->grid->SetCell(column, r, partition != 0 ? QString::number(partition) : QString());
    editors::AssignCellEditor<editors::TEditLB>(c_->grid, r, column);
}

void PageShleifs::UnLoad_Shleifs() {
    model::T_ComDevice_Config& config = Host().Config();
    if (ModelHas(cmd::xo) && !ModelHasIndexed(cmd::xo)) {
        // An empty edit is stored as 0.
        config.SetExitDelay(NumberOr(EditOf(c_->exitDelay), 0));
    }
    // The entry flag is written even on models that hide the check box.
    config.SetParamFlag(cmd::em, 0, 1, c_->enterEnable->isChecked());
    if (ModelHas(cmd::lc)) {
        config.SetParamNum(cmd::lc, 0, 1, c_->alarmRepeat->currentIndex());
    }
    if (ModelHas(cmd::yl)) {
        config.SetParamNum(cmd::yl, 0, 1, ComboOf(c_->litera).currentIndex() + 1);
        config.SetParamNum(cmd::yi, 1, 1, ComboOf(c_->module).currentIndex());
        config.SetParamNum(cmd::yb, 0, 1, ComboOf(c_->netMode).currentIndex() + 1);
        config.SetParamNum(cmd::yt, 0, 1, NumberOr(EditOf(c_->timer), 0));
        config.SetParamNum(cmd::sx, 0, 1, ComboOf(c_->faultDelay).currentIndex());
    }
    // Normalization can change loop types, so every row's type-dependent cells are redrawn
    // afterwards.
    rules::UnLoadNormalization(Id(), config);
    for (int r = 1; r <= static_cast<int>(loops_.size()); ++r) {
        DrawTypeCells(r);
    }
}

// The flag is ignored; RunPageCheck receives a redraw callback.
bool PageShleifs::Check_Shleifs(bool) {
    return RunPageCheck(Host(), Sheet(), rules::ShleifsRules(), [this] { Redraw_Shleifs(); });
}

void PageShleifs::Shleifs_SaveType(int r, int type) {
    model::T_ComDevice_Config& config = Host().Config();
    const int loop = LoopOfRow(r);
    config.SetLoopMode(loop, type);
    // Normalization runs after the new mode is set, and the delay and partition cells are redrawn
    // because both depend on the type.
    rules::NormalizeLoopForType(config, loop);
    DrawTypeCells(r);
}

void PageShleifs::DrawTypeCells(int r) {
    const int type = Host().Config().LoopMode(LoopOfRow(r));
    c_->grid->SetCell(ShleifColumn(kTypeColumn), r, LoopTypeText(type));
    DrawDelayCell(r, type);
    DrawPartitionCell(r, type);
    // The row takes the colour of its type.
    c_->grid->viewport()->update();
}

void PageShleifs::Shleifs_SaveDelay(int r, int seconds) {
    model::T_ComDevice_Config& config = Host().Config();
    const int loop = LoopOfRow(r);
    // The delay is forced to 0 for a type without an entry delay, whatever was typed.
    config.SetLoopDelay(loop, rules::HasEntryDelay(config.LoopMode(loop)) ? seconds : 0);
    DrawDelayCell(r, config.LoopMode(loop));
}

void PageShleifs::Shleifs_SaveName(int r, const QString& name) {
    c_->grid->SetCell(ShleifColumn(kNameColumn), r, name);
    Host().Config().SetLoopName(LoopOfRow(r), shell::ToCp1251(name));
}

void PageShleifs::Shleifs_SavePart(int r, int partition) {
    model::T_ComDevice_Config& config = Host().Config();
    const int loop = LoopOfRow(r);
    const int type = config.LoopMode(loop);
    // The partition is forced to 0 for a type without partitions.
    config.BindLoop(loop, rules::LoopTypeWithoutPartition(type) ? 0 : partition);
    DrawPartitionCell(r, type);
}

void PageShleifs::Shleifs_SaveRadio(int r, int item) {
    model::T_ComDevice_Config& config = Host().Config();
    // Item 0 stands for no sensor; item n stands for the n-th registered sensor, matching
    // RefillRadioList.
    const int sensor = item == 0 ? 0 : config.NthRegisteredRadioSensor(item);
    const int column = ShleifColumn(kRadioColumn);
    // A sensor serves one loop at most: it leaves the loop that held it.
    if (sensor != 0) {
        // Only loops 1..BaseLoopCount are searched, and the cleared cell is the one in the row
        // with the same number.
        for (int loop = 1; loop <= model::BaseLoopCount(); ++loop) {
            if (config.ParamNum(cmd::ys, loop, 1) == sensor) {
                config.SetParamNum(cmd::ys, loop, 1, 0);
                c_->grid->SetCell(column, loop, kNoSensor);
            }
        }
    }
    c_->grid->SetCell(
        column, r, sensor != 0 ? shell::ToQString(config.RadioSensorCaption(sensor)) : kNoSensor);
    // The new sensor is written last, after any loop that held it has been cleared.
    config.SetParamNum(cmd::ys, LoopOfRow(r), 1, sensor);
}

void PageShleifs::SHL_SG_LB_Type_Exit(PopupEditor* sender) {
    if (editors::TEditLB* list = AcceptedList(sender)) {
        // The list row is turned into a type code, not stored as an index.
        Shleifs_SaveType(list->Grid()->Row(), LoopTypeOfItem(list->currentRow()));
    }
    // The popup close is always finished, whether or not the value was accepted.
    editors::FinishPopupClose();
}

void PageShleifs::SHL_SG_ME_Delay_Exit(PopupEditor* sender) {
    if (editors::TMaskEdit* edit = AcceptedEdit(sender)) {
        // An empty text counts as 0.
        Shleifs_SaveDelay(edit->Grid()->Row(), edit->text().toInt());
    }
    editors::FinishPopupClose();
}

void PageShleifs::SHL_SG_ME_Name_Exit(PopupEditor* sender) {
    if (editors::TMaskEdit* edit = AcceptedEdit(sender)) {
        Shleifs_SaveName(edit->Grid()->Row(), edit->text());
    }
    editors::FinishPopupClose();
}

void PageShleifs::SHL_SG_LB_Part_Exit(PopupEditor* sender) {
    if (editors::TEditLB* list = AcceptedList(sender)) {
        // The list row is turned into a partition number, counting from 1.
        Shleifs_SavePart(list->Grid()->Row(), list->currentRow() + 1);
    }
    editors::FinishPopupClose();
}

void PageShleifs::SHL_SG_LB_Radio_Exit(PopupEditor* sender) {
    if (editors::TEditLB* list = AcceptedList(sender)) {
        // The list row is passed as is; Shleifs_SaveRadio maps it to a sensor.
        Shleifs_SaveRadio(list->Grid()->Row(), list->currentRow());
    }
    editors::FinishPopupClose();
}

}  // namespace zorvel::pages
