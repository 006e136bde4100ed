/*
 * Builds, fills and reads back the "Режимы" page for the current model. Create_Mode builds the
 * controls once through BuildControls and again only when they no longer stand last on their
 * sheet. It then sets the model's texts and stacks the SIM, converter, guard and general groups
 * downward; each Create_Mode_* returns the height it used, so the next group starts below it.
 * Redraw_Mode copies configuration values into the controls and UnLoad_Mode copies them back, each
 * value guarded by model command checks. Check_Mode runs the mode rules and redraws after a
 * default is stored.
 */
#include "pages/mode/page_mode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>

#include "model/commands.h"
#include "model/parameter_schema.h"
#include "pages/mode/mode_texts.h"
#include "pages/page_check.h"
#include "pages/page_geometry.h"
#include "pages/page_order.h"
#include "pages/page_rows.h"
#include "pages/up_down.h"
#include "rules/mode_rules.h"
#include "shell/focus_colouring.h"
#include "shell/hint_table.h"

namespace zorvel::pages {

namespace cmd = model::cmd;
using shell::InputFilter;

// The controls of the page, kept from build to build where they may be; the groups may stand on
// "Общие".
struct ModeControls {
    // Always made on the page's own sheet, even when the other groups go to "Общие"; it is hidden
    // there.
    QGroupBox* sim = nullptr;
    Row attempts, delay, master;
    QLabel* simModeCaption = nullptr;
    QRadioButton* symmetric = nullptr;
    QRadioButton* reserved = nullptr;

    QGroupBox* konvert = nullptr;
    Row devMode, type18kHz;

    QGroupBox* guard = nullptr;
    QCheckBox* unlockMode = nullptr;
    QCheckBox* lockNoIP = nullptr;
    QCheckBox* radioKTS = nullptr;
    // Written by Redraw_Mode and by user clicks on lockNoIP or radioKTS; Mode_LockNoIP_GPRS_Enable
    // reads it to restore the check.
    bool lockNoIPTag = false;  // the remembered state of lockNoIP

    QGroupBox* general = nullptr;
    QCheckBox* logEnable = nullptr;
    QLabel* accelCaption = nullptr;
    QSlider* accel = nullptr;
    QLabel* accelValue = nullptr;
    Row masterIP, powerOffMode, ruleSms;
    QCheckBox* typeGsm = nullptr;

