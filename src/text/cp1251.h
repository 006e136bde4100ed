#pragma once

#include <string>
#include <string_view>

// The device code page. Inside the core every device text is a CP1251 byte string, one byte per
// character; these are the only routines that know the code page.
namespace zorvel::text {

// Characters CP1251 cannot hold become '?'. Malformed UTF-8 bytes become '?' too.
std::string Utf8ToCp1251(std::string_view utf8);
std::string Cp1251ToUtf8(std::string_view cp1251);
// The Unicode character (all of the code page is in the basic plane) of one byte.
char16_t Cp1251ToUnicode(char byte);

// Case mapping of the code page, Cyrillic included.
char UpperCp1251(char c);
char LowerCp1251(char c);
std::string UpperCp1251(std::string_view text);
std::string LowerCp1251(std::string_view text);

// Case mapping of the Latin letters only; every other byte stays as it is.
inline char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
inline char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}
std::string UpperAscii(std::string_view text);
std::string LowerAscii(std::string_view text);

// Removes every character with a code up to 32 from both ends.
std::string Trim(std::string_view text);

}  // namespace zorvel::text
