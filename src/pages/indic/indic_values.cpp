/*
 * Redraw_Indic and UnLoad_Indic touch only the parameters the model has (ModelHas), and every SNMP
 * field hangs on cmd::se alone. The zone combo and the siren partition list also write the
 * configuration the moment they change, so those values hold even without UnLoad_Indic.
 * Check_Indic runs the duty-period check before the page's rule list, passing Redraw_Indic to
 * both.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include "files/text_routines.h"
#include "model/commands.h"
#include "model/parameter_schema.h"
#include "pages/indic/indic_controls.h"
#include "pages/indic/page_indic.h"
#include "pages/page_check.h"
#include "pages/page_order.h"
#include "pages/up_down.h"
#include "rules/arming_delay.h"
#include "rules/indic_rules.h"
#include "rules/page_stores.h"
#include "shell/qt_text.h"

// Moving values between the page "Индикация" and the configuration, its check and handlers.
namespace zorvel::pages {

namespace cmd = model::cmd;

namespace {

// Precondition: the row's editor is a QCheckBox; the static_cast does not check.
QCheckBox& BoxOf(const Row& row) {
    return static_cast<QCheckBox&>(*row.editor);
}

// The stored manager address "192,168,001,010" and its edit text "192.168.001.010".
std::string AddressGroups(std::string text, char separator) {
    // The text is taken by value and returned reformatted; both directions use this one call and
    // differ only in the separator.
    files::FormatGroups(text, "0123456789", separator, '0', 3, -12, true);
    return text;
}

}  // namespace

void PageIndic::Redraw_Indic() {
    const model::T_ComDevice_Config& config = Host().Config();
    if (ModelHas(cmd::om)) {
        // A period of 1 or more means the duty message is on; 0 means off.
        const int period = config.ParamNum(cmd::om, 0, 1);
        const bool active = period >= 1;
        c_->dutyActive->setChecked(active);
        // setChecked emits toggled only when the state changes, so the handler is called directly
        // to make the period row's enabled state match in every case.
        CB_Indic_DutyActiveClick();
        // With the switch off the up-down shows the schema default rather than the stored 0.
        c_->dutyDelay.upDown->SetPosition(active ? period
                                                 : model::ParamLimit(cmd::om, 1, model::kLimitDef));
    }
    if (ModelHas(cmd::el)) {
        c_->extIndic.upDown->SetPosition(config.ParamNum(cmd::el, 0, 1));
    }
    if (ModelHas(cmd::ed)) {
        ComboOf(c_->extIndicOff)
            .setCurrentIndex(rules::ArmingDelayIndex(config.ParamNum(cmd::ed, 0, 1)));
    }
    if (ModelHas(cmd::ez)) {
        // The stored zone is 1-based and the combo 0-based: zone 1 is item 0.
        ComboOf(c_->zone).setCurrentIndex(config.ParamNum(cmd::ez, 0, 1) - 1);
    }
    if (ModelHas(cmd::bv)) {
        static_cast<QSlider&>(*c_->zummer.editor).setValue(config.ParamNum(cmd::bv, 0, 1));
        // valueChanged fires only on a change, and BuildControls resets the unit text to the
        // value-0 text, so the unit label is refreshed here explicitly.
        TB_Indic_IntZummerChange();
    }
    if (ModelHas(cmd::st)) {
        c_->sirena.upDown->SetPosition(config.ParamNum(cmd::st, 0, 1));
    }
    if (ModelHas(cmd::sz)) {
        c_->sirenaPartsGrid->SetText(
            QString::fromStdString(model::PartitionRangesText(config.ParamSet(cmd::sz, 0, 1))));
    }
    if (ModelHas(cmd::ry)) {
        ComboOf(c_->sirenaRadio).setCurrentIndex(config.ParamNum(cmd::ry, 0, 1));
    }
    if (ModelHas(cmd::eb)) {
        BoxOf(c_->extZummer).setChecked(config.ParamFlag(cmd::eb, 0, 1));
    }
    if (ModelHas(cmd::im)) {
        ComboOf(c_->caseMode).setCurrentIndex(config.ParamNum(cmd::im, 0, 1));
    }
    if (ModelHas(cmd::km)) {
        c_->dropKts.upDown->SetPosition(config.ParamNum(cmd::km, 0, 1));
    }
    if (ModelHas(cmd::se)) {
        BoxOf(c_->trapEnable).setChecked(config.ParamFlag(cmd::se, 0, 1));
        // The sa parameter holds two values: the address text as value 1 and the manager port as
        // value 2.
        EditOf(c_->managerAddress)
            .setText(shell::ToQString(AddressGroups(config.ParamText(cmd::sa, 0, 1), '.')));
        EditOf(c_->managerPort).setText(QString::number(config.ParamNum(cmd::sa, 0, 2)));
        EditOf(c_->trapPeriod).setText(QString::number(config.ParamNum(cmd::sd, 0, 1)));
        EditOf(c_->agentPort).setText(QString::number(config.ParamNum(cmd::sp, 0, 1)));
        EditOf(c_->community).setText(shell::ToQString(config.ParamText(cmd::sc, 0, 1)));
    }
}

void PageIndic::UnLoad_Indic() {
    model::T_ComDevice_Config& config = Host().Config();
    if (ModelHas(cmd::om)) {
        config.SetParamNum(cmd::om, 0, 1,
                           c_->dutyActive->isChecked() ? NumberOr(EditOf(c_->dutyDelay), 0) : 0);
    }
    if (ModelHas(cmd::el)) {
        config.SetParamNum(cmd::el, 0, 1, NumberOr(EditOf(c_->extIndic), 0));
    }
    if (ModelHas(cmd::ed)) {
        // The page stores the time it shows: a stored time between two items becomes the nearer.
        config.SetParamNum(cmd::ed, 0, 1,
                           rules::ArmingDelaySeconds(ComboOf(c_->extIndicOff).currentIndex()));
    }
    if (ModelHas(cmd::ez)) {
        // Back from the 0-based item to the 1-based zone.
        config.SetParamNum(cmd::ez, 0, 1, ComboOf(c_->zone).currentIndex() + 1);
    }
    if (ModelHas(cmd::bv)) {
        config.SetParamNum(cmd::bv, 0, 1, static_cast<QSlider&>(*c_->zummer.editor).value());
    }
    if (ModelHas(cmd::st)) {
        config.SetParamNum(cmd::st, 0, 1, NumberOr(EditOf(c_->sirena), 0));
    }
    if (ModelHas(cmd::ry)) {
        config.SetParamNum(cmd::ry, 0, 1, ComboOf(c_->sirenaRadio).currentIndex());
    }
    if (ModelHas(cmd::im)) {
        config.SetParamNum(cmd::im, 0, 1, ComboOf(c_->caseMode).currentIndex());
    }
    if (ModelHas(cmd::eb)) {
        config.SetParamFlag(cmd::eb, 0, 1, BoxOf(c_->extZummer).isChecked());
    }
    if (ModelHas(cmd::km)) {
        config.SetParamNum(cmd::km, 0, 1, NumberOr(EditOf(c_->dropKts), 0));
    }
    if (ModelHas(cmd::se)) {
        config.SetParamFlag(cmd::se, 0, 1, BoxOf(c_->trapEnable).isChecked());
        // The edit text with '.' is stored in the ',' form after conversion to CP1251.
        config.SetParamText(cmd::sa, 0, 1,
                            AddressGroups(shell::ToCp1251(EditOf(c_->managerAddress).text()), ','));
        config.SetParamNum(cmd::sa, 0, 2, NumberOr(EditOf(c_->managerPort), 0));
        config.SetParamNum(cmd::sd, 0, 1, NumberOr(EditOf(c_->trapPeriod), 0));
        config.SetParamNum(cmd::sp, 0, 1, NumberOr(EditOf(c_->agentPort), 0));
        config.SetParamText(cmd::sc, 0, 1, shell::ToCp1251(EditOf(c_->community).text()));
    }
    // Runs after every field has been written, so it sees the page's complete values.
    rules::UnLoadNormalization(Id(), config);
}

// A duty switch that is on with a period of 0 (or none) would store "off": it is the first rule's
// range fault, not a silent change.
bool PageIndic::Check_Indic(bool) {
    const auto redraw = [this] { Redraw_Indic(); };
    // Only a checked switch with a period below 1 (an empty edit counts as 0) asks; if
    // AskPageFault returns false the check fails at once, otherwise the page's rules still run.
    if (ModelHas(cmd::om) && c_->dutyActive->isChecked() &&
        NumberOr(EditOf(c_->dutyDelay), 0) < 1 &&
        !AskPageFault(Host(), Sheet(), rules::DutyPeriodFault(), redraw)) {
        return false;
    }
    return RunPageCheck(Host(), Sheet(), rules::IndicRules(), redraw);
}

void PageIndic::CB_Indic_DutyActiveClick() {
    // The period row is usable only while the switch is on.
    SetRowEnabled(c_->dutyDelay, c_->dutyActive->isChecked());
}

void PageIndic::L_Indic_DutyActive_Click() {
    // The label beside the box acts as its caption: a click toggles the box and moves focus to it.
    c_->dutyActive->toggle();
    c_->dutyActive->setFocus(Qt::MouseFocusReason);
}

void PageIndic::L_Indic_ExtZumm_Click() {
    QCheckBox& box = BoxOf(c_->extZummer);
    box.toggle();
    box.setFocus(Qt::MouseFocusReason);
}

void PageIndic::TB_Indic_IntZummerChange() {
    // The unit label shows the slider's current value as TrackBarValue text.
    c_->zummer.unit->setText(TrackBarValue(static_cast<QSlider&>(*c_->zummer.editor).value()));
}

void PageIndic::E_Indic_ZoneChange() {
    const int index = ComboOf(c_->zone).currentIndex();
    // The index is -1 while the combo is empty; that case is skipped so no zone 0 is stored.
    if (index >= 0) {
        // Written straight to the configuration, not deferred to UnLoad_Indic.
        Host().Config().SetParamNum(cmd::ez, 0, 1, index + 1);
    }
}

void PageIndic::PARTS_CLB_Exit() {
    SirenPartsList& list = c_->sirenaPartsGrid->List();
    model::PartitionSet set;
    for (int i = 0; i < list.count(); ++i) {
        // List item i is partition i + 1.
        set.set(i + 1, list.Checked(i));
    }
    model::T_ComDevice_Config& config = Host().Config();
    config.SetParamSet(cmd::sz, 0, 1, set);
    // The text is read back from the configuration, so the grid shows what was actually stored.
    c_->sirenaPartsGrid->SetText(
        QString::fromStdString(model::PartitionRangesText(config.ParamSet(cmd::sz, 0, 1))));
    c_->sirenaPartsGrid->setFocus(Qt::OtherFocusReason);
}

}  // namespace zorvel::pages
