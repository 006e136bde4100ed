#pragma once

#include "rules/rule.h"

namespace zorvel::rules {

// The dialing phones grid: one line per phone (rows 1..kGsmPhoneCount), the number in column 1,
// the phone type in column 2.
inline constexpr int kGsmPhoneCount = 9;
inline constexpr int kGsmPhoneColumn = 1;
inline constexpr int kGsmTypeColumn = 2;

// The phone type code of line i (1..kGsmPhoneCount) in the configuration's data mode: 1
// ("ТЕЛЕФОН НЕ ИСПОЛЬЗУЕТСЯ") for a stored type the model does not offer.
int GsmLineType(const model::T_ComDevice_Config& config, int i);

// The rules of the page "GSM-дозвон": a number for every phone in use, then a full set of
// phones for the voice-only types.
RuleTable GsmRules();

}  // namespace zorvel::rules
