/*
 * Text helpers for the configuration format: padding, character swapping, reversal, repetition, CR
 * LF line joining and normalising grouped identifiers and addresses. FormatGroups works in passes:
 * it pads each run of allowed characters, drops the rest, pads the whole to the width, then
 * optionally puts separators back.
 */
#include "files/text_routines.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace zorvel::files {
namespace {

// Pads s with pad characters to length characters, in front when padLeft.
std::string PadTo(std::string s, std::size_t length, char pad, bool padLeft) {
    // A text that is already long enough is returned whole and never cut.
    if (s.size() >= length)
        return s;
    const std::string padding(length - s.size(), pad);
    return padLeft ? padding + s : s + padding;
}

}  // namespace

std::string PadNumber(std::int32_t n, std::int32_t width, char pad) {
    // A width of 0 or less leaves the number unpadded; PadNumber(7, 3, '0') gives "007".
    return PadTo(std::to_string(n), width > 0 ? static_cast<std::size_t>(width) : 0, pad, true);
}

std::string ReplaceChar(std::string_view s, char a, char b) {
    std::string out(s);
    std::replace(out.begin(), out.end(), a, b);
    return out;
}

bool IsNumberList(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return c == ',' || (c >= '0' && c <= '9'); });
}

std::string ReverseText(std::string_view s) {
    return std::string(s.rbegin(), s.rend());
}

std::string RepeatText(std::string_view s, std::int32_t n) {
    std::string out;
    for (std::int32_t i = 0; i < n; ++i)
        out += s;
    return out;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const auto& line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

bool FormatGroups(std::string& text, std::string_view allowed, char separator, char pad,
                  std::int32_t groupLength, std::int32_t width, bool regroup) {
    const bool padLeft = width < 0;
    // Widened before abs so that the lowest int32 value does not overflow.
    const std::size_t total = static_cast<std::size_t>(std::abs(static_cast<std::int64_t>(width)));
    const std::size_t group_size = groupLength > 0 ? static_cast<std::size_t>(groupLength) : 0;
    const auto is_allowed = [&](char c) { return allowed.find(c) != std::string_view::npos; };

    std::string grouped;
    std::string group;
    for (const char c : text) {
        if (is_allowed(c)) {
            group += c;
            continue;
        }
        grouped += PadTo(group, group_size, pad, padLeft);
        grouped += c;
        group.clear();
    }
    if (!group.empty())
        grouped += PadTo(group, group_size, pad, padLeft);

    std::string kept;
    std::copy_if(grouped.begin(), grouped.end(), std::back_inserter(kept), is_allowed);
    kept = PadTo(kept, total, pad, padLeft);

    if (!regroup) {
        text = kept;
        return false;
    }
    std::string shown;
    const std::size_t taken = std::min(total, kept.size());
    for (std::size_t i = 0; i < taken; ++i) {
        shown += kept[i];
        if (group_size > 0 && (i + 1) % group_size == 0 && i + 1 < taken)
            shown += separator;
    }
    text = shown;
    return shown != grouped;
}

}  // namespace zorvel::files
