/*
 * Builds the proposed file name of a saved configuration from a mask of four slots. Each slot
 * names a prefix, the alias, the identifier, the suffix or nothing. A slot's delimiter is kept
 * only when a later slot has a non-empty value. The joined name passes through FileNameSafe as a
 * whole, so delimiters and mask texts are cleaned as well.
 */
#include "files/file_name_mask.h"

#include <algorithm>

namespace zorvel::files {
namespace {

constexpr std::string_view kRefused = "\"*/:<>?\\|";
constexpr unsigned char kFirstPrintable = 32;
constexpr unsigned char kDelete = 127;

bool Refused(char c) {
    const auto code = static_cast<unsigned char>(c);
    // The cast keeps CP1251 letters, whose codes are 128 and up, from counting as control
    // characters.
    return code < kFirstPrintable || code == kDelete || kRefused.find(c) != std::string_view::npos;
}

std::uint8_t SlotElement(const FileNameMask& mask, std::size_t slot) {
    const std::uint8_t element = mask.elements[slot];
    // An unknown element falls back to that slot's element in a default mask, so 9 in slot 1 acts
    // as kMaskAlias.
    return element <= kMaskSuffix ? element : FileNameMask{}.elements[slot];
}

std::string_view SlotValue(const FileNameMask& mask, std::uint8_t element, std::string_view alias,
                           std::string_view identifier) {
    switch (element) {
        case kMaskPrefix:
            return mask.prefix;
        case kMaskAlias:
            return alias;
        case kMaskIdentifier:
            return identifier;
        case kMaskSuffix:
            return mask.suffix;
        default:
            return {};
    }
}

}  // namespace

std::string FileNameSafe(std::string_view text) {
    std::string safe(text);
    std::replace_if(safe.begin(), safe.end(), Refused, '_');
    return safe;
}

std::string ComposeFileName(const FileNameMask& mask, std::string_view alias,
                            std::string_view identifier) {
    std::string result;
    std::string_view pending;
    for (std::size_t slot = 0; slot < mask.elements.size(); ++slot) {
        const std::string_view value = SlotValue(mask, SlotElement(mask, slot), alias, identifier);
        if (value.empty()) {
            continue;
        }
        // The delimiter is held back until a later value arrives, so none trails or doubles.
        // Prefix "P", an empty alias and identifier "0123", with delimiters "_", "-" and ".", give
        // "P_0123".
        result.append(pending).append(value);
        pending = slot < mask.delimiters.size() ? std::string_view(mask.delimiters[slot]) : "";
    }
    result = FileNameSafe(result);
    // A name of only dots, such as "..", would name the folder itself or its parent. An empty name
    // stays empty and becomes ".ini".
    if (!result.empty() && result.find_first_not_of('.') == std::string::npos) {
        result = "_";
    }
    return result + ".ini";
}

}  // namespace zorvel::files
