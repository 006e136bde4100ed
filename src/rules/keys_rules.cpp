/*
 * Checks the keys page and holds the key code helpers the page shares: the unused-code test,
 * case-blind comparison, the duplicate search and the DS1961 secret's text forms. EachKey walks
 * keys 1..KeyCount() and may report two faults per key, each pointing at a grid cell. CrySecret
 * reports a guessable DS1961 secret. Before comparing, it runs the stored secret through
 * CryCodeText and then CryCodeOfField, so it sees the secret exactly as the page would.
 */
#include "rules/keys_rules.h"

#include <algorithm>

#include "files/text_routines.h"
#include "model/builtin_secrets.h"
#include "model/commands.h"
#include "model/model_counts.h"
#include "rules/range_rule.h"
#include "text/cp1251.h"

namespace zorvel::rules {
namespace {

namespace cmd = model::cmd;
using model::T_ComDevice_Config;

constexpr int kPatrolMode = 2;
constexpr std::size_t kCryDigits = 16;
constexpr int kCryGroup = 4;
constexpr model::ModelNumber kRadioModel = 9;

// A secret nobody needs to guess: that of a fresh DS1961 key or all zeros.
bool GuessableSecret(const std::string& digits) {
    const auto& factory = model::Secrets().ds1961FactorySecrets;
    // Factory secrets are compared by SameKeyCode, so case does not matter.
    return digits == std::string(kCryDigits, '0') ||
           std::any_of(factory.begin(), factory.end(),
                       [&](const std::string& secret) { return SameKeyCode(secret, digits); });
}

Fault KeyFault(const char* error, const char* recommendation, int row, int column) {
    Fault fault = FixOnlyFault(error, recommendation, kKeysGrid);
    fault.focusRow = row;
    fault.focusColumn = column;
    return fault;
}

Faults EachKey(const T_ComDevice_Config& config) {
    Faults faults;
    // The partition check runs only on models whose configuration has `uz`.
    const bool hasPartitions = config.HasParam(cmd::uz);
    for (int k = 1; k <= model::KeyCount(); ++k) {
        const std::string code = config.KeyCode(k);
        // A key in patrol mode (marker 2), a key with an unused code and a key with any partition
        // all pass. Only a key whose KeyPartitions reports none set gives the fault.
        if (hasPartitions && config.KeyMarker(k) != kPatrolMode && !IsUnusedKeyCode(code) &&
            config.KeyPartitions(k).none()) {
            faults.push_back(
                KeyFault(" К коду управления не привязано не одного раздела",
                         "Следует удалить код управления или указать управляемые разделы", k,
                         KeyPartitionsColumn(config.Model())));
        }
        // Each of two keys that share a code reports this fault at its own row, because each key's
        // search finds the other.
        if (Check_Code_Double(config, k, code) != 0) {
            faults.push_back(
                KeyFault("Для двух или более пользователей заданы одинаковые коды управления",
                         "Следует удалить дублирующиеся коды управления", k, kKeyCodeColumn));
        }
    }
    return faults;
}

std::optional<Fault> CrySecret(const T_ComDevice_Config& config) {
    // The secret is checked only when the configuration has `os` and `ow` value 1 is positive.
    if (!config.HasParam(cmd::os) || config.ParamNum(cmd::ow, 0, 1) <= 0) {
        return std::nullopt;
    }
    // Formatting the stored secret and reading it back gives 16 upper-case digits padded with '0',
    // so short or lower-case stored values compare the way the page shows them.
    if (!GuessableSecret(CryCodeOfField(CryCodeText(config.ParamText(cmd::os, 1, 1))))) {
        return std::nullopt;
    }
    return FixOnlyFault(
        " Секретный ключ для криптозащищенных брелков DS1961 имеет значение \"по-умолчанию\"",
        " Измените значение секретного кода на рабочее (случайное чиcло, отличное от "
        "\"заводского\")",
        kCryCodeEdit);
}

constexpr Rule kKeysRules[] = {EachKey, OneFault<CrySecret>};

}  // namespace

int KeyPartitionsColumn(model::ModelNumber model) {
    return model == kRadioModel ? 5 : 4;
}

bool IsUnusedKeyCode(std::string_view code) {
    return code.empty() || code == "000000000000" || code == "************";
}

bool SameKeyCode(std::string_view a, std::string_view b) {
    // Lengths are compared first, so std::equal never reads past the end of b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return text::UpperAscii(x) == text::UpperAscii(y);
           });
}

int Check_Code_Double(const T_ComDevice_Config& config, int k, const std::string& code) {
    const int count = model::KeyCount();
    // A k outside 1..count, such as 0, searches for the given code instead, so a code that is not
    // stored yet can be tested.
    const std::string searched = k >= 1 && k <= count ? config.KeyCode(k) : code;
    if (IsUnusedKeyCode(searched)) {
        return 0;
    }
    // Returns the lowest matching key. Unused codes of other keys never match.
    for (int i = 1; i <= count; ++i) {
        const std::string other = config.KeyCode(i);
        if (i != k && !IsUnusedKeyCode(other) && SameKeyCode(other, searched)) {
            return i;
        }
    }
    return 0;
}

std::string CryCodeText(const std::string& stored) {
    std::string text = stored;
    // Works on a copy, so the stored value passed in stays unchanged.
    files::FormatGroups(text, files::kHexDigits, '-', '0', kCryGroup, -static_cast<int>(kCryDigits),
                        true);
    return text;
}

std::string CryCodeOfField(std::string_view fieldText) {
    std::string digits;
    for (const char c : fieldText) {
        // Skips '-', turns spaces into '0' and upper-cases the rest, stopping at 16 digits. E.g.
        // "ab12-34" gives "AB1234", which the resize pads to "AB12340000000000".
        if (c != '-' && digits.size() < kCryDigits) {
            digits += c == ' ' ? '0' : text::UpperAscii(c);
        }
    }
    // Pads a shorter result with '0' and has no effect once it holds 16 digits.
    digits.resize(kCryDigits, '0');
    return digits;
}

RuleTable KeysRules() {
    return kKeysRules;
}

}  // namespace zorvel::rules
