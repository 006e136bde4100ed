/*
 * Formats option and command entries as a two-column --help listing, measuring terms in UTF-8
 * characters rather than bytes.
 */
#include "manual/help_list.h"

#include <algorithm>

namespace zorvel::manual {
namespace {

constexpr std::size_t kIndent = 2;
constexpr std::size_t kGap = 2;

}  // namespace

std::size_t Width(std::string_view utf8) {
    // Every byte but the continuation bytes of a sequence starts a character.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        // Continuation bytes have the form 10xxxxxx, so "Ключ" is 8 bytes but 4 characters.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string HelpList(std::span<const Entry> entries, std::size_t column) {
    std::string out;
    for (const Entry& entry : entries) {
        out += std::string(kIndent, ' ') + entry.term;
        const std::size_t used = kIndent + Width(entry.term);
        // With column 24, the term "--help" uses 8 columns and is followed by 16 blanks; a term
        // that uses more than 22 columns puts its text on the next line.
        if (used + kGap <= column) {
            out += std::string(column - used, ' ');
        } else {
            out += '\n' + std::string(column, ' ');
        }
        std::string_view text = entry.text;
        for (std::size_t end = text.find('\n'); end != std::string_view::npos;
             end = text.find('\n')) {
            out += std::string(text.substr(0, end + 1)) + std::string(column, ' ');
            text.remove_prefix(end + 1);
        }
        out += std::string(text) + '\n';
    }
    return out;
}

}  // namespace zorvel::manual
