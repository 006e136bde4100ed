/*
 * Builds and runs the page "Расширения": the software update group, the RS-485 channel modes with
 * the "Гранат" radio channel, a hidden ИМ-18(STM) group, and a grid of the expanders in use.
 * BuildControls makes every control once. Create_EXT then places, top to bottom, the groups shown
 * for the current model, and the expander group takes the rest of the sheet. Redraw_EXT and
 * UnLoad_EXT move values between the controls and the configuration only for commands the current
 * model has. A partition chosen in the grid is written to the configuration as soon as its list
 * closes, through EXT_SG_LB_Part_Exit and Extender_SavePart, not by UnLoad_EXT.
 */
#include "pages/ext/page_ext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <algorithm>

#include "editors/editor_factories.h"
#include "editors/item_hint.h"
#include "editors/list_editors.h"
#include "editors/row_coloured_grids.h"
#include "model/com_device_config.h"
#include "model/commands.h"
#include "model/model_counts.h"
#include "pages/page_geometry.h"
#include "pages/page_rows.h"
#include "pages/stored_text.h"
#include "shell/focus_colouring.h"
#include "shell/hint_table.h"
#include "shell/place_row.h"
#include "shell/qt_text.h"

namespace zorvel::pages {

namespace cmd = model::cmd;

// The controls of the page, made by its first Create_EXT.
struct ExtControls {
    QGroupBox* update = nullptr;
    QCheckBox* updateAuto = nullptr;
    Row updateSite;

    QGroupBox* rs485 = nullptr;
    Row channel1, channel2;
    QGroupBox* alt = nullptr;
    QCheckBox* altActive = nullptr;
    QGroupBox* altMode = nullptr;
    QRadioButton* altDouble = nullptr;
    QRadioButton* altReserve = nullptr;

    QGroupBox* im18 = nullptr;
    QCheckBox* im18Enabled = nullptr;