    // Deletes the controls of an earlier build; the sheets own them otherwise.
    void DeleteWidgets() {
        // Deleting a group deletes the controls made in it through Qt's parent ownership, so the
        // Row and pointer members are left dangling until BuildControls replaces the struct.
        delete sim;
        delete konvert;
        delete guard;
        delete general;
    }
};

namespace {

constexpr int kNumberEditWidth = 40;
constexpr int kComboWidth = 250;
constexpr int kShortComboWidth = 60;
constexpr int kAccelValueWidth = 50;

// Places the check box on its own row as wide as the row, so that the row lights up whole; the
// row height when shown, else 0.
int PlaceCheck(QCheckBox& box, bool show, int left, int top, int width, int hint) {
    // The box gets its place and help even when it is hidden; only the returned 0 keeps the
    // following rows from leaving a gap for it.
    shell::SetHelp(box, hint);
    box.setGeometry(left, top, width, kRowHeight);
    box.setVisible(show);
    return show ? box.height() + kRowGap : 0;
}

}  // namespace

// Nothing is built here; the controls come with the first Create.
PageMode::PageMode(PageHost& host) : Page(host, PageId::Mode, "Tab_Mode", "Режимы", ModeHints()) {}

PageMode::~PageMode() = default;

// A model without SIM cards has no tab of modes: its groups go on the page "Общие".
bool PageMode::BuildsOnAnotherSheet() const {
    return !ModelHas(cmd::cm);
}

void PageMode::Create_Mode() {
    // The tab is shown or hidden first, before any control is placed.
    ShowTabByModel();
    const bool hasSims = ModelHas(cmd::cm);
    // The SIM group always stays on Sheet(); home is only where the other three groups go.
    QWidget& home = hasSims ? Sheet() : Host().SheetOf(PageId::Common);
    // The controls are kept and, when the sheet changes, moved; they stay the last on their
    // sheet, as a build after the page "Общие" would place them.
    if (c_ && c_->general->parentWidget() != &home) {
        // setParent puts each group at the end of home's children, with general last, so the check
        // below finds them in place and keeps them. It also hides them, but each Create_Mode_*
        // sets the visibility again.
        for (QWidget* group : {c_->konvert, c_->guard, c_->general}) {
            group->setParent(&home);
        }
    }
    // A fresh build is made when nothing is built yet or when other widgets were added to home
    // after general; the old controls are deleted first.
    if (!c_ || home.children().constLast() != c_->general) {
        BuildControls(home);
    }
    // This runs on every build, including when the controls are kept, because the texts follow the
    // current model.
    SetModelTexts();
    if (hasSims) {
        shell::SetHelp(Sheet(), 200);
    }
    const int width = SheetClientWidth(home) - 2 * kPageMargin;
    // On its own sheet the first group starts one gap below the top; on "Общие" it starts where
    // that page's groups end.
    int top = hasSims ? kGroupGap : Host().Common_NextGroupTop();
    // A hidden group returns 0 and adds no gap. A shown SIM group of height 180 starts the next
    // group at top + 180 + kGroupGap.
    if (const int used = Create_Mode_SIM(hasSims, top, width)) {
        top += used + kGroupGap;
    }
    // The converter and guard groups exclude each other: a model with cmd::pe shows only the
    // converter group.
    const bool converter = ModelHas(cmd::pe);
    if (const int used = Create_Mode_Konvert(converter, top, width)) {
        top += used + kGroupGap;
    }
    if (const int used = Create_Mode_Guard(!converter, top, width)) {
        top += used + kGroupGap;
    }
    // The general group is always shown and stands last, so its returned height is not needed.
    Create_Mode_Common(true, top, width);
}

// Replaces the controls of an earlier build, with the groups on the sheet home; their model's
// texts are set apart.
void PageMode::BuildControls(QWidget& home) {
    if (c_) {
        c_->DeleteWidgets();
    }
    c_ = std::make_unique<ModeControls>();
    c_->sim = MakeGroup(Sheet(), "GB_Mode_SIM", "Режим выбора SIM-карты:", 210);
    QWidget& sim = *c_->sim;
    c_->attempts = MakeRow(
        *this, *MakeEdit(sim, "E_Mode_SIM_CountConect", kNumberEditWidth, 2, InputFilter::Digital),
        "Число неудачных попыток связи перед переключением(1..20):", nullptr,
        "UD_Mode_SIM_CountConect");
    c_->simModeCaption = new QLabel("Режим выбора SIM-карты:", &sim);
    c_->simModeCaption->setObjectName("L_Mode_SIMMode");
    c_->symmetric = MakeRadio(*this, sim, "RB_Mode_SIMSymmetr", "симметричный");
    c_->reserved = MakeRadio(*this, sim, "RB_Mode_SIMRezerv", "резервированный");
    // Switching the mode toggles both buttons; each call reads the reserved button, so both calls
    // end in the same state.
    for (QRadioButton* button : {c_->symmetric, c_->reserved}) {
        QObject::connect(button, &QRadioButton::toggled, button,
                         [this](bool) { RB_Mode_SIM_Select(c_->reserved->isChecked()); });
    }
    c_->delay =
        MakeRow(*this, *MakeEdit(sim, "E_Mode_SIMDelay", kNumberEditWidth, 3, InputFilter::Digital),
                "Задержка возврата на основную SIM-карту (1..120):", " мин.", "UD_Mode_SIMDelay");
    c_->master = MakeRow(*this, *MakeCombo(sim, "CB_Mode_SIM_Master", kShortComboWidth, {"1", "2"}),
                         "Основная SIM-карта :");

    c_->konvert = MakeGroup(home, "GB_Mode_Konvert", "Режимы функционирования конвертора", 240);
    c_->devMode = MakeRow(*this,
                          *MakeCombo(*c_->konvert, "CB_Mode_DevMode", kComboWidth,
                                     {"не выбран", "18кГц", "ContactID"}),
                          "Тип протокола контролируемого прибора");
    // The type row's enabled state follows the protocol on every index change, including the
    // changes Redraw_Mode makes.
    QObject::connect(&ComboOf(c_->devMode), &QComboBox::currentIndexChanged, c_->konvert,
                     [this] { CB_Mode_DevMode_Change(); });
    c_->type18kHz = MakeRow(*this,
                            *MakeCombo(*c_->konvert, "CB_Mode_Type18kHz", kComboWidth,
                                       {"Зорвел", "Фаркон (Ласта-3/6, Фаркон-3)"}),
                            "Протокол прибора, использующего 18кГц");

    c_->guard = MakeGroup(home, "GB_Mode_Guard", "Режимы функционирования охранного прибора", 220);
    // The text is left empty here; SetModelTexts gives it the current model's caption.
    c_->unlockMode = MakeCheck(*this, *c_->guard, "CB_Mode_UnlockMode", {});
    c_->lockNoIP = MakeCheck(*this, *c_->guard, "CB_Mode_LockNoIP", {});
    c_->radioKTS = MakeCheck(*this, *c_->guard, "CB_Mode_RadioKTS",
                             "Разрешено использование тревожной кнопки на радиобрелке");
    // A click on radioKTS also copies lockNoIP's check into lockNoIPTag. clicked fires only for
    // user clicks, not for setChecked.
    for (QCheckBox* box : {c_->lockNoIP, c_->radioKTS}) {
        QObject::connect(box, &QCheckBox::clicked, box, [this] { CB_Mode_LockNoIPClick(); });
    }

    c_->general = MakeGroup(home, "GB_Mode_Common", "Общие режимы", 230);
    QWidget& general = *c_->general;
    c_->logEnable = MakeCheck(*this, general, "CB_Mode_LogEnable", "разрешено ведение LOG-файла");
    c_->accel = new QSlider(Qt::Horizontal, &general);
    c_->accel->setObjectName("TB_Mode_Accel");
    c_->accel->setTickPosition(QSlider::TicksBelow);
    // With a page step of 1, a click beside the handle moves it by one step only.
    c_->accel->setPageStep(1);
    c_->accel->setAutoFillBackground(true);
    // The slider becomes the page's last focused control when it takes the focus.
    TrackFocus(*c_->accel);
    QObject::connect(c_->accel, &QSlider::valueChanged, c_->accel,
                     [this] { TB_Mode_AccelChange(); });
    c_->accelCaption = new QLabel("Датчик удара/наклона", &general);
    c_->accelCaption->setObjectName("L_Mode_Accel");
    c_->accelValue = new QLabel(&general);
    c_->accelValue->setObjectName("L_Mode_Accel_2");
    for (QLabel* label : {c_->accelCaption, c_->accelValue}) {
        label->setBuddy(c_->accel);
        label->setAutoFillBackground(true);
        shell::BindLabelClick(*label);
    }
    // The items are left empty here; SetModelTexts fills them for the model.
    c_->masterIP = MakeRow(*this, *MakeCombo(general, "CB_Mode_MasterIP", kComboWidth, {}),
                           "Тип ведущего канала");
    c_->powerOffMode =
        MakeRow(*this,
                *MakeCombo(general, "CB_Mode_PowerOffMode", kComboWidth,
                           {"низкому уровню на входе РЕЗЕРВ", "высокому уровню на входе РЕЗЕРВ"}),
                "Извещение о переходе на 'резерв' по");
    c_->ruleSms = MakeRow(*this, *MakeCombo(general, "CB_Mode_RuleSMS", kComboWidth, {}),
                          "Управление при помощи SMS");
    c_->typeGsm = MakeCheck(*this, general, "CB_Mode_TypeGSM", "GSM-антенна внешняя");
}

// The captions and lists that differ from model to model, as a new build shows them.
void PageMode::SetModelTexts() {
    c_->unlockMode->setText(mode_texts::UnlockModeCaption());
    c_->lockNoIP->setText(mode_texts::LockNoIPCaption());
    QComboBox& master = ComboOf(c_->masterIP);
    // Clearing first keeps a kept control from stacking the previous model's items on top of the
    // new ones.
    master.clear();
    master.addItems(mode_texts::MasterChannelItems());
    QComboBox& rule = ComboOf(c_->ruleSms);
    rule.clear();
    rule.addItems(mode_texts::RuleSmsItems());
    // The parameter's default value is preselected as the index; Redraw_Mode replaces it with the
    // configured value when the model has cmd::rc.
    rule.setCurrentIndex(model::ParamLimit(cmd::rc, 1, model::kLimitDef));
}

int PageMode::Create_Mode_SIM(bool show, int top, int width) {
    QGroupBox& group = *c_->sim;
    SetRowHelp(c_->attempts, 211);
    SetRowHelp(c_->delay, 213);
    SetRowHelp(c_->master, 214);
    for (QWidget* control :
         {static_cast<QWidget*>(c_->simModeCaption), static_cast<QWidget*>(c_->symmetric),
          static_cast<QWidget*>(c_->reserved)}) {
        shell::SetHelp(*control, 212);
    }
    // The same column goes to all three PlaceAligned calls, so the three rows share one alignment.
    const int column = CaptionColumn({&c_->attempts, &c_->delay, &c_->master});
    int y = kGroupInnerTop;
    y += PlaceAligned(c_->attempts, kGroupInnerLeft, y, column) + kRowGap;
    // The mode buttons stand in the right two thirds, "резервированный" rightmost.
    const int third = (width - 2 * kGroupInnerLeft) / 3;
    const int radioHeight = c_->symmetric->sizeHint().height();
    c_->simModeCaption->setGeometry(kGroupInnerLeft, y, third, radioHeight);
    c_->symmetric->setGeometry(kGroupInnerLeft + third, y, third, radioHeight);
    c_->reserved->setGeometry(kGroupInnerLeft + 2 * third, y, third, radioHeight);
    y += radioHeight + kRowGap;
    y += PlaceAligned(c_->delay, kGroupInnerLeft, y, column) + kRowGap;
    y += PlaceAligned(c_->master, kGroupInnerLeft, y, column) + kRowGap;
    // This fixed sum is the least height; the group grows to y + kRowGap when the placed rows need
    // more. With kRowHeight 21 and a radio height of 17, the sum is 21 + 21 + 17 + 21 + 30 = 110.
    const int height = 2 * kRowHeight + radioHeight + kRowHeight + 30;
    group.setGeometry(kPageMargin, top, width, std::max(height, y + kRowGap));
    group.setVisible(show);
    // The group's real height is returned, so the caller adds the larger of the two values.
    return show ? group.height() : 0;
}

int PageMode::Create_Mode_Konvert(bool show, int top, int width) {
    QGroupBox& group = *c_->konvert;
    SetRowHelp(c_->devMode, 241);
    SetRowHelp(c_->type18kHz, 242);
    const int column = CaptionColumn({&c_->devMode, &c_->type18kHz});
    int y = kGroupInnerTop;
    y += PlaceAligned(c_->devMode, kGroupInnerLeft, y, column) + kRowGap;
    // The second row's height is not added, because the group's height is fixed.
    PlaceAligned(c_->type18kHz, kGroupInnerLeft, y, column);
    const int height = 2 * kRowHeight + 30;
    group.setGeometry(kPageMargin, top, width, height);
    group.setVisible(show);
    return show ? height : 0;
}

int PageMode::Create_Mode_Guard(bool show, int top, int width) {
    QGroupBox& group = *c_->guard;
    // The group shows only when at least one of its three boxes applies to the model.
    show = show && (ModelHas(cmd::ci) || ModelHas(cmd::rm) || ModelHas(cmd::kb));
    int y = kGroupInnerTop;
    const int rowWidth = width - 2 * kGroupInnerLeft;
    y += PlaceCheck(*c_->unlockMode, ModelHas(cmd::rm), kGroupInnerLeft, y, rowWidth, 221);
    y += PlaceCheck(*c_->lockNoIP, ModelHas(cmd::ci), kGroupInnerLeft, y, rowWidth,
                    mode_texts::LockNoIPHint());
    y += PlaceCheck(*c_->radioKTS, ModelHas(cmd::kb), kGroupInnerLeft, y, rowWidth, 222);
    // With two boxes shown at height h, y rises by 2(h + kRowGap), so the height is 2h + kRowGap +
    // 30. With none shown, it is 30 - kRowGap.
    const int height = y - kGroupInnerTop + 30 - kRowGap;
    group.setGeometry(kPageMargin, top, width, height);
    group.setVisible(show);
    return show ? height : 0;
}

int PageMode::Create_Mode_Common(bool show, int top, int width) {
    QGroupBox& group = *c_->general;
    const int half = width / 2;
    int y = kGroupInnerTop;
    // The log box is always shown and takes the left half of the first row.
    PlaceCheck(*c_->logEnable, true, kGroupInnerLeft, y, half - 2 * kGroupInnerLeft, 231);

    // The tilt sensor in the right half of the first row; the track bar leaves room for its value.
    const bool tilt = ModelHas(cmd::al);
    // The caption is as wide as its text in the label's own font, plus kGroupInnerLeft of spacing.
    const int captionWidth =
        c_->accelCaption->fontMetrics().horizontalAdvance(c_->accelCaption->text()) +
        kGroupInnerLeft;
    // For width 700 and a caption width of 150, the bar gets 700 - 350 - 150 - 50 -
    // kGroupInnerLeft = 150 - kGroupInnerLeft.
    const int barWidth = width - half - captionWidth - kAccelValueWidth - kGroupInnerLeft;
    c_->accelCaption->setGeometry(half, y, captionWidth, kRowHeight);
    c_->accel->setGeometry(half + captionWidth, y, barWidth, kRowHeight + 4);
    // The range comes from the model's limits for cmd::al and is set even when the sensor is
    // hidden.
    c_->accel->setRange(model::ParamLimit(cmd::al, 1, model::kLimitMin),
                        model::ParamLimit(cmd::al, 1, model::kLimitMax));
    c_->accelValue->setGeometry(half + captionWidth + barWidth, y, kAccelValueWidth, kRowHeight);
    for (QWidget* control :
         {static_cast<QWidget*>(c_->accelCaption), static_cast<QWidget*>(c_->accel),
          static_cast<QWidget*>(c_->accelValue)}) {
        shell::SetHelp(*control, 232);
        control->setVisible(tilt);
    }
    // The first row takes its height and two gaps whether the tilt sensor is shown or not.
    y += kRowHeight + 2 * kRowGap;

    // Caption and combo rows with the combos at the tilt sensor's left edge.
    const struct {
        const Row& row;
        bool shown;
        int hint;
    } rows[] = {
        {c_->masterIP, ModelHas(cmd::gi) && ModelHas(cmd::mc), 233},
        {c_->powerOffMode, ModelHas(cmd::pr), 234},
        {c_->ruleSms, ModelHas(cmd::rc), 235},
    };
    for (const auto& r : rows) {
        SetRowHelp(r.row, r.hint);
        SetRowVisible(r.row, r.shown);
        if (r.shown) {
            // A hidden row takes no vertical room; the rows below move up.
            y += PlaceAligned(r.row, kGroupInnerLeft, y, half - kGroupInnerLeft) + kRowGap;
        }
    }
    y += PlaceCheck(*c_->typeGsm, ModelHas(cmd::at), kGroupInnerLeft, y,
                    width - 2 * kGroupInnerLeft, 236);
    const int height = y + kRowGap;
    group.setGeometry(kPageMargin, top, width, height);
    group.setVisible(show);
    return show ? height : 0;
}

void PageMode::Redraw_Mode() {
    const model::T_ComDevice_Config& config = Host().Config();
    // SIM values are read only for models with SIM cards; otherwise the controls keep their last
    // values.
    if (ModelHas(cmd::cm)) {
        c_->attempts.upDown->SetRange(model::ParamLimit(cmd::ca, 1, model::kLimitMin),
                                      model::ParamLimit(cmd::ca, 1, model::kLimitMax));
        c_->attempts.upDown->SetPosition(config.ParamNum(cmd::ca, 0, 1));
        // Any value of cmd::cm other than kReservedSimMode shows as symmetric.
        const bool reserved = config.ParamNum(cmd::cm, 0, 1) == rules::kReservedSimMode;
        (reserved ? c_->reserved : c_->symmetric)->setChecked(true);
        // Called directly because toggled fires only on a change: when the right button is already
        // checked, no signal updates the rows.
        RB_Mode_SIM_Select(reserved);
        c_->delay.upDown->SetRange(model::ParamLimit(cmd::cm, 2, model::kLimitMin),
                                   model::ParamLimit(cmd::cm, 2, model::kLimitMax));
        c_->delay.upDown->SetPosition(config.ParamNum(cmd::cm, 0, 2));
        // The configuration counts SIM cards from 1 and the combo from 0, so SIM 2 becomes index
        // 1.
        ComboOf(c_->master).setCurrentIndex(config.MasterSim() - 1);
    }
    if (ModelHas(cmd::rc)) {
        ComboOf(c_->ruleSms).setCurrentIndex(config.ParamNum(cmd::rc, 0, 1));
    }
    if (ModelHas(cmd::pe)) {
        ComboOf(c_->devMode).setCurrentIndex(config.ParamNum(cmd::pe, 0, 1));
        // Called directly as well, because currentIndexChanged does not fire when the index stays
        // the same.
        Mode_Type18kHz_Enable();
        ComboOf(c_->type18kHz).setCurrentIndex(config.ParamNum(cmd::pm, 0, 1));
    }
    if (ModelHas(cmd::rm)) {
        c_->unlockMode->setChecked(config.ParamFlag(cmd::es, 0, 1));
    }
    // The box is set for every model, without a command check, and its state becomes the
    // remembered choice.
    c_->lockNoIP->setChecked(config.ParamFlag(cmd::ci, 0, 1));
    c_->lockNoIPTag = c_->lockNoIP->isChecked();
    // GPRS counts as on when the model has no cmd::gi, or when cmd::sm is nonzero.
    Mode_LockNoIP_GPRS_Enable(!ModelHas(cmd::gi) || config.ParamNum(cmd::sm, 0, 1) != 0);
    if (ModelHas(cmd::ie)) {
        Mode_LockNoIP_LAN_Enable(config.ParamNum(cmd::ie, 0, 1) != 0);
    }
    if (ModelHas(cmd::kb)) {
        c_->radioKTS->setChecked(config.ParamFlag(cmd::kb, 0, 1));
    }
    c_->logEnable->setChecked(config.ParamFlag(cmd::lf, 0, 1));
    if (ModelHas(cmd::ie)) {
        ComboOf(c_->masterIP).setCurrentIndex(config.ParamNum(cmd::mc, 0, 1));
    }
    if (ModelHas(cmd::pr)) {
        ComboOf(c_->powerOffMode).setCurrentIndex(config.ParamNum(cmd::pr, 0, 1));
    }
    if (ModelHas(cmd::al)) {
        c_->accel->setValue(config.ParamNum(cmd::al, 0, 1));
        // The value label is set directly, because valueChanged fires only when the value differs.
        TB_Mode_AccelChange();
    }
    if (ModelHas(cmd::at)) {
        c_->typeGsm->setChecked(config.ParamFlag(cmd::at, 1, 1));
    }
}

void PageMode::UnLoad_Mode() {
    model::T_ComDevice_Config& config = Host().Config();
    if (ModelHas(cmd::cm)) {
        // The same unguarded and guarded pattern as in Redraw_Mode, in reverse.
        config.SetParamNum(cmd::ca, 0, 1, NumberOr(EditOf(c_->attempts), 0));
        // The symmetric mode is stored as 1.
        config.SetParamNum(cmd::cm, 0, 1, c_->reserved->isChecked() ? rules::kReservedSimMode : 1);
        config.SetParamNum(cmd::cm, 0, 2, NumberOr(EditOf(c_->delay), 0));
        // Back from the combo's index to the SIM number counted from 1.
        config.SetMasterSim(ComboOf(c_->master).currentIndex() + 1);
    }
    if (ModelHas(cmd::rc)) {
        config.SetParamNum(cmd::rc, 0, 1, ComboOf(c_->ruleSms).currentIndex());
    }
    if (ModelHas(cmd::pe)) {
        config.SetParamNum(cmd::pe, 0, 1, ComboOf(c_->devMode).currentIndex());
        config.SetParamNum(cmd::pm, 0, 1, ComboOf(c_->type18kHz).currentIndex());
    }
    if (ModelHas(cmd::rm)) {
        config.SetParamFlag(cmd::es, 0, 1, c_->unlockMode->isChecked());
    }
    config.SetParamFlag(cmd::ci, 0, 1, c_->lockNoIP->isChecked());
    if (ModelHas(cmd::kb)) {
        config.SetParamFlag(cmd::kb, 0, 1, c_->radioKTS->isChecked());
    }
    config.SetParamFlag(cmd::lf, 0, 1, c_->logEnable->isChecked());
    if (ModelHas(cmd::mc)) {
        config.SetParamNum(cmd::mc, 0, 1, ComboOf(c_->masterIP).currentIndex());
    }
    if (ModelHas(cmd::pr)) {
        config.SetParamNum(cmd::pr, 0, 1, ComboOf(c_->powerOffMode).currentIndex());
    }
    if (ModelHas(cmd::al)) {
        config.SetParamNum(cmd::al, 0, 1, c_->accel->value());
    }
    if (ModelHas(cmd::at)) {
        config.SetParamFlag(cmd::at, 1, 1, c_->typeGsm->isChecked());
    }
}

bool PageMode::Check_Mode(bool) {
    // The redraw callback lets a stored default show in the controls before the next fault is
    // asked.
    return RunPageCheck(Host(), Sheet(), rules::ModeRules(), [this] { Redraw_Mode(); });
}

void PageMode::RB_Mode_SIM_Select(bool reserved) {
    SetRowEnabled(c_->delay, reserved);
    SetRowEnabled(c_->master, reserved);
}

void PageMode::TB_Mode_AccelChange() {
    c_->accelValue->setText(TrackBarValue(c_->accel->value()));
}

void PageMode::CB_Mode_DevMode_Change() {
    Mode_Type18kHz_Enable();
}

void PageMode::Mode_Type18kHz_Enable() {
    // The 18 kHz type row is enabled only for index 1, "18кГц".
    SetRowEnabled(c_->type18kHz, ComboOf(c_->devMode).currentIndex() == 1);
}

void PageMode::CB_Mode_LockNoIPClick() {
    c_->lockNoIPTag = c_->lockNoIP->isChecked();
}

void PageMode::Mode_LockNoIP_GPRS_Enable(bool on) {
    // Only on restores the check; off leaves it as it is.
    if (on && c_->lockNoIPTag) {
        c_->lockNoIP->setChecked(true);
    }
    c_->lockNoIP->setEnabled(true);
}

void PageMode::Mode_LockNoIP_LAN_Enable(bool on) {
    // The LAN channel goes through the same logic as GPRS.
    Mode_LockNoIP_GPRS_Enable(on);
}

}  // namespace zorvel::pages
