#pragma once

#include <string>
#include <string_view>

#include "rules/rule.h"

// The rules of the page "Ключи" and the key code decisions the page shares with them.
namespace zorvel::rules {

// The grid of the page and its columns that a fault points at.
inline constexpr const char* kKeysGrid = "SG_Keys";
inline constexpr int kKeyCodeColumn = 3;
inline constexpr const char* kCryCodeEdit = "ME_KEY_CryCode";

// The partitions column of the grid: after the radio fob mark on model 9.
int KeyPartitionsColumn(model::ModelNumber model);

// A code that marks a key as not used, or one whose digits are hidden: such codes never clash.
bool IsUnusedKeyCode(std::string_view code);

// Codes compare ignoring ASCII case: the file keeps them upper-case, so "1a" and "1A" are one key.
bool SameKeyCode(std::string_view a, std::string_view b);

// The first key i in 1..KeyCount() other than k whose code is the one searched for: key k's
// stored code when k is 1..KeyCount(), code when k is 0. 0 when there is none or the code is
// unused.
int Check_Code_Double(const model::T_ComDevice_Config& config, int k, const std::string& code);

// The DS1961 secret as the page shows it: four groups of four hexadecimal digits joined by "-",
// each group and the whole padded with "0" on the left.
std::string CryCodeText(const std::string& stored);

// The secret the field's text stands for, exactly 16 upper-case hexadecimal digits: positions
// beyond the text become "0". The field shows it again with CryCodeText.
std::string CryCodeOfField(std::string_view fieldText);

// Each key in order (no partition, then a duplicate code), then the DS1961 secret.
RuleTable KeysRules();

}  // namespace zorvel::rules
