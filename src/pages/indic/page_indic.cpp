/*
 * Builds and lays out the "Индикация" page. BuildControls makes the controls of four groups and,
 * while the shape stays, only refreshes their model-dependent parts; the Create_Indic_* functions
 * then set ranges, hints and visibility and stack the groups down the sheet, each returning the
 * height it used so the next group's top follows it. A row is shown only when the model has its
 * parameter, and the duty and SNMP groups hide whole when the model lacks om or se. The order of
 * calls in Create_Indic is the vertical order of the groups: duty, remote indicator, signalling,
 * SNMP.
 */
#include "pages/indic/page_indic.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <functional>
#include <initializer_list>

#include "model/commands.h"
#include "model/model_counts.h"
#include "model/parameter_schema.h"
#include "pages/indic/indic_controls.h"
#include "pages/indic_texts.h"
#include "pages/page_geometry.h"
#include "pages/page_order.h"
#include "pages/server_edits.h"
#include "pages/up_down.h"
#include "shell/hint_table.h"
#include "shell/place_row.h"

namespace zorvel::pages {

namespace cmd = model::cmd;
using shell::InputFilter;

namespace {

// Widths in pixels; the partition grid shares the combo width so both line up in the editor
// column.
constexpr int kNumberEditWidth = 40;
constexpr int kComboWidth = 220;
constexpr int kTrackBarWidth = 120;
constexpr int kPartsGridWidth = kComboWidth;
constexpr int kCommunityWidth = 150;
constexpr int kAddressWidth = 120;
constexpr int kPortEditWidth = 50;

// Runs action on a left click on the label.
class LabelClickAction : public QObject {
  public:
    // Parented to the label, so it is deleted with it; it watches the label through its own event
    // filter.
    LabelClickAction(QLabel& label, std::function<void()> action)
        : QObject(&label), action_(std::move(action)) {
        label.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A left press is consumed (true), so the label never sees it; every other event passes on
        // unchanged.
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            action_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> action_;
};

// A check box without text, its caption a label beside it.
QCheckBox* MakeBareCheck(QWidget& parent, const char* name) {
    // Only the box is sized: its hint width and the common row height, so it lines up with the
    // other editors.
    auto* box = new QCheckBox(&parent);
    box->setObjectName(name);
    box->setAutoFillBackground(true);
    box->resize(box->sizeHint().width(), kRowHeight);
    return box;
}

void SetZummerRange(QSlider& zummer) {
    // The slider spans the schema minimum and maximum of bv's first value.
    zummer.setRange(model::ParamLimit(cmd::bv, 1, model::kLimitMin),
                    model::ParamLimit(cmd::bv, 1, model::kLimitMax));
}

// The up-down steps within the schema range of the key's first value.
void SetSchemaRange(const Row& row, std::uint8_t key) {
    row.upDown->SetRange(model::ParamLimit(key, 1, model::kLimitMin),
                         model::ParamLimit(key, 1, model::kLimitMax));
}

// One row of a group for PlaceGroup: whether the model shows it and its hint number. row refers
// into c_, so it stays valid as long as the controls do.
struct GroupRow {
    const Row& row;
    bool shown;
    int hint;
};

// Lays out the shown rows of a group one below the other and sizes the group: as high as its
// shown rows plus 30, or what they take; the height used (0 when hidden).
int PlaceGroup(QGroupBox& group, bool show, int top, int width, int column,
               std::initializer_list<GroupRow> rows) {
    int y = kGroupInnerTop;
    int shown = 0;
    // Help and visibility are set on every row, shown or not; only shown rows take vertical space.
    for (const GroupRow& r : rows) {
        SetRowHelp(r.row, r.hint);
        SetRowVisible(r.row, r.shown);
        if (r.shown) {
            y += PlaceAligned(r.row, kGroupInnerLeft, y, column) + kRowGap;
            ++shown;
        }
    }
    // With three rows shown, for example, the height is at least 3 * kRowHeight + 30, or the space
    // the rows took plus one gap if that is more.
    const int height = std::max(shown * kRowHeight + 30, y + kRowGap);
    group.setGeometry(kPageMargin, top, width, height);
    group.setVisible(show);
    // A hidden group is still positioned, but reports 0 so the caller adds no height.
    return show ? height : 0;
}

}  // namespace

PageIndic::PageIndic(PageHost& host)
    : Page(host, PageId::Indic, "Tab_Indic", "Индикация", IndicHints()) {}

PageIndic::~PageIndic() = default;

void PageIndic::Create_Indic() {
    // The tab is shown or hidden first; BuildControls must come before the Create_Indic_* calls,
    // which all dereference c_.
    ShowTabByModel();
    BuildControls();
    shell::SetHelp(Sheet(), 300);
    // The groups span the sheet's client width less the page margin on each side.
    const int width = SheetClientWidth(Sheet()) - 2 * kPageMargin;
    int top = kGroupGap;
    // A hidden duty group returns 0, so neither its height nor a gap is added and the next group
    // moves up.
    if (const int used = Create_Indic_DUTY(ModelHas(cmd::om), top, width)) {
        top += used + kGroupGap;
    }
    top += Create_Indic_Guard2(true, top, width) + kGroupGap;
    top += Create_Indic_Guard1(true, top, width) + kGroupGap;
    // The SNMP group is last, so its height is not needed.
    Create_Indic_SNMP(ModelHas(cmd::se), top, width);
}

// The controls are the same for every model: kept ones get the new model's range and partitions,
// and the unit text they had when made, which sets the unit's width when placed.
void PageIndic::BuildControls() {
    const bool stays = ShapeStays({});
    // With controls kept, only the model-dependent parts change. The signal blockers matter:
    // refilling an empty zone combo selects item 0, and without the blocker E_Indic_ZoneChange
    // would store zone 1 over the configured zone; a new slider range could likewise fire the
    // unit-text handler.
    if (c_ && stays) {
        auto* zummer = static_cast<QSlider*>(c_->zummer.editor);
        const QSignalBlocker quietZummer(zummer);
        SetZummerRange(*zummer);
        c_->zummer.unit->setText(TrackBarValue(0));
        auto* zone = static_cast<QComboBox*>(c_->zone.editor);
        const QSignalBlocker quietZone(zone);
        zone->clear();
        zone->addItems(PartitionItems("раздел"));
        c_->sirenaPartsGrid->List().SetItems(PartitionItems("Раздел"));
        return;
    }
    if (c_) {
        // Deleting the four groups deletes their child controls with them, as Qt parents own their
        // children; the old struct is then replaced.
        c_->DeleteWidgets();
    }
    c_ = std::make_unique<IndicControls>();

    c_->duty = MakeGroup(Sheet(), "GB_Indic_Duty",
                         "Параметры формирования сообщения \"Дежурный режим\" ", 310);
    c_->dutyActive = MakeCheck(*this, *c_->duty, "CB_Indic_DutyActive",
                               "Функция формирования сообщения активна ");
    // The label beside the text-less check box serves as its clickable caption.
    c_->dutyActiveBack = new QLabel(c_->duty);
    c_->dutyActiveBack->setObjectName("L_Indic_DutyActive");
    c_->dutyActiveBack->setBuddy(c_->dutyActive);
    c_->dutyActiveBack->setAutoFillBackground(true);
    new LabelClickAction(*c_->dutyActiveBack, [this] { L_Indic_DutyActive_Click(); });
    // The box is the connection's context, so the connection ends when the box is deleted.
    QObject::connect(c_->dutyActive, &QCheckBox::toggled, c_->dutyActive,
                     [this] { CB_Indic_DutyActiveClick(); });
    c_->dutyDelay = MakeRow(
        *this, *MakeEdit(*c_->duty, "E_Indic_DutyDelay", kNumberEditWidth, 2, InputFilter::Digital),
        "Периодичность формирования сообщений (1-48) ", " часов", "UD_Indic_DutyDelay");

    c_->guard2 = MakeGroup(Sheet(), "GB_Indic_Guard2", "Выносной индикатор", 320);
    QWidget& guard2 = *c_->guard2;
    c_->extIndic = MakeRow(
        *this, *MakeEdit(guard2, "E_Indic_ExtIndic", kNumberEditWidth, 3, InputFilter::Digital),
        "Сброс индикации \"памяти тревог\" после снятия через", " секунд ", "UD_Indic_ExtIndic");
    c_->extIndicOff = MakeRow(
        *this,
        *MakeCombo(guard2, "CB_Indic_ExtIndicOff", kComboWidth, indic_texts::ArmingModeItems()),
        "Режим работы после постановки на охрану");
    auto* zone = MakeCombo(guard2, "CB_Indic_Zone", kComboWidth, PartitionItems("раздел"));
    c_->zone = MakeRow(*this, *zone, "Привязка к разделу");
    // The zone handler writes the configuration on every change of item.
    QObject::connect(zone, &QComboBox::currentIndexChanged, zone, [this] { E_Indic_ZoneChange(); });

    c_->guard1 = MakeGroup(Sheet(), "GB_Indic_Guard1", "Индикация и сигнализация ", 330);
    QWidget& guard1 = *c_->guard1;
    auto* zummer = new QSlider(Qt::Horizontal, &guard1);
    zummer->setObjectName("TB_Indic_IntZummer");
    zummer->setTickPosition(QSlider::TicksBelow);
    zummer->setPageStep(1);
    zummer->setAutoFillBackground(true);
    // Four pixels taller than a row.
    zummer->resize(kTrackBarWidth, kRowHeight + 4);
    SetZummerRange(*zummer);
    c_->zummer = MakeRow(*this, *zummer, "Громкость встроенного зуммера (выкл,1..4)", " (выкл)");
    c_->zummer.unit->setObjectName("L_Indic_IntZummer_2");
    QObject::connect(zummer, &QSlider::valueChanged, zummer,
                     [this] { TB_Indic_IntZummerChange(); });
    c_->extZummer =
        MakeRow(*this, *MakeBareCheck(guard1, "CB_Indic_ExtZummer"), "Внешний зуммер включен");
    c_->extZummer.caption->setObjectName("L_Indic_ExtZumm");
    // A click on the caption toggles the bare check box beside it.
    new LabelClickAction(*c_->extZummer.caption, [this] { L_Indic_ExtZumm_Click(); });
    c_->sirena = MakeRow(
        *this, *MakeEdit(guard1, "E_Indic_Sirena", kNumberEditWidth, 3, InputFilter::Digital),
        "Время работы сирены (1..999,  0 - выключена)", " секунд", "UD_Indic_Sirena");
    c_->sirenaPartsGrid = new SirenPartsGrid(&guard1);
    c_->sirenaPartsGrid->resize(kPartsGridWidth, kRowHeight);
    c_->sirenaPartsGrid->List().SetItems(PartitionItems("Раздел"));
    // Closing the partition list stores the checked partitions at once.
    c_->sirenaPartsGrid->List().OnExit = [this] { PARTS_CLB_Exit(); };
    c_->sirenaParts = MakeRow(*this, *c_->sirenaPartsGrid, "Привязка сирены к разделам");
    c_->sirenaRadio = MakeRow(
        *this,
        *MakeCombo(guard1, "CB_Indic_SirenaRadio", kComboWidth, indic_texts::SirenRadioItems()),
        "Сирена при неисправности радиодатчика");
    c_->caseMode = MakeRow(
        *this, *MakeCombo(guard1, "CB_Indic_Mode", kComboWidth, indic_texts::CaseIndicationItems()),
        "Режим работы индикации на корпусе");
    c_->dropKts = MakeRow(
        *this, *MakeEdit(guard1, "E_Indic_DropKTS_Time", kNumberEditWidth, 3, InputFilter::Digital),
        "Время индикации тревоги КТС (1..999,  0 - индикации нет)", " секунд",
        "UD_Indic_DropKTS_Time");

    c_->snmp = MakeGroup(Sheet(), "GB_Indic_SNMP", "Параметры функционирования сервиса SNMP ", 350);
    QWidget& snmp = *c_->snmp;
    c_->trapEnable =
        MakeRow(*this, *MakeBareCheck(snmp, "CB_SNMP_trap_en"), "Разрешена работа SNMP ");
    c_->community = MakeRow(
        *this, *MakeEdit(snmp, "E_SNMP_community", kCommunityWidth, 16, InputFilter::TextSpace),
        "Сообщество ");
    c_->managerAddress =
        MakeRow(*this, *MakeIpEdit(snmp, "E_SNMP_addr_mng", kAddressWidth), "Адрес SNMP-менеджера");
    c_->managerPort =
        MakeRow(*this, *MakeEdit(snmp, "E_SNMP_port_mng", kPortEditWidth, 5, InputFilter::Digital),
                "Порт менеджера");
    c_->trapPeriod =
        MakeRow(*this, *MakeEdit(snmp, "E_SNMP_trap_loop", kPortEditWidth, 5, InputFilter::Digital),
                "Периодичность TRAP", "мин.");
    c_->agentPort = MakeRow(
        *this, *MakeEdit(snmp, "E_SNMP_port_agent", kPortEditWidth, 5, InputFilter::Digital),
        "Порт агента");
}

int PageIndic::Create_Indic_DUTY(bool show, int top, int width) {
    QGroupBox& group = *c_->duty;
    shell::SetHelp(*c_->dutyActive, 311);
    shell::SetHelp(*c_->dutyActiveBack, 311);
    SetRowHelp(c_->dutyDelay, 312);
    // The up-down starts one above the schema minimum, because the stored minimum 0 means off and
    // the check box gives it instead.
    c_->dutyDelay.upDown->SetRange(model::ParamLimit(cmd::om, 1, model::kLimitMin) + 1,
                                   model::ParamLimit(cmd::om, 1, model::kLimitMax));
    int y = kGroupInnerTop;
    const int rowWidth = width - 2 * kGroupInnerLeft;
    // The check box and its caption label are placed as one row over the group's inner width.
    y += shell::PlaceRow(kGroupInnerLeft, y, rowWidth, nullptr, c_->dutyActive, nullptr, nullptr,
                         c_->dutyActiveBack) +
         kRowGap;
    y += PlaceAligned(c_->dutyDelay, kGroupInnerLeft, y, CaptionColumn({&c_->dutyDelay})) + kRowGap;
    // The floor is two rows plus 30, the two rows of this group.
    const int height = std::max(2 * kRowHeight + 30, y + kRowGap);
    group.setGeometry(kPageMargin, top, width, height);
    group.setVisible(show);
    return show ? height : 0;
}

int PageIndic::Create_Indic_Guard1(bool show, int top, int width) {
    // Ranges are set on every Create, so a change of model gets its own schema limits.
    SetSchemaRange(c_->sirena, cmd::st);
    SetSchemaRange(c_->dropKts, cmd::km);
    // The siren row's hint depends on whether the model has the al parameter.
    const int hint = ModelHas(cmd::al) ? 335 : 334;
    return PlaceGroup(*c_->guard1, show, top, width, AlignedColumn(),
                      {
                          {c_->zummer, ModelHas(cmd::bv), 331},
                          {c_->extZummer, ModelHas(cmd::eb), 332},
                          {c_->sirena, ModelHas(cmd::st), hint},
                          {c_->sirenaParts, ModelHas(cmd::sz), 333},
                          {c_->sirenaRadio, ModelHas(cmd::ry), 337},
                          {c_->caseMode, ModelHas(cmd::im), 336},
                          {c_->dropKts, ModelHas(cmd::km), 338},
                      });
}

int PageIndic::Create_Indic_Guard2(bool show, int top, int width) {
    SetSchemaRange(c_->extIndic, cmd::el);
    return PlaceGroup(*c_->guard2, show, top, width, AlignedColumn(),
                      {
                          {c_->extIndic, ModelHas(cmd::el), 321},
                          {c_->extIndicOff, ModelHas(cmd::ed), 322},
                          {c_->zone, ModelHas(cmd::ez), 323},
                      });
}

// The signalling and remote indicator rows share one caption column.
int PageIndic::AlignedColumn() const {
    // Both the signalling and remote indicator groups call this, so their captions end at the same
    // column.
    return CaptionColumn({&c_->zummer, &c_->extZummer, &c_->sirena, &c_->sirenaParts,
                          &c_->sirenaRadio, &c_->caseMode, &c_->dropKts, &c_->extIndic,
                          &c_->extIndicOff, &c_->zone});
}

int PageIndic::Create_Indic_SNMP(bool show, int top, int width) {
    // Every row is shown because the whole group already hides without se. The list order is the
    // vertical order, so the community row is placed last although built second.
    return PlaceGroup(*c_->snmp, show, top, width,
                      CaptionColumn({&c_->trapEnable, &c_->community, &c_->managerAddress,
                                     &c_->managerPort, &c_->trapPeriod, &c_->agentPort}),
                      {
                          {c_->trapEnable, true, 351},
                          {c_->managerAddress, true, 352},
                          {c_->managerPort, true, 353},
                          {c_->trapPeriod, true, 354},
                          {c_->agentPort, true, 355},
                          {c_->community, true, 356},
                      });
}

}  // namespace zorvel::pages
