/*
 * Builds and runs the page "Общие". BuildControls makes the controls once per model shape.
 * Create_Common then stacks the key panel, the SIM number group and the balance group down the
 * sheet, and each builder returns the height it used. Redraw_Common copies the configuration into
 * the controls, and UnLoad_Common writes them back to the same commands, instances and parameters.
 * Create_CommonMain must run before Create_PhoneNumber, whose rows use the caption column it
 * stores.
 */
#include "pages/common/page_common.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <initializer_list>

#include "model/commands.h"
#include "model/parameter_schema.h"
#include "pages/masked_edit.h"
#include "pages/page_check.h"
#include "pages/page_geometry.h"
#include "pages/page_order.h"
#include "pages/page_rows.h"
#include "pages/stored_text.h"
#include "pages/up_down.h"
#include "platform/ibutton_library.h"
#include "rules/common_rules.h"
#include "shell/hint_table.h"
#include "shell/qt_text.h"
#include "shell/reg_device.h"

namespace zorvel::pages {

namespace cmd = model::cmd;
using shell::InputFilter;

// The controls of the page, made by the first Create_Common; a model of another shape makes the
// password row again.
struct CommonControls {
    // Frame holding the status line and the key and password rows.
    QFrame* panel = nullptr;
    Row key, keyOld, password;
    QGroupBox* phones = nullptr;
    std::array<Row, 2> phone;
    QGroupBox* balance = nullptr;
    std::array<Row, 2> request, period, threshold;
    // Made by the first Create_PhoneBalance and kept after that.
    QLabel* balanceSeparator = nullptr;
};

namespace {

constexpr int kKeyEditWidth = 300;
constexpr int kPhoneEditWidth = 150;
constexpr int kPeriodEditWidth = 40;
constexpr int kThresholdEditWidth = 60;
constexpr int kStatusHeight = 22;
constexpr int kSeparatorLength = 120;
constexpr int kSeparatorHeight = 14;

constexpr const char* kKeyCaption = "Ключ шифрования файла";
constexpr const char* kKeyOldCaption = "\"Старый\" ключ (для смены ключа)";
constexpr const char* kRemotePasswordCaption = "Пароль удаленного управления";
constexpr const char* kAdminPasswordCaption = "Пароль администратора";

struct SimNames {
    const char* phone;
    const char* phoneCaption;
    const char* request;
    const char* requestCaption;
    const char* period;
    const char* periodUpDown;
    const char* periodCaption;
    const char* threshold;
    const char* thresholdUpDown;
};

// Index 0 serves SIM card 1 and index 1 SIM card 2, which are instances n + 1 in Redraw_Common and
// UnLoad_Common.
constexpr SimNames kSim[2] = {
    {"E_Common_PhoneNumber1", "Номер телефона SIM-карты №1  ", "E_Common_BalancePhone1",
     "Код запроса баланса SIM-карты №1 ", "E_Common_BalanceDelay1", "UD_Common_BalanceDelay1",
     "Период опроса баланса SIM-карты №1 (0..48) ", "E_Common_BalanceVal1",
     "UD_Common_BalanceVal1"},
    {"E_Common_PhoneNumber2", "Номер телефона SIM-карты №2 ", "E_Common_BalancePhone2",
     "Код запроса баланса SIM-карты №2 ", "E_Common_BalanceDelay2", "UD_Common_BalanceDelay2",
     "Период опроса баланса SIM-карты №2 (0..48) ", "E_Common_BalanceVal2",
     "UD_Common_BalanceVal2"},
};
constexpr const char* kThresholdCaption = "Порог оповещения о низком балансе счета ";

void SetNumberRange(const Row& row, std::uint8_t c, int position) {
    // Both limits come from parameter 1 of the current model's row; when the model lacks the
    // command, both are 0.
    row.upDown->SetRange(model::ParamLimit(c, 1, model::kLimitMin),
                         model::ParamLimit(c, 1, model::kLimitMax));
    row.upDown->SetPosition(position);
}

}  // namespace

PageCommon::PageCommon(PageHost& host)
    : Page(host, PageId::Common, "Tab_Common", "Общие", CommonHints()) {}

// The page loads the reader library; it is freed with the main window.
PageCommon::~PageCommon() {
    platform::UnloadTMEX();
}

void PageCommon::Create_Common() {
    ShowTabByModel();
    // Must run before the group builders, which dereference c_.
    BuildControls();
    shell::SetHelp(Sheet(), 100);
    const int width = SheetClientWidth(Sheet()) - 2 * kPageMargin;
    const bool hasSims = ModelHas(cmd::cm);
    int top = kGroupGap;
    // The key panel is always shown. A hidden group returns 0 and adds no gap, so without SIM
    // cards nextGroupTop_ is kGroupGap + panel height + kGroupGap.
    top += Create_CommonMain(true, top, width) + kGroupGap;
    if (const int used = Create_PhoneNumber(hasSims, top, width)) {
        top += used + kGroupGap;
    }
    if (const int used = Create_PhoneBalance(hasSims, top, width)) {
        top += used + kGroupGap;
    }
    nextGroupTop_ = top;
    if (ModelHas(cmd::ua)) {
        // A missing library is not reported; it is loaded when the reader is first used.
        platform::LoadTMEXWhenUsed(static_cast<std::uint16_t>(Host().Settings().PortTM),
                                   Host().Settings().TmexLibrary);
    }
}

// Makes the controls on the first build; the group builders place them. On another model only
// what differs is made again: the password row (its caption and what it accepts) and the
// thresholds' length.
void PageCommon::BuildControls() {
    // Part of the shape key: a new maximum can change how many digits the threshold editors
    // accept.
    const int thresholdMax = model::ParamLimit(cmd::ct, 1, model::kLimitMax);
    const bool stays = ShapeStays({ModelHas(cmd::cm), thresholdMax});
    // Nothing is made again when the controls exist and ShapeStays accepts this model's key.
    if (c_ && stays) {
        return;
    }
    // At least one character whatever DigitCount gives, for example for a maximum of 0 on a model
    // without the command.
    const int thresholdLength = std::max(1, DigitCount(thresholdMax));
    if (c_) {
        // The old caption, editor and background are deleted before the row is made again, so the
        // panel does not hold two password rows.
        for (QWidget* control : {static_cast<QWidget*>(c_->password.caption), c_->password.editor,
                                 static_cast<QWidget*>(c_->password.back)}) {
            delete control;
        }
        MakePasswordRow();
        // The row takes its place after the key rows again, as on a first build.
        QWidget::setTabOrder(c_->keyOld.editor, c_->password.editor);
        for (const Row& threshold : c_->threshold) {
            EditOf(threshold).setMaxLength(thresholdLength);
        }
        return;
    }
    // Reached only on the first build.
    c_ = std::make_unique<CommonControls>();
    c_->panel = new QFrame(&Sheet());
    c_->panel->setObjectName("Panel_Common");
    c_->panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    QWidget& panel = *c_->panel;
    c_->key = MakeRow(
        *this, MakeMaskedEdit(panel, "E_Common_KEY", kKeyEditWidth, 32, InputFilter::TextSpace),
        kKeyCaption);
    c_->keyOld = MakeRow(
        *this, MakeMaskedEdit(panel, "E_Common_KEYOld", kKeyEditWidth, 32, InputFilter::TextSpace),
        kKeyOldCaption);
    MakePasswordRow();

    c_->phones = MakeGroup(Sheet(), "GB_Common_PhoneNumber",
                           "Номера используемых SIM-карт (для справки, прибором в работе не "
                           "используются)",
                           105);
    c_->balance = MakeGroup(Sheet(), "GB_Common_Balance", "Контроль баланса", 107);
    // One pass per SIM card; the phone rows go in the number group and the other three rows in the
    // balance group.
    for (int n = 0; n < 2; ++n) {
        c_->phone[n] = MakeRow(
            *this,
            *MakeEdit(*c_->phones, kSim[n].phone, kPhoneEditWidth, 16, InputFilter::PhoneNumber),
            kSim[n].phoneCaption);
        QWidget& group = *c_->balance;
        c_->request[n] = MakeRow(
            *this, *MakeEdit(group, kSim[n].request, kPhoneEditWidth, 16, InputFilter::PhoneNumber),
            kSim[n].requestCaption);
        c_->period[n] = MakeRow(
            *this, *MakeEdit(group, kSim[n].period, kPeriodEditWidth, 3, InputFilter::Digital),
            kSim[n].periodCaption, "  час.", kSim[n].periodUpDown);
        // Its length follows this model's maximum threshold; on later models only the branch above
        // updates it.
        c_->threshold[n] =
            MakeRow(*this,
                    *MakeEdit(group, kSim[n].threshold, kThresholdEditWidth, thresholdLength,
                              InputFilter::Digital),
                    kThresholdCaption, "  единиц тарификации", kSim[n].thresholdUpDown);
    }
}

// The remote control password of the models with SIM cards takes text, the administrator's
// digits.
void PageCommon::MakePasswordRow() {
    // Five characters at half the key editor's width on every model; only the filter and the
    // caption depend on cm.
    const bool remote = ModelHas(cmd::cm);
    c_->password = MakeRow(*this,
                           MakeMaskedEdit(*c_->panel, "E_Common_Password", kKeyEditWidth / 2, 5,
                                          remote ? InputFilter::Text : InputFilter::Digital),
                           remote ? kRemotePasswordCaption : kAdminPasswordCaption);
}

int PageCommon::Create_CommonMain(bool show, int top, int width) {
    QFrame& panel = *c_->panel;
    shell::SetHelp(panel, 101);
    SetRowHelp(c_->key, 101);
    SetRowHelp(c_->keyOld, 102);
    // Help 104 for the remote control password, 103 for the administrator's.
    SetRowHelp(c_->password, ModelHas(cmd::cm) ? 104 : 103);
    // The phone editors below line up with the key editors.
    captionColumn_ =
        CaptionColumn({&c_->key, &c_->keyOld, &c_->password, &c_->phone[0], &c_->phone[1]});

    int y = kGroupInnerLeft / 2;
    // The main window's status line is the first row of the panel.
    QLabel* status = Sheet().findChild<QLabel*>("StaticTextStatus");
    if (status != nullptr) {
        shell::SetHelp(*status, 111);
        status->setGeometry(kPageMargin + kGroupInnerLeft, top + y, width - 2 * kGroupInnerLeft,
                            kStatusHeight);
        y += kStatusHeight + kRowGap;
    }
    for (const Row* row : {&c_->key, &c_->keyOld, &c_->password}) {
        y += PlaceAligned(*row, kGroupInnerLeft, y, captionColumn_) + kRowGap;
    }
    const int height = y + kRowGap;
    panel.setGeometry(kPageMargin, top, width, height);
    panel.setVisible(show);
    if (status != nullptr) {
        // Raised above its sibling widgets so that the panel's frame does not hide it.
        status->raise();
        status->setVisible(show);
    }
    // The geometry is set even when the panel is hidden; only the returned height drops to 0.
    return show ? height : 0;
}

int PageCommon::Create_PhoneNumber(bool show, int top, int width) {
    QGroupBox& group = *c_->phones;
    int y = kGroupInnerTop;
    // Uses the captionColumn_ stored by Create_CommonMain; called before it, the rows would be
    // placed at a stale or 0 column.
    for (const Row& row : c_->phone) {
        SetRowHelp(row, 106);
        y += PlaceAligned(row, kGroupInnerLeft, y, captionColumn_) + kRowGap;
    }
    // A fixed height for the two rows plus the title and margins, not the y reached.
    const int height = 2 * kRowHeight + 30;
    group.setGeometry(kPageMargin, top, width, height);
    group.setVisible(show);
    return show ? height : 0;
}

int PageCommon::Create_PhoneBalance(bool show, int top, int width) {
    QGroupBox& group = *c_->balance;
    // A column of its own, measured on SIM card 1's rows and used for both cards.
    const int column = CaptionColumn({&c_->request[0], &c_->period[0], &c_->threshold[0]});
    int y = kGroupInnerTop;
    for (int n = 0; n < 2; ++n) {
        SetRowHelp(c_->request[n], 108);
        SetRowHelp(c_->period[n], 109);
        SetRowHelp(c_->threshold[n], 110);
        if (n == 1) {
            // Made once; later builds only place it again.
            if (c_->balanceSeparator == nullptr) {
                c_->balanceSeparator = new QLabel(QString(kSeparatorLength, '_'), &group);
            }
            QLabel* separator = c_->balanceSeparator;
            separator->setObjectName("L_Common_BalanceSeparator");
            shell::SetHelp(*separator, 112);
            // Below the rows of SIM card 1, clear of their controls.
            const int separatorTop = y - kRowGap;
            separator->setGeometry(kGroupInnerLeft, separatorTop, width - 2 * kGroupInnerLeft,
                                   kSeparatorHeight);
            // After SIM card 1's rows, y already stands kRowGap below the last control, so the
            // separator's top is that control's bottom; SIM card 2's rows begin kSeparatorHeight +
            // kRowGap below it.
            y = separatorTop + kSeparatorHeight + kRowGap;
        }
        for (const Row* row : {&c_->request[n], &c_->period[n], &c_->threshold[n]}) {
            y += PlaceAligned(*row, kGroupInnerLeft, y, column) + kRowGap;
        }
    }
    // Half of kGroupInnerLeft serves as the bottom margin.
    const int height = y + kGroupInnerLeft / 2;
    group.setGeometry(kPageMargin, top, width, height);
    group.setVisible(show);
    return show ? height : 0;
}

void PageCommon::Redraw_Common() {
    const model::T_ComDevice_Config& config = Host().Config();
    // Instance 1 of command ks holds the current key and instance 2 the old key; the password has
    // no index, so it uses instance 0.
    EditOf(c_->key).setText(shell::ToQString(config.ParamText(cmd::ks, 1, 1)));
    EditOf(c_->keyOld).setText(shell::ToQString(config.ParamText(cmd::ks, 2, 1)));
    EditOf(c_->password).setText(shell::ToQString(config.ParamText(cmd::password, 0, 1)));
    for (int n = 0; n < 2; ++n) {
        const int sim = n + 1;
        EditOf(c_->phone[n]).setText(shell::ToQString(config.ParamText(cmd::ph, sim, 1)));
        // Parameter 1 of cb is the poll period and parameter 2 the request code, both per SIM card
        // instance; the period and the threshold go through the up-down with the model's range.
        SetNumberRange(c_->period[n], cmd::cb, config.ParamNum(cmd::cb, sim, 1));
        EditOf(c_->request[n]).setText(shell::ToQString(config.ParamText(cmd::cb, sim, 2)));
        SetNumberRange(c_->threshold[n], cmd::ct, config.ParamNum(cmd::ct, sim, 1));
    }
}

void PageCommon::UnLoad_Common() {
    model::T_ComDevice_Config& config = Host().Config();
    // Each text goes back to the command, instance and parameter that Redraw_Common read it from;
    // PlainTextOf also receives the value stored now.
    const auto takeBack = [&config](const QLineEdit& edit, std::uint8_t command, int i, int p) {
        config.SetParamText(command, i, p, PlainTextOf(edit, config.ParamText(command, i, p)));
    };
    takeBack(EditOf(c_->key), cmd::ks, 1, 1);
    takeBack(EditOf(c_->keyOld), cmd::ks, 2, 1);
    takeBack(EditOf(c_->password), cmd::password, 0, 1);
    for (int n = 0; n < 2; ++n) {
        const int sim = n + 1;
        takeBack(EditOf(c_->phone[n]), cmd::ph, sim, 1);
        // The fallback given to NumberOr is the current model's default for parameter 1, or 0 when
        // the model lacks the command.
        config.SetParamNum(
            cmd::cb, sim, 1,
            NumberOr(EditOf(c_->period[n]), model::ParamLimit(cmd::cb, 1, model::kLimitDef)));
        takeBack(EditOf(c_->request[n]), cmd::cb, sim, 2);
        config.SetParamNum(
            cmd::ct, sim, 1,
            NumberOr(EditOf(c_->threshold[n]), model::ParamLimit(cmd::ct, 1, model::kLimitDef)));
    }
}

// The mode argument is ignored; RunPageCheck receives Redraw_Common as its callback.
bool PageCommon::Check_Common(bool) {
    return RunPageCheck(Host(), Sheet(), rules::CommonRules(), [this] { Redraw_Common(); });
}

}  // namespace zorvel::pages
