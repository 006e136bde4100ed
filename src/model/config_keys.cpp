#include <cstdio>

#include "model/com_device_config.h"
#include "model/commands.h"
#include "model/options/option_tables.h"
#include "text/cp1251.h"

namespace zorvel::model {
namespace {

constexpr std::size_t kKeyNameLength = 10;
constexpr std::size_t kKeyCodeLength = 12;

// Markers in front of the user name and the key type codes they stand for.
constexpr char kDuressMarker = '!';  // code 1
constexpr char kPatrolMarker = '*';  // code 2

// The marker text of a key type code; empty for code 0 and unknown codes.
std::string MarkerOfCode(int code) {
    if (code == 1)
        return std::string(1, kDuressMarker);
    if (code == 2)
        return std::string(1, kPatrolMarker);
    return {};
}

}  // namespace

int T_ComDevice_Config::KeyMarker(int k) const {
    const std::string text = ParamText(cmd::ua, k, 1);
    if (text.empty())
        return 0;
    return text.front() == kDuressMarker ? 1 : text.front() == kPatrolMarker ? 2 : 0;
}

std::string T_ComDevice_Config::KeyName(int k) const {
    const std::string text = ParamText(cmd::ua, k, 1);
    return KeyMarker(k) != 0 ? text.substr(1, kKeyNameLength) : text;
}

bool T_ComDevice_Config::SetKeyName(int k, const std::string& name) {
    // The marker survives only when the model offers its key type (records 2 and 3).
    const OptionRecord record = OptionRecordOfCode(OptionTable::KeyType, KeyMarker(k));
    const std::string marker = record == 2 ? MarkerOfCode(1) : record == 3 ? MarkerOfCode(2) : "";
    return SetParamText(cmd::ua, k, 1, (marker + name).substr(0, kKeyNameLength));
}

bool T_ComDevice_Config::SetKeyMarker(int k, int marker) {
    // Appended rather than joined with operator+: GCC 12 at -O3 reports a false -Wrestrict on
    // a one-character string put in front of another.
    std::string text = MarkerOfCode(marker);
    text.append(KeyName(k));
    return SetParamText(cmd::ua, k, 1, text.substr(0, kKeyNameLength));
}

std::string T_ComDevice_Config::KeyCode(int k) const {
    return ParamText(cmd::ua, k, 2);
}

bool T_ComDevice_Config::SetKeyCode(int k, const std::string& code) {
    std::string stored = code;
    if (!stored.empty() && stored.size() < kKeyCodeLength)
        stored.resize(kKeyCodeLength, '0');
    return SetParamText(cmd::ua, k, 2, stored);
}

std::string T_ComDevice_Config::KeyCaption(int k) const {
    static const std::string prefix = text::Utf8ToCp1251("Ключ №");
    char number[16];
    std::snprintf(number, sizeof number, "%03d", k);
    std::string caption = prefix + number;
    const std::string name = KeyName(k);
    if (!name.empty())
        caption += "(\"" + name + "\")";
    return caption;
}

PartitionSet T_ComDevice_Config::KeyPartitions(int k) const {
    return ParamSet(cmd::uz, k, 1);
}

bool T_ComDevice_Config::SetKeyPartitions(int k, const PartitionSet& set) {
    return SetParamSet(cmd::uz, k, 1, set);
}

}  // namespace zorvel::model
