#pragma once

#include <string>

#include "model/options/option_tables.h"

// The option tables of GSM dialing: the data modes (`ds`.1), the phone types of each data mode
// (`dn`.1) and the names of the CSD protocols (`dp`.1). Every operation reads CurrentModel() at the
// time of the call. A data mode or phone type is named by its code; code 0 is a placeholder with
// stored value -1 and empty texts. Texts are CP1251, name + "|" + hint with hint lines separated by
// carriage returns.
namespace zorvel::model {

// The number of data modes offered to the model (3 on every model with `dn`, else 0).
int GsmDataModeCount();
// The code of the n-th offered data mode (n from 1); 0 when there are fewer.
int GsmDataModeAt(int n);
// The number of offered data modes before the code; the count when the code is not offered.
int GsmDataModePosition(int code);
// The offered data mode whose stored value is v; 0 when none.
int GsmDataModeOfValue(int v);
// Stored value and text of a data mode; -1 and the empty text for an unknown code.
int GsmDataModeValue(int code);
const std::string& GsmDataModeText(int code);

// Phone types are looked up in the set of a data mode (1..3); the set of data mode 0 repeats that
// of data mode 1 and colours the grid rows. Every set offers the same codes.

// The number of phone types offered to the model.
int GsmPhoneTypeCount(int mode);
// The code of the n-th offered phone type (n from 1); 1 when there are fewer.
int GsmPhoneTypeAt(int mode, int n);
// The first offered code whose stored value is v in the data mode's set; 1 ("ТЕЛЕФОН НЕ
// ИСПОЛЬЗУЕТСЯ") when none.
int GsmPhoneTypeOfValue(int mode, int v);
// Whether the model offers the phone type code.
bool GsmPhoneTypeOffered(int code);
// Stored value, text, list name and background of a phone type in the data mode's set; those of
// the placeholder for an unknown mode or code.
int GsmPhoneTypeValue(int mode, int code);
const std::string& GsmPhoneTypeText(int mode, int code);
const std::string& GsmPhoneTypeName(int mode, int code);
OptionColour GsmPhoneTypeBackground(int mode, int code);

// The name of CSD protocol value v (0..4); empty for any other value.
const std::string& CsdProtocolName(int v);

}  // namespace zorvel::model
