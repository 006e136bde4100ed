/*
 * Converts text between UTF-8 and the device code page CP1251, one byte per character, and maps
 * case within the code page. From byte to Unicode is a direct lookup: bytes below 0x80 stand for
 * themselves and the rest index kHighHalf. The other direction uses kCyrillicBytes, a reverse
 * table for the Cyrillic block built from kHighHalf at compile time, and a linear search of
 * kHighHalf for every other character; a character with no byte becomes '?'. Case mapping shifts
 * the Latin letters and the two contiguous alphabets by 32 and looks up every other pair in
 * kExtraCasePairs.
 */
#include "text/cp1251.h"

#include <array>
#include <cstdint>
#include <utility>

namespace zorvel::text {
namespace {

// Unicode code points of the bytes 0x80..0xFF. 0x98 has no character; it maps to U+0098 so that
// every byte survives a round trip.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Upper/lower pairs outside the two contiguous alphabets.
constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 15> kExtraCasePairs = {{
    {0x80, 0x90},
    {0x81, 0x83},
    {0x8A, 0x9A},
    {0x8C, 0x9C},
    {0x8D, 0x9D},
    {0x8E, 0x9E},
    {0x8F, 0x9F},
    {0xA1, 0xA2},
    {0xA3, 0xBC},
    {0xA5, 0xB4},
    {0xA8, 0xB8},
    {0xAA, 0xBA},
    {0xAF, 0xBF},
    {0xB2, 0xB3},
    {0xBD, 0xBE},
}};

// The bytes of the Cyrillic block U+0400..U+045F (0 where the code page has none): most device
// texts are Russian, and this spares each letter a search of the high half.
constexpr char32_t kCyrillicFirst = 0x0400;
// Built from kHighHalf, so the two tables cannot disagree. An entry of 0 means the block has no
// byte there; no real entry can be 0, because every stored value is 0x80 or more.
constexpr std::array<std::uint8_t, 0x60> kCyrillicBytes = [] {
    std::array<std::uint8_t, 0x60> bytes{};
    for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
        if (kHighHalf[i] >= kCyrillicFirst && kHighHalf[i] < kCyrillicFirst + bytes.size()) {
            bytes[kHighHalf[i] - kCyrillicFirst] = static_cast<std::uint8_t>(0x80 + i);
        }
    }
    return bytes;
}();

// ASCII passes through unchanged and the Cyrillic block takes one table lookup. Other characters
// cost a search of the 128 entries, and a character found nowhere, including any above U+FFFF,
// becomes '?'.
char ToCp1251(char32_t cp) {
    if (cp < 0x80)
        return static_cast<char>(cp);
    if (cp >= kCyrillicFirst && cp < kCyrillicFirst + kCyrillicBytes.size()) {
        const std::uint8_t byte = kCyrillicBytes[cp - kCyrillicFirst];
        return byte != 0 ? static_cast<char>(byte) : '?';
    }
    for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
        if (kHighHalf[i] == cp)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Encodes values up to U+FFFF in one to three bytes, which covers every value Cp1251ToUnicode
// returns; no four-byte form is produced. Example: U+0410 gives 0xC0|0x10 = 0xD0, then 0x80|0x10 =
// 0x90.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string Utf8ToCp1251(std::string_view utf8) {
    std::string out;
    // Each step consumes at least one input byte and emits exactly one output byte, so the output
    // is never longer than the input.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<std::uint8_t>(utf8[i]);
        int extra = 0;
        char32_t cp = 0;
        // The lead byte gives the count of continuation bytes and the payload bits it carries
        // itself. A byte that can start no sequence, such as a stray continuation byte, becomes
        // one '?'.
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            out += '?';
            ++i;
            continue;
        }
        bool valid = true;
        // Example: 0xD0 0x9F gives lead bits 0x10, then (0x10 << 6) | 0x1F = 0x41F.
        for (int k = 1; valid && k <= extra; ++k) {
            if (i + k >= utf8.size()) {
                valid = false;
                break;
            }
            const auto next = static_cast<std::uint8_t>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        // A truncated or broken sequence emits one '?' and advances by one byte only. Its
        // remaining bytes are then read again as lead bytes, and any continuation bytes among them
        // each become '?' as well.
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        out += ToCp1251(cp);
        i += extra + 1;
    }
    return out;
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
    std::string out;
    // Each byte becomes one to three UTF-8 bytes, so this is only a first guess at the size; the
    // string grows as needed.
    out.reserve(cp1251.size() * 2);
    for (char c : cp1251) {
        AppendUtf8(out, Cp1251ToUnicode(c));
    }
    return out;
}

char16_t Cp1251ToUnicode(char byte) {
    const auto b = static_cast<std::uint8_t>(byte);
    // Bytes below 0x80 are their own code point; bytes from 0x80 up index kHighHalf from 0.
    return b < 0x80 ? char16_t{b} : kHighHalf[b - 0x80];
}

char UpperCp1251(char c) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b >= 'a' && b <= 'z')
        return static_cast<char>(b - 32);
    // The range 0xE0..0xFF is the lower-case half of the contiguous alphabet and maps 32 down, for
    // example 0xE5 to 0xC5. Other lower-case bytes are found in kExtraCasePairs, and an unmatched
    // byte is returned unchanged.
    if (b >= 0xE0)
        return static_cast<char>(b - 32);
    for (const auto& [upper, lower] : kExtraCasePairs) {
        if (b == lower)
            return static_cast<char>(upper);
    }
    return c;
}

char LowerCp1251(char c) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b >= 'A' && b <= 'Z')
        return static_cast<char>(b + 32);
    // Mirrors UpperCp1251: 0xC0..0xDF maps 32 up, and the extra pairs are searched by their upper
    // member.
    if (b >= 0xC0 && b <= 0xDF)
        return static_cast<char>(b + 32);
    for (const auto& [upper, lower] : kExtraCasePairs) {
        if (b == upper)
            return static_cast<char>(lower);
    }
    return c;
}

namespace {
// Copies the text and applies f to each byte, so the result always has the same length as the
// input.
template <typename F>
std::string MapEach(std::string_view text, F f) {
    std::string out(text);
    for (char& c : out)
        c = f(c);
    return out;
}
}  // namespace

std::string UpperCp1251(std::string_view text) {
    return MapEach(text, [](char c) { return UpperCp1251(c); });
}
std::string LowerCp1251(std::string_view text) {
    return MapEach(text, [](char c) { return LowerCp1251(c); });
}
std::string UpperAscii(std::string_view text) {
    return MapEach(text, [](char c) { return UpperAscii(c); });
}
std::string LowerAscii(std::string_view text) {
    return MapEach(text, [](char c) { return LowerAscii(c); });
}

std::string Trim(std::string_view text) {
    // Every byte up to 32 counts as blank, control characters as well as the space. Bytes from
    // 0x80 up do not count, because the cast makes them unsigned and so above 32.
    auto blank = [](char c) { return static_cast<std::uint8_t>(c) <= 32; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    // An empty or all-blank text yields an empty string, because begin meets end.
    return std::string(text.substr(begin, end - begin));
}

}  // namespace zorvel::text