    QGroupBox* expanders = nullptr;
    // Null until the first PlaceExpanderGroup replaces a placeholder table with it; later
    // placements reset it.
    editors::TExtenderSG* grid = nullptr;
    // Shown instead of the grid when no expander is in use.
    QLabel* noExpanders = nullptr;
};

namespace {

constexpr int kSiteLength = 150;
constexpr int kChannelComboWidth = 150;
// Number, type, partition, first loop and loop count.
constexpr int kGridColumns = 5;
// Rows of channel 1 and 2 and the radio channel inside the RS-485 group.
constexpr int kChannelLeft = 15;
constexpr int kChannelTop = 20;
constexpr int kChannelSpare = 50;

// Expander types whose partition applies (indicator units, RFID reader) and those with loops.
bool HasPartition(int type) {
    return type >= 5 && type <= 9;
}
// Type 7 shows its partition and "-" in both loop columns, type 10 the reverse, and a type passing
// neither test, such as 0 or 12, shows "-" in all three.
bool HasLoops(int type) {
    return (type >= 1 && type <= 4) || type == 10 || type == 11;
}

// A label whose buddy is the given control, handed to BindLabelClick, and filling its own
// background.
QLabel* MakeLabel(QWidget& parent, const QString& name, const QString& text, QWidget& buddy) {
    auto* label = new QLabel(text, &parent);
    label->setObjectName(name);
    label->setBuddy(&buddy);
    label->setAutoFillBackground(true);
    shell::BindLabelClick(*label);
    return label;
}

// The row of RS-485 channel n: its list, caption "Канал №n" and row background.
Row MakeChannelRow(Page& page, QWidget& group, int n) {
    Row row;
    // For n = 2 the names are CB_EXT_485_2_MODE for the list, and L_EXT_485_2_MODE_1 and
    // L_EXT_485_2_MODE_0 for the caption and the background.
    const QString base = QString("485_%1_MODE").arg(n);
    auto* combo = MakeCombo(group, ("CB_EXT_" + base).toUtf8().constData(), kChannelComboWidth, {});
    page.TrackFocus(*combo);
    row.editor = combo;
    row.caption = MakeLabel(group, "L_EXT_" + base + "_1", QString("Канал №%1").arg(n), *combo);
    row.back = MakeLabel(group, "L_EXT_" + base + "_0", {}, *combo);
    return row;
}

// Copies the colour of role into both Base and Button, so the field and its button share one
// colour.
void PaintCombo(QComboBox& combo, QPalette::ColorRole role) {
    QPalette palette = combo.palette();
    const QColor colour = combo.palette().color(role);
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    combo.setPalette(palette);
}

// Wraps the name in double quotes for captions and list items.
QString Quoted(const char* name) {
    return "\"" + QString::fromUtf8(name) + "\"";
}

}  // namespace

PageEXT::PageEXT(PageHost& host) : Page(host, PageId::EXT, "Tab_EXT", "Расширения", ExtHints()) {}

PageEXT::~PageEXT() = default;

void PageEXT::Create_EXT() {
    // The controls are the same on every model: made once, then filled and placed again.
    if (!c_) {
        BuildControls();
    }
    // Runs after the controls exist; a hidden tab keeps its controls without placing them.
    ShowTabByModel();
    if (!TabShown(PageId::EXT)) {
        return;
    }
    shell::SetHelp(Sheet(), 1400);
    const int width = SheetClientWidth(Sheet()) - 2 * kPageMargin;
    int y = kGroupGap;
    // Each placer returns the height it used, or 0 for a hidden group, so groups the model lacks
    // take no room.
    y += PlaceUpdateGroup(y, width);
    y += PlaceChannelGroup(y, width);
    // The module ИМ-18(STM) is not offered: its group stays hidden and takes no room, and its
    // value passes through unchanged.
    c_->im18->hide();
    // Gets the rest of the sheet below a gap; its height is not added to y.
    PlaceExpanderGroup(y + kGroupGap, width);
}

void PageEXT::BuildControls() {
    c_ = std::make_unique<ExtControls>();
    ExtControls& c = *c_;
    QWidget& sheet = Sheet();

    c.update = MakeGroup(sheet, "GB_EXT_UpdateSW", "Параметры обновления ПО", 1407);
    c.updateAuto = MakeCheck(*this, *c.update, "CB_EXT_UpdateSW_Auto",
                             "Автоматическая проверка наличия обновления ПО");
    shell::SetHelp(*c.updateAuto, 1408);
    // Width 0 here; PlaceUpdateGroup sizes the editor to the group.
    c.updateSite = MakeRow(
        *this,
        *MakeEdit(*c.update, "E_EXT_UpdateSW_Site", 0, kSiteLength, shell::InputFilter::LineText),
        "Домен обновления ПО");
    SetRowHelp(c.updateSite, 1409);

    c.rs485 = MakeGroup(sheet, "GB_EXT_485", "Режимы работы канала RS-485", 1401);
    c.channel1 = MakeChannelRow(*this, *c.rs485, 1);
    c.channel2 = MakeChannelRow(*this, *c.rs485, 2);
    SetRowHelp(c.channel1, 1401);
    SetRowHelp(c.channel2, 1401);
    // Nested inside the RS-485 group; its title is set afterwards using Quoted.
    c.alt = MakeGroup(*c.rs485, "GB_EXT_Alt", "", 1402);
    c.alt->setTitle("Радиоканал " + Quoted("Гранат"));
    c.altActive = MakeCheck(*this, *c.alt, "CB_EXT_ALT_Active", "Активность");
    shell::SetHelp(*c.altActive, 1403);
    c.altMode =
        MakeGroup(*c.alt, "GB_EXT_ALT_Mode", "Режим отправки сообщений по радиоканалу", 1404);
    // Both radio buttons have the mode group as parent, so checking one unchecks the other.
    c.altDouble = new QRadioButton("дублирование IP/CSD", c.altMode);
    c.altDouble->setObjectName("RB_EXT_ALT_ModeDouble");
    shell::SetHelp(*c.altDouble, 1405);
    c.altReserve = new QRadioButton("резервирование IP/CSD", c.altMode);
    c.altReserve->setObjectName("RB_EXT_ALT_ModeRezerv");
    shell::SetHelp(*c.altReserve, 1406);
    for (QRadioButton* radio : {c.altDouble, c.altReserve}) {
        TrackFocus(*radio);
    }

    c.im18 = MakeGroup(sheet, "GB_EXT_IM_18STM", "Использование модуля ИМ-18(STM)", 111);
    c.im18Enabled = MakeCheck(*this, *c.im18, "CB_EXT_IM_18STM", "Разрешена работа модуля");
    shell::SetHelp(*c.im18Enabled, 112);

    c.expanders = MakeGroup(sheet, "grp_EXT", "Подключенные расширители:", 1410);
    // The leading line breaks push the text down within the label's area.
    c.noExpanders = new QLabel("\n\nНет расширителей", c.expanders);
    c.noExpanders->setObjectName("L_Extender_None");
    c.noExpanders->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

int PageEXT::PlaceUpdateGroup(int top, int width) {
    ExtControls& c = *c_;
    // Command ha decides the whole group; a hidden group returns height 0.
    if (!ModelHas(cmd::ha)) {
        c.update->hide();
        return 0;
    }
    const int inner = width - 2 * kGroupInnerLeft;
    int y = kGroupInnerTop;
    c.updateAuto->setGeometry(kGroupInnerLeft, y, inner, kRowHeight);
    y += kRowHeight + kRowGap;
    const int column = CaptionColumn({&c.updateSite});
    // The editor fills the width left of the caption column, up to the inner right edge.
    c.updateSite.editor->resize(inner - column, kRowHeight);
    // The y reached, with two row gaps below it, becomes the group's height.
    y += PlaceAligned(c.updateSite, kGroupInnerLeft, y, column) + 2 * kRowGap;
    c.update->setGeometry(kPageMargin, top, width, y);
    c.update->show();
    return y;
}

int PageEXT::PlaceChannelGroup(int top, int width) {
    ExtControls& c = *c_;
    const bool hasModes = ModelHas(cmd::mr);
    const bool hasRadio = ModelHas(cmd::rf);
    if (!hasModes && !hasRadio) {
        c.rs485->hide();
        return 0;
    }
    // The title, the "Активность" row and its gap, then the mode group's own height
    // (kGroupInnerTop + kRowHeight + 2·kRowGap) and one more gap below it.
    const int altHeight =
        kGroupInnerTop + kRowHeight + kRowGap + kGroupInnerTop + kRowHeight + 2 * kRowGap + kRowGap;
    // 30 covers the title and margins; the channel row counts only with command mr, and the radio
    // group plus a gap only with rf.
    const int height = 30 + (hasModes ? kRowHeight : 0) + (hasRadio ? altHeight + kGroupGap : 0);
    c.rs485->setGeometry(kPageMargin, top, width, height);
    c.rs485->show();
    // Width inside the frame; the second channel starts at its middle.
    const int w = c.rs485->contentsRect().width();

    const int rowWidth = (kChannelSpare - w) / 2;
    const int h = shell::PlaceRow(kChannelLeft, kChannelTop, rowWidth, nullptr, c.channel1.editor,
                                  nullptr, c.channel1.caption, c.channel1.back);
    // Refilled on every placement, so the items and what can be chosen follow the current model.
    FillChannelLists();
    // The second channel is shown only when command mr has an index on this model.
    const bool second = ModelHasIndexed(cmd::mr);
    SetRowVisible(c.channel2, second);
    if (second) {
        shell::PlaceRow(w / 2 + kChannelLeft, kChannelTop, rowWidth, nullptr, c.channel2.editor,
                        nullptr, c.channel2.caption, c.channel2.back);
    }

    c.alt->setVisible(hasRadio);
    if (hasRadio) {
        const int altWidth = w - 2 * kGroupGap;
        // Placed below the channel row: kChannelTop + that row's height + 10.
        c.alt->setGeometry(kGroupGap, kChannelTop + h + 10, altWidth, altHeight);
        const int inner = altWidth - 2 * kGroupInnerLeft;
        c.altActive->setGeometry(kGroupInnerLeft, kGroupInnerTop, inner, kRowHeight);
        const int modeTop = kGroupInnerTop + kRowHeight + kRowGap;
        c.altMode->setGeometry(kGroupInnerLeft, modeTop, inner,
                               kGroupInnerTop + kRowHeight + 2 * kRowGap);
        // The mode group's inner width is split into two equal halves, one per button.
        const int half = (inner - 2 * kGroupInnerLeft) / 2;
        c.altDouble->setGeometry(kGroupInnerLeft, kGroupInnerTop, half, kRowHeight);
        c.altReserve->setGeometry(kGroupInnerLeft + half, kGroupInnerTop, half, kRowHeight);
    }
    return height;
}

// Both lists begin with "ВЫКЛЮЧЕН". Channel 1 is fixed on models with two channels; on the
// models with the radio channel its "Гранат" item has no value the file can hold, so it is shown
// but cannot be chosen.
void PageEXT::FillChannelLists() {
    QComboBox& first = ComboOf(c_->channel1);
    QComboBox& second = ComboOf(c_->channel2);
    const QString off = "ВЫКЛЮЧЕН";
    const QString bus = Quoted("Кворла-485");
    // Both lists are cleared first, so a refill for another model does not append to the old
    // items.
    first.clear();
    second.clear();
    // Channel 1 can be changed on radio models or where mr has no index; on two-channel models
    // without rf it is locked.
    first.setEnabled(ModelHas(cmd::rf) || !ModelHasIndexed(cmd::mr));
    first.addItem(off);
    second.addItem(off);
    if (ModelHas(cmd::rf)) {
        first.addItems({bus, Quoted("Гранат")});
        // A combo box's default model is a QStandardItemModel; item 2 is the "Гранат" entry.
        static_cast<QStandardItemModel*>(first.model())->item(2)->setEnabled(false);
        // Radio models start on "Кворла-485" and two-channel models on "ВЫКЛЮЧЕН"; models with
        // neither keep only "ВЫКЛЮЧЕН" in both lists.
        first.setCurrentIndex(1);
    } else if (ModelHasIndexed(cmd::mr)) {
        first.addItem(bus);
        second.addItem(bus);
        first.setCurrentIndex(0);
    }
    PaintCombo(first, QPalette::Button);
    PaintCombo(second, QPalette::Base);
}

void PageEXT::PlaceExpanderGroup(int top, int width) {
    ExtControls& c = *c_;
    if (!ModelHas(cmd::rl)) {
        c.expanders->hide();
        return;
    }
    const int height = SheetClientHeight(Sheet()) - top - kPageMargin;
    c.expanders->setGeometry(kPageMargin, top, width, height);
    c.expanders->show();
    // The grid and the "Нет расширителей" label share this area; Redraw_EXT shows one of them.
    const QRect area(kRowGap, kGroupInnerTop, width - 2 * kRowGap,
                     height - kGroupInnerTop - kRowGap);
    c.noExpanders->setGeometry(area);

    if (c.grid != nullptr) {
        // On the first placement, a QTableWidget named SG_Extender is handed to
        // ReplacePlaceholder, which returns the grid kept in c.grid.
        c.grid->Reset();
        c.grid->setGeometry(area);
    } else {
        auto* placeholder = new QTableWidget(c.expanders);
        placeholder->setObjectName("SG_Extender");
        placeholder->setGeometry(area);
        c.grid = editors::ReplacePlaceholder<editors::TExtenderSG>(Host().Config(), placeholder);
    }
    editors::TExtenderSG& grid = *c.grid;
    shell::SetHelp(grid, 1410);
    // One row per expander the model supports plus the title row; Redraw_EXT cuts it down to the
    // expanders in use.
    grid.SetRowCount(model::ExpanderCount() + 1);
    grid.SetColCount(kGridColumns);
    const QString titles[kGridColumns] = {"№", " Тип расширителя ", " Раздел ", " Шлейф начала ",
                                          " Число шлейфов "};
    const QFontMetrics metrics = grid.fontMetrics();
    // The width of n letters Ж, the unit for column widths.
    const auto letters = [&metrics](qsizetype n) {
        return metrics.horizontalAdvance(QString(n, QChar(u'Ж')));
    };
    const int line = editors::TEditSG::GridLineWidth();
    // Column 0 gets four letters; columns 2..4 get as many letters as their titles have characters
    // (" Раздел " has 8), plus two grid lines each.
    int others = letters(4) + 2 * line;
    grid.SetColWidth(0, others);
    for (int col = 2; col < kGridColumns; ++col) {
        const int columnWidth = letters(titles[col].size()) + 2 * line;
        grid.SetColWidth(col, columnWidth);
        others += columnWidth;
    }
    // Column 1 takes what remains of the viewport after the other columns and four grid lines.
    grid.SetColWidth(1, grid.viewport()->width() - others - 4 * line);
    for (int col = 0; col < kGridColumns; ++col) {
        grid.SetCell(col, 0, titles[col]);
    }

    // Column 0 gets no editor, so its entry is never read.
    const int columnHints[kGridColumns] = {0, 1411, 1412, 1413, 1414};
    for (int col = 1; col < kGridColumns; ++col) {
        // Columns 1..4 each get a list and a popup editor; only column 2's list is filled, with
        // partitions 1..PartitionCount().
        editors::ColumnEditorSet* list = editors::NewEditorList(c.grid, col);
        editors::PopupEditor* popup = editors::NewListEditor(c.grid, list, col);
        shell::SetHelp(*popup, columnHints[col]);
        if (col == 2) {
            auto* partitions = static_cast<editors::TEditLB*>(popup->Editor());
            for (int p = 1; p <= model::PartitionCount(); ++p) {
                partitions->addItem(QString::number(p));
            }
            // Closing the partition list calls EXT_SG_LB_Part_Exit, which writes the choice at
            // once.
            popup->OnHide = [this](editors::PopupEditor* sender) { EXT_SG_LB_Part_Exit(sender); };
        }
    }
    grid.SetScrollBars(false, true);
    grid.LayOutNow();
}

void PageEXT::Redraw_EXT() {
    const model::T_ComDevice_Config& config = Host().Config();
    ExtControls& c = *c_;
    // Each group is read only when the model has its command; the others keep what they show.
    if (ModelHas(cmd::ha)) {
        c.updateAuto->setChecked(config.ParamFlag(cmd::ha, 0, 1));
        EditOf(c.updateSite).setText(shell::ToQString(config.ParamText(cmd::hs, 0, 1)));
    }
    if (ModelHas(cmd::mr)) {
        // The stored mode is the list index itself, so 0 is "ВЫКЛЮЧЕН".
        ComboOf(c.channel1).setCurrentIndex(config.ParamNum(cmd::mr, 1, 1));
        ComboOf(c.channel2).setCurrentIndex(config.ParamNum(cmd::mr, 2, 1));
    }
    if (ModelHas(cmd::rf)) {
        // Flag rf is the activity; flag rd picks the radio button, set for "дублирование" and
        // clear for "резервирование".
        c.altActive->setChecked(config.ParamFlag(cmd::rf, 0, 1));
        (config.ParamFlag(cmd::rd, 0, 1) ? c.altDouble : c.altReserve)->setChecked(true);
    }
    if (ModelHas(cmd::ir)) {
        c.im18Enabled->setChecked(config.ParamFlag(cmd::ir, 0, 1));
    }
    if (!ModelHas(cmd::rl)) {
        return;
    }
    editors::TExtenderSG& grid = *c.grid;
    // The title row plus one row per expander in use; fewer than 2 rows means none, and the label
    // replaces the grid.
    const int rows = config.UsedExpanderCount() + 1;
    grid.SetRowCount(rows);
    grid.setVisible(rows >= 2);
    c.noExpanders->setVisible(rows < 2);
    const QString none = "-";
    for (int r = 1; r < rows; ++r) {
        // Grid row r shows the r-th expander in use; column 0 holds that expander's number, not r.
        const int e = config.NthUsedExpander(r);
        const int type = config.ExpanderType(e);
        grid.SetCell(0, r, QString::number(e));
        grid.SetCell(1, r, shell::ToQString(config.ExpanderTypeText(e)));
        grid.SetCell(2, r,
                     HasPartition(type) ? shell::ToQString(config.ExpanderPartitionText(e)) : none);
        grid.SetCell(3, r,
                     HasLoops(type) ? shell::ToQString(config.ExpanderFirstLoopText(e)) : none);
        grid.SetCell(4, r,
                     HasLoops(type) ? shell::ToQString(config.ExpanderLoopCountText(e)) : none);
        // Only the partition column of types that have a partition gets a list editor; every other
        // cell gets none.
        if (HasPartition(type)) {
            editors::AssignCellEditor<editors::TEditLB>(c.grid, r, 2);
        } else {
            editors::AssignCellEditor(c.grid, nullptr, r, 2);
        }
        for (int col : {1, 3, 4}) {
            editors::AssignCellEditor(c.grid, nullptr, r, col);
        }
    }
    grid.viewport()->update();
}

void PageEXT::UnLoad_EXT() {
    model::T_ComDevice_Config& config = Host().Config();
    ExtControls& c = *c_;
    // Written only for commands the model has, as in Redraw_EXT; expander partitions are not
    // written here.
    if (ModelHas(cmd::ha)) {
        config.SetParamFlag(cmd::ha, 0, 1, c.updateAuto->isChecked());
        config.SetParamText(cmd::hs, 0, 1,
                            LineTextOf(EditOf(c.updateSite), config.ParamText(cmd::hs, 0, 1)));
    }
    if (ModelHas(cmd::mr)) {
        // The list index is stored as the mode, the inverse of Redraw_EXT.
        config.SetParamNum(cmd::mr, 1, 1, ComboOf(c.channel1).currentIndex());
        config.SetParamNum(cmd::mr, 2, 1, ComboOf(c.channel2).currentIndex());
    }
    if (ModelHas(cmd::rf)) {
        config.SetParamFlag(cmd::rf, 0, 1, c.altActive->isChecked());
        // A checked "дублирование" stores rd as set, and "резервирование" stores it as clear.
        config.SetParamFlag(cmd::rd, 0, 1, c.altDouble->isChecked());
    }
    if (ModelHas(cmd::ir)) {
        config.SetParamFlag(cmd::ir, 0, 1, c.im18Enabled->isChecked());
    }
}

void PageEXT::EXT_SG_LB_Part_Exit(editors::PopupEditor* sender) {
    auto* list = qobject_cast<editors::TEditLB*>(sender->Editor());
    editors::EditedGrid* grid = list != nullptr ? list->Grid() : nullptr;
    // Saved only when the grid accepted the edit; list row 0 is partition 1, so row k gives
    // partition k + 1.
    if (grid != nullptr && grid->EditAccepted) {
        Extender_SavePart(grid->Row(), list->currentRow() + 1);
    }
    editors::FinishPopupClose();
}

void PageEXT::Extender_SavePart(int row, int partition) {
    // The grid and the expanders belong to command rl; without it, nothing is changed.
    if (!ModelHas(cmd::rl)) {
        return;
    }
    c_->grid->SetCell(2, row, QString::number(partition));
    // The grid row maps to the expander through NthUsedExpander, as in Redraw_EXT.
    Host().Config().SetExpanderPartition(Host().Config().NthUsedExpander(row), partition);
}

}  // namespace zorvel::pages
