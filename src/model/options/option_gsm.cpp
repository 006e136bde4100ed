/*
 * Supplies the GSM dialing option lists: data modes, phone types per data mode, and CSD protocol
 * names. The constant row tables are converted to CP1251 once, inside GsmTexts, on the first call
 * to Texts(). The accessors then index those vectors by code, with index 0 holding a placeholder.
 * Counts, positions and the Offered test consult AppliesToCurrentModel on each call. Value, text
 * and colour lookups ignore the model. Phone-type texts are kept for modes 0..3, where mode 0
 * reuses the name and hint set of mode 1.
 */
#include <array>
#include <string_view>
#include <vector>

#include "model/options/gsm_options.h"
#include "model/options/option_data.h"
#include "text/cp1251.h"

namespace zorvel::model {
namespace {

using options_detail::AppliesToCurrentModel;
using options_detail::EmptyText;
using options_detail::OptionTextCp1251;

// Models with GSM dialing: the data modes and every phone type without arming messages apply to
// these.
constexpr ModelMask kWithDialing = Models("1-9,11-13,15-21");
// The voice types for arming and disarming and the alarms with arming and disarming.
constexpr ModelMask kWithArmingTypes = Models("1-9,11-13,15-17,21");

// The number of data modes, and of name and hint sets per phone type. GsmTexts keeps one more
// slot, for mode 0.
constexpr int kModeCount = 3;

// A data mode: its list code (1..3) and its stored value.
struct DataModeRow {
    int code;
    int value;
    std::string_view name;
};

// Row i must hold code i+1, because DataMode indexes by code - 1 and GsmTexts stores each text at
// index code.
constexpr DataModeRow kDataModes[] = {
    {1, 0, "Звонок с соединением (CSD) при событии"},
    {2, 1, "Звонок без соединения (ГОЛОС), затем с соединением (CSD)"},
    {3, 2, "Только звонок без соединения (ГОЛОС)"},
};

// One phone type in the sets of data modes 1 to 3; an empty name or hint of mode 2 or 3 is that
// of mode 1.
struct PhoneTypeRow {
    // List code 1..8. Row i must hold code i+1, because PhoneType indexes by code - 1 and the
    // texts sit at index code.
    int code;
    // The stored value; it does not depend on the data mode.
    int value;
    OptionColour background;
    // The models that offer this type. GsmPhoneTypeCount, GsmPhoneTypeAt, GsmPhoneTypeOfValue and
    // GsmPhoneTypeOffered filter on it.
    ModelMask models;
    // Indexed by data mode - 1; GsmTexts fills empty entries from index 0.
    std::array<std::string_view, kModeCount> name;
    std::array<std::string_view, kModeCount> hint;
};

// Types 4, 6 and 7 use kWithArmingTypes, so a dialing model outside that mask lists the other five
// types. Types 6 to 8 have a single name set.
constexpr PhoneTypeRow kPhoneTypes[] = {
    {1,
     0,
     kWindowColour,
     kWithDialing,
     {"ТЕЛЕФОН НЕ ИСПОЛЬЗУЕТСЯ", "", ""},
     {"СВОБОДНЫЙ ТЕЛЕФОН", "", ""}},
    {2,
     1,
     kLightRed,
     kWithDialing,
     {"ТРЕВОЖНЫЕ (дозвон c соединением: CSD)", "ТРЕВОЖНЫЕ (сначала - ГОЛОС, затем CSD)",
      "ТРЕВОЖНЫЕ (дозвон без соединения: ГОЛОС)"},
     {"Передаются только тревожные сообщения (ТРЕВОГА, ВЗЛОМ, ПОЖАР)\r"
      "- cообщения передаются с соединенем по каналу CSD.",
      "Передаются только тревожные сообщения (ТРЕВОГА, ВЗЛОМ, ПОЖАР)\r"
      "- cообщения передаются без соединения, а затем с соединенем по каналу CSD.",
      "Передаются только тревожные сообщения (ТРЕВОГА, ВЗЛОМ, ПОЖАР)\r"
      "- cообщения передаются без соединения, по голосовому каналу."}},
    {3,
     2,
     kLightRed,
     kWithDialing,
     {"ТРЕВ.+СЛУЖЕБНЫЕ(для тревог:CSD, служебные:CSD)",
      "ТРЕВ.+СЛУЖЕБНЫЕ(для тревог:ГОЛОС->CSD, служебные:CSD)",
      "ТРЕВ.(ГОЛОС), служебные - игнорируются"},
     {"Передаются тревожные и служебные сообщения\r"
      "(запуск, пропадание/восстановлнение питания и т.п.).\r"
      "- тревоги (ТРЕВОГА, ВЗЛОМ, ПОЖАР) передаются с соединением по каналу CSD\r"
      "- служебные передаются с соединением по каналу CSD",
      "Передаются тревожные и служебные сообщения\r"
      "(запуск, пропадание/восстановлнение питания и т.п.).\r"
      "- тревоги (ТРЕВОГА, ВЗЛОМ, ПОЖАР) передаются без соединения, а затем с соединенем по каналу "
      "CSD.\r"
      "- служебные передаются с соединением по каналу CSD",
      "- тревожные сообщения (ТРЕВОГА, ВЗЛОМ, ПОЖАР) передаются без соединения, по голосовому "
      "каналу,\r"
      "- служебные (запуск, пропадание/восстановлнение питания и т.п.) НЕ ПЕРЕДАЮТСЯ"}},
    {4,
     3,
     kLightRed,
     kWithArmingTypes,
     {"ТРЕВ.+ВЗЯТИЯ/СНЯТИЯ(для тревог:CSD, ВЗ/СН:CSD)",
      "ТРЕВ.+ВЗЯТИЯ/СНЯТИЯ(для тревог:ГОЛОС->CSD, ВЗ/СН:CSD)",
      "ТРЕВ.(ГОЛОС), ВЗЯТИЯ/СНЯТИЯ - игнорируются"},
     {"Передаются тревожные сообщения и сообщения о постановке и снятии с охраны.\r"
      "- тревоги передаются с соединением по каналу CSD.\r"
      "- взятия и снятия передаются с соединением по каналу CSD.",
      "Передаются тревожные сообщения и сообщения о постановке и снятии с охраны.\r"
      "- тревоги передаются без соединения, а затем с соединенем по каналу CSD.\r"
      "- взятия и снятия передаются с соединением по каналу CSD",
      "- тревожные сообщения (ТРЕВОГА, ВЗЛОМ, ПОЖАР) передаются без соединения, по голосовому "
      "каналу,\r"
      "- взятия и снятия НЕ ПЕРЕДАЮТСЯ"}},
    {5,
     4,
     kLightRed,
     kWithDialing,
     {"ВСЕ (дозвон c соединением: CSD)", "ВСЕ (для тревог: ГОЛОС->CSD, прочие: CSD)",
      "ТРЕВ. (ГОЛОС), прочие - инорируются"},
     {"Передаются все сообщения.\r"
      "- все сообщения передаются с соединением по каналу CSD.",
      "Передаются все сообщения.\r"
      "- тревоги передаются без соединения, а затем с соединенем по каналу CSD.\r"
      "- прочие сообщения передаются с соединением по каналу CSD",
      "- тревожные сообщения (ТРЕВОГА, ВЗЛОМ, ПОЖАР) передаются без соединения, по голосовому "
      "каналу,\r"
      "- прочие сообщения НЕ ПЕРЕДАЮТСЯ"}},
    {6,
     5,
     kLightGreen,
     kWithArmingTypes,
     {"ВЗЯТИЯ (дозвон без соединения: ГОЛОС)", "", ""},
     {"Передаются только сообщения о взятии без соединения, по голосовому каналу ", "", ""}},
    {7,
     6,
     kLightGreen,
     kWithArmingTypes,
     {"СНЯТИЯ (дозвон без соединения: ГОЛОС)", "", ""},
     {"Передаются только сообщения о снятии без соединения, по голосовому каналу", "", ""}},
    {8,
     7,
     kLightBlue,
     kWithDialing,
     {"ДЕЖУРНЫЙ РЕЖИМ (дозвон без соединения: ГОЛОС)", "", ""},
     {"Передаются только сообщения ДЕЖУРНЫЙ РЕЖИМ без соединения, по голосовому каналу", "", ""}},
};

// Indexed by the stored protocol value, 0..4.
constexpr std::string_view kCsdProtocols[] = {"Автоопределение", "v.32", "v.34", "v.120", "v.110"};

// The stored value reported for an unknown code or an out-of-range mode.
constexpr int kPlaceholderValue = -1;

// CP1251 texts, converted once: [mode 0..3][code 0..8].
struct GsmTexts {
    // Index 0 stays empty so that the code can index the vector directly.
    std::vector<std::string> dataMode;  // [code 0..3]
    // Indexed [mode][code]: index 0 holds the placeholder, then one entry per kPhoneTypes row in
    // table order.
    std::array<std::vector<std::string>, kModeCount + 1> phoneText;
    std::array<std::vector<std::string>, kModeCount + 1> phoneName;
    std::vector<std::string> csd;

