#include <gtest/gtest.h>

#include "files/text_routines.h"

namespace zorvel::files {
namespace {

TEST(TextRoutines, SmallRoutines) {
    EXPECT_EQ(PadNumber(7, 3, '0'), "007");
    EXPECT_EQ(PadNumber(100, 2, '0'), "100");
    EXPECT_EQ(PadNumber(-5, 4, ' '), "  -5");
    EXPECT_EQ(ReplaceChar("10,0,0,1", ',', '.'), "10.0.0.1");
    EXPECT_TRUE(IsNumberList(""));
    EXPECT_TRUE(IsNumberList("1,,23"));
    EXPECT_FALSE(IsNumberList("1, 2"));
    EXPECT_FALSE(IsNumberList("-1"));
    EXPECT_EQ(ReverseText("ABC0"), "0CBA");
    EXPECT_EQ(RepeatText("-=", 3), "-=-=-=");
    EXPECT_EQ(RepeatText("x", 0), "");
}

struct GroupCase {
    std::string input;
    std::string_view allowed;
    char separator;
    std::int32_t group;
    std::int32_t width;
    bool regroup;
    std::string expected;
    bool changed;
};

TEST(TextRoutines, FormatGroupsCases) {
    const GroupCase cases[] = {
        // Edit text to stored identifier, and back.
        {"12AB-0000-0000", kHexDigits, '-', 4, 12, false, "12AB00000000", false},
        {"ABC", kHexDigits, '-', 4, -12, true, "0000-0000-0ABC", true},
        {"0123-4567-89AB", kHexDigits, '-', 4, -12, true, "0123-4567-89AB", false},
        // Addresses: each group is padded on its own; only regrouping beyond that counts as a
        // change.
        {"", kDecimalDigits, '.', 3, -12, true, "000.000.000.000", true},
        {"192.168.1.10", kDecimalDigits, '.', 3, -12, true, "192.168.001.010", false},
        {"192.168.001.010", kDecimalDigits, '.', 3, -12, true, "192.168.001.010", false},
        {"10.0.0.1", kDecimalDigits, '.', 3, -12, false, "010000000001", false},
        // A separator without a group before it stands for a group of pad characters.
        {".5", kDecimalDigits, '.', 3, -12, true, "000.000.000.005", true},
        // Too long: regrouping cuts to the width, storing keeps everything.
        {"1234567890123", kDecimalDigits, '.', 3, -12, true, "123.456.789.012", true},
        {"1234567890123", kDecimalDigits, '.', 3, -12, false, "1234567890123", false},
        // Positive width pads on the right.
        {"ab", kHexDigits, '-', 2, 6, true, "ab-00-00", true},
    };
    for (const auto& c : cases) {
        std::string text = c.input;
        EXPECT_EQ(FormatGroups(text, c.allowed, c.separator, '0', c.group, c.width, c.regroup),
                  c.changed)
            << c.input;
        EXPECT_EQ(text, c.expected) << c.input;
    }
}

}  // namespace
}  // namespace zorvel::files
