/*
 * Checks the two SMS grids: a recipient in use that has no phone number gets a fault on its row in
 * the phone column. Recipients are numbered 1 to 9, so each grid gives at most nine faults. On
 * "SMS" a recipient is in use when its sending mode maps to a nonzero option code; on "SMS-К" it
 * is in use when it has any key.
 */
#include "rules/sms_rules.h"

#include "model/commands.h"
#include "model/options/option_tables.h"
#include "rules/range_rule.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using model::OptionTable;
using model::T_ComDevice_Config;

constexpr int kRecipients = 9;
constexpr int kPhoneColumn = 1;

// A fault of recipient s of a grid: "Исправить" leaves the grid on the recipient's number.
Fault MissingPhone(const char* grid, int s) {
    Fault fault = FixOnlyFault("Не заданы номера для задействованных телефонов.",
                               "Необходимо задать номера для используемых телефонов", grid);
    // The grid row is the recipient's number.
    fault.focusRow = s;
    fault.focusColumn = kPhoneColumn;
    return fault;
}

// A value that names no option the model offers counts as "НЕ ИСПОЛЬЗУЕТСЯ".
bool SendsSms(const T_ComDevice_Config& config, int s) {
    const int value = SmsSendingMode(config, s);
    return model::OptionCode(OptionTable::SmsMode,
                             model::OptionRecordOfCode(OptionTable::SmsMode, value)) != 0;
}

Faults UnnumberedRecipients(const T_ComDevice_Config& config) {
    Faults faults;
    for (int s = 1; s <= kRecipients; ++s) {
        // The phone number is text field 2 of `sn`[s]; without event sets the mode is field 1 of
        // the same entry.
        if (SendsSms(config, s) && config.ParamText(cmd::sn, s, 2).empty()) {
            faults.push_back(MissingPhone("SG_SMS", s));
        }
    }
    return faults;
}

Faults UnnumberedKeyRecipients(const T_ComDevice_Config& config) {
    Faults faults;
    for (int s = 1; s <= kRecipients; ++s) {
        // For key recipients the phone number is text field 2 of `su`[s].
        if (config.SmsKeys(s).any() && config.ParamText(cmd::su, s, 2).empty()) {
            faults.push_back(MissingPhone("SG_SMSK", s));
        }
    }
    return faults;
}

constexpr Rule kSmsRules[] = {UnnumberedRecipients};
constexpr Rule kSmskRules[] = {UnnumberedKeyRecipients};

}  // namespace

int SmsSendingMode(const T_ComDevice_Config& config, int s) {
    // With event sets the recipient's event groups give a mode, which is turned into the option
    // code the page would store.
    if (config.UsesSmsEventSets()) {
        return model::OptionCode(OptionTable::SmsMode,
                                 model::SendingModeOfEventSet(config.SmsEventGroups(s)));
    }
    return config.ParamNum(cmd::sn, s, 1);
}

RuleTable SmsRules() {
    return kSmsRules;
}

RuleTable SmskRules() {
    return kSmskRules;
}

}  // namespace zorvel::rules
