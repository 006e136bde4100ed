/*
 * Checks the dialing phones grid of nine lines. Each phone in use must have a number, no number
 * may sit on a phone stored as type 0, and a voice-only setup must cover all four message kinds.
 * Line types come from GsmLineType, which maps the stored value through the configuration's data
 * mode. Each fault points at a grid cell, with the phone line as the row and the number or type
 * column. The first two rules may report one fault per line, and the last reports at most one.
 */
#include "rules/gsm_rules.h"

#include "model/commands.h"
#include "model/options/gsm_options.h"
#include "rules/range_rule.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using model::T_ComDevice_Config;

constexpr const char* kGridFocus = "SG_GSM";

// The phone type codes.
enum PhoneType : int {
    kUnused = 1,
    kAlarms = 2,
    kAlarmsDuty = 3,
    kAlarmsArming = 4,
    kAll = 5,
    kArming = 6,
    kDisarming = 7,
    kDuty = 8,
};

// The message kinds a phone type receives.
enum Kind : unsigned {
    kAlarmKind = 1u,
    kArmingKind = 2u,
    kDisarmingKind = 4u,
    kDutyKind = 8u,
    kEveryKind = 15u,
};

// Maps a phone type code to a bit set of message kinds. kUnused and unknown codes give 0, so they
// add nothing to the union.
unsigned KindsOf(int type) {
    switch (type) {
        case kAlarms:
            return kAlarmKind;
        case kAlarmsDuty:
            return kAlarmKind | kDutyKind;
        case kAlarmsArming:
            return kAlarmKind | kArmingKind | kDisarmingKind;
        case kAll:
            return kEveryKind;
        case kArming:
            return kArmingKind;
        case kDisarming:
            return kDisarmingKind;
        case kDuty:
            return kDutyKind;
        default:
            return 0;
    }
}

Faults Check_GSM_Phone(const T_ComDevice_Config& config) {
    Faults faults;
    for (int i = 1; i <= kGsmPhoneCount; ++i) {
        // Skips unused lines and lines that already have a number, and each remaining line gives
        // its own fault.
        if (GsmLineType(config, i) == kUnused || !config.ParamText(cmd::dn, i, 2).empty()) {
            continue;
        }
        Fault fault =
            FixOnlyFault("Не заданы номера для задействованных телефонов.",
                         "Необходимо задать номера для используемых телефонов", kGridFocus);
        fault.focusRow = i;
        fault.focusColumn = kGsmPhoneColumn;
        faults.push_back(std::move(fault));
    }
    return faults;
}

// Reading drops the number of a phone stored as type 0, so such a number would not come back
// after a save: refused, where the page would otherwise show what the file cannot keep.
Faults Check_GSM_UnusedNumber(const T_ComDevice_Config& config) {
    Faults faults;
    for (int i = 1; i <= kGsmPhoneCount; ++i) {
        // Reads the raw stored type from `dn` value 1 rather than GsmLineType, so only a stored 0
        // together with a non-empty number is reported.
        if (config.ParamNum(cmd::dn, i, 1) != 0 || config.ParamText(cmd::dn, i, 2).empty()) {
            continue;
        }
        Fault fault = FixOnlyFault("Задан номер для неиспользуемого телефона.",
                                   "Номер телефона в режиме \"ТЕЛЕФОН НЕ ИСПОЛЬЗУЕТСЯ\" не "
                                   "сохраняется: необходимо выбрать "
                                   "режим выполнения звонков или удалить номер",
                                   kGridFocus);
        fault.focusRow = i;
        fault.focusColumn = kGsmPhoneColumn;
        faults.push_back(std::move(fault));
    }
    return faults;
}

// A voice-only phone needs phones for alarms, arming, disarming and duty messages, except on
// models that offer no voice types for arming and disarming.
std::optional<Fault> Check_GSM_Full(const T_ComDevice_Config& config) {
    bool voice = false;
    unsigned kinds = 0;
    for (int i = 1; i <= kGsmPhoneCount; ++i) {
        const int type = GsmLineType(config, i);
        // voice turns on when any line is arming-only, disarming-only or duty-only. kinds collects
        // the bits of every line.
        voice = voice || type == kArming || type == kDisarming || type == kDuty;
        kinds |= KindsOf(type);
    }
    // E.g. lines of types 6, 7 and 8 give kinds 2|4|8 = 14, which is not 15, so the fault is
    // raised when arming is offered. Adding a type 2 line makes 15 and it passes. There is no
    // fault when no voice type is used or the model does not offer kArming.
    if (!voice || !model::GsmPhoneTypeOffered(kArming) || kinds == kEveryKind) {
        return std::nullopt;
    }
    Fault fault = FixOnlyFault(
        "Не задан полный набор телефонов для передачи сообщений дозвоном без соединения (ГОЛОС).",
        "Необходимо задать не менее одного телефона для каждого основного типа сообщений (Взятия, "
        "Снятия, Дежурные режимы, Тревоги)",
        kGridFocus);
    // The fault belongs to no single line, so it points at the first line's type column.
    fault.focusRow = 1;
    fault.focusColumn = kGsmTypeColumn;
    return fault;
}

constexpr Rule kGsmRules[] = {Check_GSM_Phone, Check_GSM_UnusedNumber, OneFault<Check_GSM_Full>};

}  // namespace

int GsmLineType(const T_ComDevice_Config& config, int i) {
    // The data mode (`ds`) decides how stored type values map to phone type codes.
    const int mode = model::GsmDataModeOfValue(config.ParamNum(cmd::ds, 0, 1));
    return model::GsmPhoneTypeOfValue(mode, config.ParamNum(cmd::dn, i, 1));
}

RuleTable GsmRules() {
    return kGsmRules;
}

}  // namespace zorvel::rules
