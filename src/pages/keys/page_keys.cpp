/*
 * Builds and fills the key page: a two-setting TouchMemory group that shows only on models with
 * cmd::os, a grid with one row per key under a title row, popup editors for the grid's columns,
 * and a hide-codes check box and clear tool below the grid. Create_Keys must run before
 * Redraw_Keys and UnLoad_Keys. It makes the controls on its first build on a model with cmd::ua,
 * then sizes and places them for the current model on every call. Redraw_Keys copies the config
 * into the controls and remembers the TouchMemory values it showed, so UnLoad_Keys writes back
 * only what the user changed. The iButton poller runs only while the code editor holds the focus.
 */
#include "pages/keys/page_keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "editors/editor_factories.h"
#include "editors/font_size.h"
#include "editors/key_grid.h"
#include "editors/list_editors.h"
#include "editors/mask_editors.h"
#include "model/commands.h"
#include "model/model_counts.h"
#include "model/options/option_tables.h"
#include "pages/keys/ibutton_poller.h"
#include "pages/keys/keys_controls.h"
#include "pages/keys/keys_layout.h"
#include "pages/masked_edit.h"
#include "pages/page_check.h"
#include "pages/page_geometry.h"
#include "pages/page_order.h"
#include "rules/keys_rules.h"
#include "shell/focus_colouring.h"
#include "shell/hint_table.h"
#include "shell/qt_text.h"

