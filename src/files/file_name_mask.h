#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The file name proposed when a configuration is saved, composed from the model's mask.
namespace zorvel::files {

// What a mask slot holds.
enum MaskElement : std::uint8_t {
    kMaskEmpty = 0,
    kMaskPrefix = 1,
    kMaskAlias = 2,
    kMaskIdentifier = 3,
    kMaskSuffix = 4,
};

// A model's mask: the element of each of the four slots, and the texts (CP1251). The delimiter
// of slot k follows the value of slot k; slot 4 has none.
struct FileNameMask {
    std::array<std::uint8_t, 4> elements{kMaskPrefix, kMaskAlias, kMaskIdentifier, kMaskSuffix};
    std::string prefix;
    std::array<std::string, 3> delimiters{"_", "_", "_"};
    std::string suffix;
};

// The non-empty slot values joined by the delimiter after the earlier of each two, and ".ini".
// An element outside 0..4 counts as the slot's default element. The alias and the identifier come
// from files: every character that a file name cannot hold or that could lead out of the folder
// (control characters, the double quote, "*", "/", ":", "<", ">", "?", "\", "|") becomes "_", in
// every value; a name of only dots becomes "_".
std::string ComposeFileName(const FileNameMask& mask, std::string_view alias,
                            std::string_view identifier);

// text with every character that a file name cannot hold replaced by "_".
std::string FileNameSafe(std::string_view text);

}  // namespace zorvel::files
