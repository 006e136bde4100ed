#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Small text routines of the configuration format, shared by the writer, the pages and printing.
namespace zorvel::files {

// n in decimal, preceded by pad characters up to width characters in all.
std::string PadNumber(std::int32_t n, std::int32_t width, char pad);

// s with every character a replaced by b (stored addresses keep "," where the user sees ".").
std::string ReplaceChar(std::string_view s, char a, char b);

// True when every character is "," or a decimal digit; also for the empty text.
bool IsNumberList(std::string_view s);

std::string ReverseText(std::string_view s);

// s repeated n times; nothing for n <= 0.
std::string RepeatText(std::string_view s, std::int32_t n);

// The lines, each followed by CR LF: the line ends of every file the program writes.
std::string JoinLines(const std::vector<std::string>& lines);

inline constexpr std::string_view kDecimalDigits = "0123456789";
inline constexpr std::string_view kHexDigits = "0123456789ABCDEFabcdef";

// Normalises a text made of groups of allowed characters, such as the identifier 0123-4567-89AB
// or the address 192.168.001.010. |width| is the number of characters without separators; pad
// characters go on the left for a negative width and on the right for a positive one.
// With regroup (stored value to edit text) the text becomes the first |width| characters with the
// separator after every groupLength-th one, and the result says whether that differs from the
// text with each group padded. Without regroup (edit text to stored value) the text becomes the
// allowed characters padded to |width| and the result is false.
bool FormatGroups(std::string& text, std::string_view allowed, char separator, char pad,
                  std::int32_t groupLength, std::int32_t width, bool regroup);

}  // namespace zorvel::files
