/*
 * Converts server addresses between the shown form, with dots, and the stored form, with commas.
 * An IP address is stored as four zero-padded groups of at least three digits. Its range and zero
 * checks first pass it through the shown form and back, as the address edit does.
 */
#include "files/server_address.h"

#include <algorithm>
#include <vector>

#include "files/text_routines.h"
#include "text/cp1251.h"

namespace zorvel::files {
namespace {

constexpr int kIpGroups = 3;
constexpr int kIpGroupCount = 4;
constexpr int kIpDigits = kIpGroups * kIpGroupCount;
constexpr int kIpGroupMax = 255;

// Always returns at least one part: empty text gives one empty part, and "1,,2" gives three.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The stored form the address edit gives the address: what the page stores after showing it.
std::string AsEditStoresIt(std::string_view stored) {
    return IpStored(IpShown(stored));
}

}  // namespace

std::string DottedShown(std::string_view stored) {
    return ReplaceChar(stored, ',', '.');
}

std::string DottedStored(std::string_view shown) {
    return ReplaceChar(shown, '.', ',');
}

std::string DnsStored(std::string_view shown) {
    return DottedStored(text::Trim(shown));
}

std::string IpStored(std::string_view shown) {
    // For example, "192.168.1" splits into three groups and grows to four with an empty one. Each
    // group is stripped of non-digits and padded, giving "192,168,001,000". Groups past the fourth
    // are dropped.
    std::vector<std::string> groups = Split(shown, '.');
    groups.resize(kIpGroupCount);
    std::string stored;
    for (std::string& group : groups) {
        std::erase_if(group, [](char c) { return c < '0' || c > '9'; });
        if (group.size() < kIpGroups) {
            group.insert(0, kIpGroups - group.size(), '0');
        }
        if (!stored.empty()) {
            stored += ',';
        }
        stored += group;
    }
    return stored;
}

std::string IpShown(std::string_view stored) {
    std::string shown(stored);
    FormatGroups(shown, kDecimalDigits, '.', '0', kIpGroups, -kIpDigits, true);
    return shown;
}

bool IpInRange(std::string_view stored) {
    for (const std::string& group : Split(AsEditStoresIt(stored), ',')) {
        if (std::stoi(group) > kIpGroupMax) {
            return false;
        }
    }
    return true;
}

bool IpIsZero(std::string_view stored) {
    // IpStored("") gives four empty groups, each padded to "000".
    return AsEditStoresIt(stored) == IpStored("");
}

bool IsServerIp(std::string_view stored) {
    if (stored.empty()) {
        return true;
    }
    const std::vector<std::string> groups = Split(stored, ',');
    // Only the shape is checked: exactly four groups of one to three digits. So "1,22,333,999"
    // passes, and an empty address passes too.
    return groups.size() == kIpGroupCount &&
           std::all_of(groups.begin(), groups.end(), [](const std::string& group) {
               return !group.empty() && group.size() <= kIpGroups && AllDigits(group);
           });
}

}  // namespace zorvel::files
