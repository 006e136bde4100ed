/*
 * Compares two configurations parameter by parameter and collects each differing value with a
 * printable reference, the schema description and a secret flag. CompareConfigs walks the schema
 * rows and keeps one row per command for model A. It skips commands that model B lacks or stores
 * under another key. CompareCommand then pairs instances by their index rather than their slot
 * position and compares up to two values as display text. Secrets are compared in full and masked
 * only when shown, through ShownValue.
 */
#include "model/config_compare.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/commands.h"
#include "model/parameter_schema.h"
#include "model/partition_set.h"

namespace zorvel::model {
namespace {

// Values stored with "," for the dots of an address or a DNS name.
bool IsDottedAddress(std::uint8_t c, int p) {
    // For these three commands only value 1 holds an address.
    return p == 1 && (c == cmd::gs || c == cmd::ip || c == cmd::sa);
}

// The file key, the password, the channel keys, the network passwords and the key codes.
bool IsSecret(std::uint8_t c, int p) {
    constexpr std::array secrets{cmd::ks, cmd::password, cmd::gk, cmd::gp, cmd::wk};
    // For ua only value 2, the key code, is secret; the name in value 1 is shown in clear.
    return std::ranges::find(secrets, c) != secrets.end() || (c == cmd::ua && p == 2);
}

std::string DisplayValue(const T_ComDevice& device, int p, ValueType type) {
    switch (type) {
        case ValueType::Dig:
            return std::to_string(device.GetNum(static_cast<std::uint8_t>(p)));
        case ValueType::DigList:
            // Lists compare as range text of the set of items up to 255, so two lists holding the
            // same members in another order give equal text.
            return RangesText(SetFromList(device, static_cast<std::uint8_t>(p)), 255);
        case ValueType::Str:
        case ValueType::StrPlus: {
            std::string text = device.GetText(static_cast<std::uint8_t>(p));
            if (IsDottedAddress(device.Cmd(), p)) {
                std::ranges::replace(text, ',', '.');
            }
            // Key codes are held reversed against the file.
            if (device.Cmd() == cmd::ua && p == 2) {
                std::ranges::reverse(text);
            }
            return text;
        }
        case ValueType::None:
            break;
    }
    // A value of type None gives empty text, though CompareCommand never asks for one.
    return {};
}

// Appended piece by piece: GCC 12 at -O3 warns falsely about "[" + std::to_string(...).
std::string Reference(const TParamImage& row, int index, int p) {
    std::string ref = row.Key;
    // Example: key lm, which has an index and two values, gives "lm[3].2" for instance 3, value 2;
    // a single-valued key without an index gives just the key.
    if (HasIndex(row)) {
        ref += '[';
        ref += std::to_string(index);
        ref += ']';
    }
    if (row.Type2 != ValueType::None) {
        ref += '.';
        ref += std::to_string(p);
    }
    return ref;
}

// The schema comment without its "; ".
std::string Description(const TParamImage& row) {
    std::string_view text = row.Comment;
    if (text.starts_with("; ")) {
        text.remove_prefix(2);
    }
    return std::string(text);
}

const T_ComDevice* WithIndex(const T_ComDevice_Config& config, std::uint8_t c, int index) {
    for (int pos = 0; pos < config.SlotCount(c); ++pos) {
        // Matching by instance index lets B's instances sit in a different order from A's; null
        // means B has no instance with that index.
        if (config.Instance(c, pos).Index() == index) {
            return &config.Instance(c, pos);
        }
    }
    return nullptr;
}

void CompareCommand(const T_ComDevice_Config& a, const T_ComDevice_Config& b, std::uint8_t c,
                    const TParamImage& row, std::vector<ParamDifference>& out) {
    // Type1 and Type2 describe values 1 and 2; None means the key has no such value.
    const std::array types{row.Type1, row.Type2};
    for (int pos = 0; pos < a.SlotCount(c); ++pos) {
        const T_ComDevice& da = a.Instance(c, pos);
        const T_ComDevice* db = WithIndex(b, c, da.Index());
        // Only A's slots are walked, so A's instances without a partner and B's extra instances
        // are both left out.
        if (db == nullptr) {
            continue;
        }
        for (int p = 1; p <= 2; ++p) {
            const ValueType type = types[p - 1];
            if (type == ValueType::None) {
                continue;
            }
            std::string va = DisplayValue(da, p, type);
            std::string vb = DisplayValue(*db, p, type);
            if (va != vb) {
                out.push_back({c, da.Index(), p, Reference(row, da.Index(), p), Description(row),
                               std::move(va), std::move(vb), IsSecret(c, p)});
            }
        }
    }
}

}  // namespace

ConfigComparison CompareConfigs(const T_ComDevice_Config& a, const T_ComDevice_Config& b) {
    ConfigComparison result{a.Model(), b.Model(), {}};
    for (int row = 0; row < kParamRowCount; ++row) {
        const std::uint8_t command = ParamRow(row).Cmd;
        // Each command once, at the row that describes it for model A.
        if (FindParam(command, a.Model()) != row) {
            continue;
        }
        // The row is skipped when B's model has no row for the command, when the key is empty, or
        // when the two models file the command under different keys.
        const int rowB = FindParam(command, b.Model());
        if (rowB < 0 || ParamRow(row).Key.empty() || ParamRow(row).Key != ParamRow(rowB).Key) {
            continue;
        }
        CompareCommand(a, b, command, ParamRow(row), result.differences);
    }
    return result;
}

const std::string& ShownValue(const ParamDifference& d, const std::string& value,
                              bool showSecrets) {
    static const std::string kMasked = "********";
    // An empty secret stays empty rather than showing the mask; kMasked is static so the returned
    // reference outlives the call.
    return d.secret && !showSecrets && !value.empty() ? kMasked : value;
}

}  // namespace zorvel::model