    // Converts every text once; each vector's order must match the row tables for index-by-code
    // lookups to work.
    GsmTexts() {
        // Fills the slot for code 0, so that code 1 lands at index 1.
        dataMode.emplace_back();
        for (const DataModeRow& row : kDataModes) {
            // The hint is empty, so each data-mode text is the name followed by a bare "|".
            dataMode.push_back(OptionTextCp1251(row.name, {}));
        }
        for (int mode = 0; mode <= kModeCount; ++mode) {
            // Code 0: the placeholder.
            phoneName[mode].push_back(text::Utf8ToCp1251("не допустимый"));
            // The placeholder text is its name plus "|", which keeps the name|hint form with an
            // empty hint.
            phoneText[mode].push_back(phoneName[mode].back() + "|");
            // Mode 0 takes set 0, the same set as mode 1, so modes 0 and 1 give identical texts.
            // Mode 3 takes set 2.
            const int set = mode == 0 ? 0 : mode - 1;
            for (const PhoneTypeRow& row : kPhoneTypes) {
                // An empty entry falls back to set 0. For example, type 6 in mode 3 gets the name
                // of set 0.
                const std::string_view name = row.name[set].empty() ? row.name[0] : row.name[set];
                const std::string_view hint = row.hint[set].empty() ? row.hint[0] : row.hint[set];
                phoneName[mode].push_back(text::Utf8ToCp1251(name));
                phoneText[mode].push_back(OptionTextCp1251(name, hint));
            }
        }
        // Kept in kCsdProtocols order, so a stored value indexes it directly.
        for (const std::string_view name : kCsdProtocols) {
            csd.push_back(text::Utf8ToCp1251(name));
        }
    }
};

// The function-local static is built on the first call; later calls reuse it.
const GsmTexts& Texts() {
    static const GsmTexts texts;
    return texts;
}

// Null for any code outside 1..3; otherwise the row at code - 1.
const DataModeRow* DataMode(int code) {
    return code >= 1 && code <= kModeCount ? &kDataModes[code - 1] : nullptr;
}

// Code 8 gives kPhoneTypes[7]; code 0 or 9 gives null.
const PhoneTypeRow* PhoneType(int code) {
    return code >= 1 && code <= static_cast<int>(std::size(kPhoneTypes)) ? &kPhoneTypes[code - 1]
                                                                         : nullptr;
}

// Mode 0 counts as valid and uses the texts of mode 1.
bool ValidMode(int mode) {
    return mode >= 0 && mode <= kModeCount;
}

}  // namespace

// Returns 0 on a model without dialing, which hides every data mode from the list.
int GsmDataModeCount() {
    return AppliesToCurrentModel(kWithDialing) ? kModeCount : 0;
}

// n counts from 1. Out of range, or on a model without dialing, the result is 0.
int GsmDataModeAt(int n) {
    return n >= 1 && n <= GsmDataModeCount() ? kDataModes[n - 1].code : 0;
}

// Returns the 0-based list position. For example, code 2 gives 1. An unlisted code gives count,
// one past the end, which is 0 on a model without dialing.
int GsmDataModePosition(int code) {
    const int count = GsmDataModeCount();
    for (int n = 1; n <= count; ++n) {
        if (GsmDataModeAt(n) == code) {
            return n - 1;
        }
    }
    return count;
}

// Searches listed modes by stored value. For example, v = 2 gives code 3. Returns 0 when no listed
// mode has the value.
int GsmDataModeOfValue(int v) {
    for (int n = 1; n <= GsmDataModeCount(); ++n) {
        if (GsmDataModeValue(GsmDataModeAt(n)) == v) {
            return GsmDataModeAt(n);
        }
    }
    return 0;
}

// The stored value does not depend on the model.
int GsmDataModeValue(int code) {
    const DataModeRow* row = DataMode(code);
    return row != nullptr ? row->value : kPlaceholderValue;
}

// Reads the text by code because dataMode[code] holds the text of that code.
const std::string& GsmDataModeText(int code) {
    return DataMode(code) != nullptr ? Texts().dataMode[code] : EmptyText();
}

// The mode argument is unused: the list length depends only on each row's model mask.
int GsmPhoneTypeCount(int) {
    int count = 0;
    for (const PhoneTypeRow& row : kPhoneTypes) {
        count += AppliesToCurrentModel(row.models) ? 1 : 0;
    }
    return count;
}

// Each applying row decrements n, and the row that brings n to 0 is returned. For n <= 0 or n past
// the count, n never reaches 0 and type 1 is returned.
int GsmPhoneTypeAt(int, int n) {
    for (const PhoneTypeRow& row : kPhoneTypes) {
        if (AppliesToCurrentModel(row.models) && --n == 0) {
            return row.code;
        }
    }
    return 1;
}

// The first applying row whose stored value equals v; falls back to type 1. With a mode outside
// 0..3, every row's value reads as -1.
int GsmPhoneTypeOfValue(int mode, int v) {
    for (const PhoneTypeRow& row : kPhoneTypes) {
        if (AppliesToCurrentModel(row.models) && GsmPhoneTypeValue(mode, row.code) == v) {
            return row.code;
        }
    }
    return 1;
}

// True only for a code in 1..8 whose row's mask includes the current model.
bool GsmPhoneTypeOffered(int code) {
    const PhoneTypeRow* row = PhoneType(code);
    return row != nullptr && AppliesToCurrentModel(row->models);
}

// The mode is only range-checked, because the stored value does not vary by mode.
int GsmPhoneTypeValue(int mode, int code) {
    const PhoneTypeRow* row = PhoneType(code);
    return row != nullptr && ValidMode(mode) ? row->value : kPlaceholderValue;
}

// An invalid mode falls back to mode 0 and an unknown code to the placeholder text, so the result
// is never the empty text. No model check is made.
const std::string& GsmPhoneTypeText(int mode, int code) {
    return Texts().phoneText[ValidMode(mode) ? mode : 0][PhoneType(code) != nullptr ? code : 0];
}

// The same fallbacks as GsmPhoneTypeText, but returns the name alone, without "|" and the hint.
const std::string& GsmPhoneTypeName(int mode, int code) {
    return Texts().phoneName[ValidMode(mode) ? mode : 0][PhoneType(code) != nullptr ? code : 0];
}

// Window colour for an unknown code or an invalid mode; otherwise the row's colour in every mode.
OptionColour GsmPhoneTypeBackground(int mode, int code) {
    const PhoneTypeRow* row = PhoneType(code);
    return row != nullptr && ValidMode(mode) ? row->background : kWindowColour;
}

// Accepts v in 0..4; any other value gives the empty text.
const std::string& CsdProtocolName(int v) {
    return v >= 0 && v < static_cast<int>(std::size(kCsdProtocols)) ? Texts().csd[v] : EmptyText();
}

}  // namespace zorvel::model
