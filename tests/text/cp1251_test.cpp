/*
 * Tests the CP1251 helpers: a full byte round trip through UTF-8, conversion of known letters, and
 * '?' for unmappable or malformed input. It also covers case mapping with and without Cyrillic,
 * and Trim.
 */
#include "text/cp1251.h"

#include <gtest/gtest.h>

namespace zorvel::text {
namespace {

TEST(Cp1251, EveryByteRoundTripsThroughUtf8) {
    // All 256 byte values, so every code page position must map to UTF-8 and back unchanged.
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
}

TEST(Cp1251, KnownCharacters) {
    EXPECT_EQ(Utf8ToCp1251("Зорвел"), "\xC7\xEE\xF0\xE2\xE5\xEB");
    EXPECT_EQ(Utf8ToCp1251("ёЁ№"), "\xB8\xA8\xB9");
    EXPECT_EQ(Cp1251ToUtf8("\xC0\xFF"), "Ая");
}

TEST(Cp1251, UnmappableAndMalformedInputBecomesQuestionMark) {
    EXPECT_EQ(Utf8ToCp1251("a\xE2\x82"), "a??");  // truncated sequence
    EXPECT_EQ(Utf8ToCp1251("日"), "?");           // outside the code page
    EXPECT_EQ(Utf8ToCp1251("Ѐѝ"), "??");          // Cyrillic letters the code page lacks
    EXPECT_EQ(Utf8ToCp1251("\xFF"), "?");
}

TEST(Cp1251, CaseMappingIncludesCyrillic) {
    // Full case mapping also converts the Cyrillic letters outside the basic alphabet, while
    // digits and '-' stay as they are.
    EXPECT_EQ(UpperCp1251(Utf8ToCp1251("зорвел-f03 ёїў")), Utf8ToCp1251("ЗОРВЕЛ-F03 ЁЇЎ"));
    EXPECT_EQ(LowerCp1251(Utf8ToCp1251("ЗОРВЕЛ-RK ЁІЄ")), Utf8ToCp1251("зорвел-rk ёіє"));
}

TEST(Cp1251, AsciiCaseMappingLeavesCyrillicAlone) {
    const std::string mixed = Utf8ToCp1251("Ab-яЯ");
    EXPECT_EQ(UpperAscii(mixed), Utf8ToCp1251("AB-яЯ"));
    EXPECT_EQ(LowerAscii(mixed), Utf8ToCp1251("ab-яЯ"));
}

TEST(Cp1251, TrimRemovesControlCharactersAndBlanksOnly) {
    // Trim strips blanks and control bytes from both ends, such as tab, CR, LF, space and \x01,
    // but keeps the inner space.
    EXPECT_EQ(Trim(" \t\r\n x y \x01"), "x y");
    EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0");  // no-break space is above 32
    EXPECT_EQ(Trim("   "), "");
}

}  // namespace
}  // namespace zorvel::text