namespace zorvel::pages {

namespace cmd = model::cmd;
using editors::PopupEditor;
using editors::TKeySG;

namespace {

constexpr int kCryModeWidth = 330;
constexpr int kCryCodeWidth = 160;
// Passed as the length of the name column's text editor.
constexpr int kNameEditorLength = 8;
// Used twice: as the length of the hex code editor, and in SetColumnWidths, where twelve '0'
// characters in the code font set the least width of the code column.
constexpr int kCodeLength = 12;

// Item order matters: Redraw_Keys selects the item whose index equals the stored number, and
// UnLoad_Keys stores the current index, so item 0 stands for stored 0 and item 1 for stored 1.
const QStringList kCryModes = {"без защиты от копирования + УВС (любого типа)",
                               "с защитой от копирования + УВС (адресный)"};

}  // namespace

// The poller is made here so that Create_Keys can stop it even on models without keys, where the
// page's controls are never built.
PageKeys::PageKeys(PageHost& host)
    : Page(host, PageId::Keys, "Tab_Keys", "Ключи", KeysHints()),
      c_(std::make_unique<KeysControls>()),
      poller_(std::make_unique<IButtonPoller>()),
      gridPlace_(new QWidget(&Sheet())) {
    // The grid is made with the page's controls; until then this keeps its place in the Tab
    // order, ahead of the button bar.
    gridPlace_->setFocusPolicy(Qt::TabFocus);
    gridPlace_->hide();
}

PageKeys::~PageKeys() = default;

// Null until the first Create_Keys on a model with cmd::ua.
TKeySG* PageKeys::Grid() const {
    return c_->grid;
}

void PageKeys::Create_Keys() {
    ShowTabByModel();
    // Stopped before anything else, so no poll keeps running while the page is rebuilt or left
    // unbuilt.
    poller_->Stop();
    // Without cmd::ua nothing is built or placed, and controls from an earlier model stay as they
    // were.
    if (!ModelHas(cmd::ua)) {
        return;
    }
    BuildControls();
    shell::SetHelp(Sheet(), 700);
    const int width = SheetClientWidth(Sheet());
    const int top = Create_CryGroup(width);
    // The grid runs from under the TouchMemory group down to the bottom of the sheet. It leaves
    // room either for the clear button (models with cmd::uz) or for one row, where the check box
    // goes.
    const int below = ModelHas(cmd::uz) ? kClearButtonHeight : kRowHeight;
    Create_Grid(top, SheetClientHeight(Sheet()) - top - below);
    CreateEditors();
    // The widths read the title cells and the geometry that Create_Grid set. PlaceBelowGrid then
    // needs the widths to put the check box under the code column.
    SetColumnWidths();
    c_->grid->LayOutNow();
    PlaceBelowGrid();
}

// The template of the page's first grid, where the grid's place in the Tab order was kept.
QTableWidget* PageKeys::FirstGrid() {
    // Runs once, because BuildControls calls it only while the grid is null.
    auto* placeholder = new QTableWidget(&Sheet());
    placeholder->setObjectName(rules::kKeysGrid);
    // Chains the new grid right after the holder. Deleting the holder then drops it from the chain
    // and leaves the grid in its slot, ahead of the button bar.
    QWidget::setTabOrder(gridPlace_, placeholder);
    delete gridPlace_;
    gridPlace_ = nullptr;
    return placeholder;
}

// The controls are the same on every model with keys: made with the first build, then placed
// again, the grid reset to be filled anew.
void PageKeys::BuildControls() {
    if (c_->grid == nullptr) {
        c_->grid = editors::ReplacePlaceholder<TKeySG>(Host().Config(), FirstGrid());
    }
    // Reset on every build, so rows left from an earlier model do not stay.
    c_->grid->Reset();
    // Set on every build, so codes are hidden after each Create_Keys. Redraw_Keys copies this flag
    // into the check box.
    c_->grid->HideCodes = true;
    // A built TouchMemory group means the rest was built earlier too, so only the clear list needs
    // hiding.
    if (c_->cry != nullptr) {
        c_->clearList->hide();
        return;
    }
    c_->cry =
        MakeGroup(Sheet(), "GB_KEY_Cry", "Параметры использования интерфейса TouchMemory", 720);
    c_->cryMode = MakeRow(*this, *MakeCombo(*c_->cry, "CB_KEY_CryMode", kCryModeWidth, kCryModes),
                          "Режим TouchMemory");
    QLineEdit& secret = MakeMaskedEdit(*c_->cry, rules::kCryCodeEdit, kCryCodeWidth,
                                       ">hhhh-hhhh-hhhh-hhhh", shell::InputFilter::Hex);
    // Leaving the field normalises its text. Entering it does nothing.
    shell::OnFocusChange(secret, [this](bool entered) {
        if (!entered) {
            E_KEY_CryCodeExit();
        }
    });
    c_->cryCode = MakeRow(*this, secret, "Секретный ключ, записываемый в DS1961");

    c_->hideCodes = MakeCheck(*this, Sheet(), "CB_HideKeyCodes", "Скрывать коды");
    // clicked, not toggled: setChecked in Redraw_Keys emits no clicked signal, so the grid flag
    // changes only on a user click.
    QObject::connect(c_->hideCodes, &QCheckBox::clicked, [this] { CB_HideKeyCodesClick(); });
    BuildClearTool();
}

// Returns the height it uses, so the grid starts below the group. It returns 0 when the group is
// hidden, so the grid starts at the top of the sheet.
int PageKeys::Create_CryGroup(int width) {
    QGroupBox& group = *c_->cry;
    const bool shown = ModelHas(cmd::os);
    group.setVisible(shown);
    if (!shown) {
        return 0;
    }
    SetRowHelp(c_->cryMode, 721);
    SetRowHelp(c_->cryCode, 722);
    // One caption column for both rows, so the two editors line up.
    const int column = CaptionColumn({&c_->cryMode, &c_->cryCode});
    int y = kGroupInnerTop;
    for (const Row* row : {&c_->cryMode, &c_->cryCode}) {
        y += PlaceAligned(*row, kGroupInnerLeft, y, column) + kRowGap;
    }
    // The group's height is the two editors plus 40 pixels. For example, two 21-pixel editors give
    // a height of 82.
    const int height = c_->cryMode.editor->height() + c_->cryCode.editor->height() + 40;
    group.setGeometry(0, 0, width, height);
    return height;
}

void PageKeys::Create_Grid(int top, int height) {
    TKeySG& grid = *c_->grid;
    grid.Tag = 1;
    grid.setGeometry(0, top, SheetClientWidth(Sheet()), height);
    shell::SetHelp(grid, ModelHas(cmd::sn) ? 711 : 710);
    // SetCell and SetColCount take the column first and the row second.
    grid.SetColCount(KeyColumnsOfModel().count);
    // One row more than there are keys, for the title row 0. For example, 32 keys give 33 rows.
    grid.SetRowCount(model::KeyCount() + 1);
    grid.SetScrollBars(false, true);
    // Rows are 5 pixels taller than the font's line height.
    grid.SetDefaultRowHeight(grid.fontMetrics().height() + 5);
    const KeyColumns columns = KeyColumnsOfModel();
    grid.SetCell(0, 0, "№");
    grid.SetCell(kNameColumn, 0, "Пользователь");
    grid.SetCell(kModeColumn, 0, "Режим работы");
    grid.SetCell(kCodeColumn, 0, "Код управления");
    // A column index of 0 means the model has no such column, since column 0 holds the key
    // numbers.
    if (columns.fob > 0) {
        grid.SetCell(columns.fob, 0, "Р");
    }
    if (columns.parts > 0) {
        grid.SetCell(columns.parts, 0, "Разделы");
    }
    for (int k = 1; k <= model::KeyCount(); ++k) {
        grid.SetCell(0, k, QString::number(k));
    }
    grid.show();
}

void PageKeys::CreateEditors() {
    TKeySG* grid = c_->grid;
    const KeyColumns columns = KeyColumnsOfModel();
    // Gives each popup its hint and routes its hiding to the matching close handler, called
    // through the member pointer with the popup as sender.
    auto bind = [this](PopupEditor* popup, int hint, void (PageKeys::*close)(PopupEditor*)) {
        shell::SetHelp(*popup, hint);
        popup->OnHide = [this, close](PopupEditor* sender) { (this->*close)(sender); };
        return popup;
    };
    bind(editors::NewTextEditor(grid, nullptr, kNameColumn, kNameEditorLength),
         ModelHas(cmd::sn) ? 713 : 712, &PageKeys::CloseName);

    PopupEditor* modes =
        bind(editors::NewKeyListEditor(grid, nullptr, kModeColumn), 714, &PageKeys::CloseType);
    auto* modeList = static_cast<editors::TEditLB*>(modes->Editor());
    // The list is filled in option order, records 1 to OptionCount, so list row n-1 shows record
    // n.
    for (int n = 1; n <= model::OptionCount(model::OptionTable::KeyType); ++n) {
        modeList->addItem(shell::ToQString(model::OptionText(
            model::OptionTable::KeyType, model::OptionRecordAt(model::OptionTable::KeyType, n))));
    }

    // The fob list, where the model has one, and the hex editor both join one editor set on the
    // code column.
    editors::ColumnEditorSet* codes = editors::NewEditorList(grid, kCodeColumn);
    if (HasFobList()) {
        bind(editors::NewListEditor(grid, codes, kCodeColumn), 715, &PageKeys::CloseRadio);
    }
    PopupEditor* code = bind(editors::NewHexEditor(grid, codes, kCodeColumn, kCodeLength), 715,
                             &PageKeys::CloseCode);
    QFont codeFont = editors::WithSizeOf(grid->font(), grid->font(), 2);
    codeFont.setFamily("Courier New");
    codeFont.setBold(true);
    code->Editor()->setFont(codeFont);
    // Entering the editor records its text and starts the poller. Leaving it stops the poller, so
    // the reader types into the editor only while the editor has the focus.
    shell::OnFocusChange(*code->Editor(), [this, editor = code->Editor()](bool entered) {
        if (entered) {
            KEY_SG_ME_Code_Enter(*editor);
        } else {
            poller_->Stop();
        }
    });

    if (columns.fob > 0) {
        bind(editors::NewCheckBoxEditor(grid, nullptr, columns.fob), 717,
             &PageKeys::CloseRadioMode);
    }
    if (columns.parts > 0) {
        PopupEditor* parts = bind(editors::NewCheckListEditor(grid, nullptr, columns.parts), 718,
                                  &PageKeys::CloseParts);
        static_cast<editors::TEditCLB*>(parts->Editor())->addItems(PartitionItems());
    }
}

// Gives each column a fixed width, then hands the spare width to the partitions column or splits
// it between name and code. For example, with a client width of 600 and 500 used, rest is 100.
// With partitions, that column gets 100 less one grid line. Without them, name and code get 50
// each. With a rest of 101, name gets 50 and code 51.
void PageKeys::SetColumnWidths() {
    TKeySG& grid = *c_->grid;
    const KeyColumns columns = KeyColumnsOfModel();
    const QFontMetrics metrics(grid.font());
    const int wide = metrics.horizontalAdvance('W');
    const int pad = 8;
    const QFont codeFont = [&] {
        QFont font = editors::WithSizeOf(grid.font(), grid.font(), 2);
        font.setFamily("Courier New");
        return font;
    }();
    std::vector<int> widths(columns.count);
    // Room for three 'W' characters, which covers the key numbers.
    widths[0] = 3 * wide;
    widths[kNameColumn] = metrics.horizontalAdvance(grid.Cell(kNameColumn, 0)) + pad;
    // The title stays readable where the first mode's name is shorter.
    widths[kModeColumn] = std::max(metrics.horizontalAdvance(grid.Cell(kModeColumn, 0)),
                                   metrics.horizontalAdvance(shell::ToQString(model::OptionName(
                                       model::OptionTable::KeyType,
                                       model::OptionRecordAt(model::OptionTable::KeyType, 1))))) +
                          pad;
    // The column fits at least twelve zeros in the code font, or the title if the title is wider.
    widths[kCodeColumn] =
        std::max(metrics.horizontalAdvance(grid.Cell(kCodeColumn, 0)),
                 QFontMetrics(codeFont).horizontalAdvance(QString(kCodeLength, '0'))) +
        pad;
    if (columns.fob > 0) {
        widths[columns.fob] = 2 * wide;
    }
    // The partitions column still counts 0 here, since the vector starts at zero, plus one grid
    // line for each column.
    int used = 0;
    for (const int width : widths) {
        used += width + TKeySG::GridLineWidth();
    }
    // Removes the frame on both sides and the width of the vertical scroll bar that Create_Grid
    // turned on.
    const int client = grid.width() - 2 * grid.frameWidth() -
                       grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    const int rest = std::max(0, client - used);
    if (columns.parts > 0) {
        // The partitions column is never narrower than one 'W'.
        widths[columns.parts] = std::max(rest - TKeySG::GridLineWidth(), wide);
    } else {
        widths[kNameColumn] += rest / 2;
        widths[kCodeColumn] += rest - rest / 2;
    }
    for (int col = 0; col < columns.count; ++col) {
        grid.SetColWidth(col, widths[col]);
    }
}

void PageKeys::PlaceBelowGrid() {
    TKeySG& grid = *c_->grid;
    // QRect::bottom is top + height - 1, so adding 1 gives the first pixel under the grid.
    const int top = grid.geometry().bottom() + 1;
    c_->hideCodes->setGeometry(grid.x() + ColumnLeft(grid, kCodeColumn), top,
                               grid.ColWidth(kCodeColumn), kRowHeight);
    c_->hideCodes->show();
    PlaceClearTool(top);
}

void PageKeys::Redraw_Keys() {
    const model::T_ComDevice_Config& config = Host().Config();
    if (ModelHas(cmd::os)) {
        auto& mode = ComboOf(c_->cryMode);
        auto& secret = EditOf(c_->cryCode);
        // The stored number is used directly as the combo index.
        mode.setCurrentIndex(config.ParamNum(cmd::ow, 0, 1));
        secret.setText(QString::fromStdString(rules::CryCodeText(config.ParamText(cmd::os, 1, 1))));
        // The values are read back from the controls after setting them, so the comparison in
        // UnLoad_Keys uses the text as the masked edit shows it.
        shownCryMode_ = mode.currentIndex();
        shownCryCode_ = secret.text();
    }
    RedrawFobList();
    c_->hideCodes->setChecked(c_->grid->HideCodes);
    for (int k = 1; k <= model::KeyCount(); ++k) {
        RedrawRow(k);
    }
}

// Only the TouchMemory settings are written here. The grid's values are stored by the close
// handlers as each cell is edited.
void PageKeys::UnLoad_Keys() {
    if (!ModelHas(cmd::os)) {
        return;
    }
    // Values stay as read until the user changes their control.
    model::T_ComDevice_Config& config = Host().Config();
    const int mode = ComboOf(c_->cryMode).currentIndex();
    // An unchanged index leaves the stored value as it is, even one the combo could not show.
    if (mode != shownCryMode_) {
        config.SetParamNum(cmd::ow, 0, 1, mode);
    }
    const QString secret = EditOf(c_->cryCode).text();
    if (secret != shownCryCode_) {
        config.SetParamText(cmd::os, 1, 1, rules::CryCodeOfField(secret.toStdString()));
    }
}

// The mode argument is ignored. A failed check redraws the page through the callback.
bool PageKeys::Check_Keys(bool) {
    return RunPageCheck(Host(), Sheet(), rules::KeysRules(), [this] { Redraw_Keys(); });
}

void PageKeys::E_KEY_CryCodeExit() {
    auto& edit = EditOf(c_->cryCode);
    // The text goes through CryCodeOfField and back through CryCodeText, so the field always shows
    // the normalised form of what was typed.
    edit.setText(QString::fromStdString(
        rules::CryCodeText(rules::CryCodeOfField(edit.text().toStdString()))));
}

void PageKeys::CB_HideKeyCodesClick() {
    c_->grid->HideCodes = c_->hideCodes->isChecked();
    // The grid draws codes according to HideCodes, so the viewport has to be repainted to show the
    // change.
    c_->grid->viewport()->update();
}

void PageKeys::KEY_SG_ME_Code_Enter(QWidget& editor) {
    codeAtEnter_ = static_cast<QLineEdit&>(editor).text();
    poller_->Start(editor);
}

}  // namespace zorvel::pages
