/*
 * Tests ComposeFileName, which builds an ".ini" name from a FileNameMask and the alias and
 * identifier. Each of the four slots selects 1 prefix, 2 alias, 3 identifier or 4 suffix, and 0
 * leaves the slot empty. The delimiter with the same index as a slot follows that slot's value
 * only when some later slot is non-empty. Characters that could change the folder or break the
 * name are replaced by "_".
 */
#include "files/file_name_mask.h"

#include <gtest/gtest.h>

#include "text/cp1251.h"

namespace zorvel::files {
namespace {

// The digit delimiters show which slot each delimiter came from.
FileNameMask Mask(std::array<std::uint8_t, 4> elements) {
    FileNameMask mask;
    mask.elements = elements;
    mask.prefix = "PRE";
    mask.delimiters = {"1", "2", "3"};
    mask.suffix = "SUF";
    return mask;
}

TEST(ComposeFileName, DelimiterFollowsTheEarlierOfTwoNonEmptyValues) {
    struct Case {
        std::array<std::uint8_t, 4> elements;
        const char* alias;
        const char* identifier;
        const char* expected;
    };
    for (const Case& c : {
             // Example: {3,3,1,1} with an empty alias gives ID, delimiter 1, ID, delimiter 2, PRE,
             // delimiter 3, PRE. With {0,2,0,4}, delimiter 2 follows the alias because the suffix
             // comes later. An element above 4 falls back to the slot's own position.
             Case{{1, 2, 3, 4}, "ALIAS", "ID", "PRE1ALIAS2ID3SUF.ini"},
             Case{{0, 2, 0, 4}, "ALIAS", "ID", "ALIAS2SUF.ini"},
             Case{{0, 0, 0, 0}, "ALIAS", "ID", ".ini"},
             Case{{1, 2, 3, 4}, "", "", "PRE1SUF.ini"},
             Case{{1, 2, 3, 0}, "ALIAS", "", "PRE1ALIAS.ini"},
             Case{{3, 3, 1, 1}, "", "ID", "ID1ID2PRE3PRE.ini"},
             // Out of range: the slot's own default element.
             Case{{9, 7, 200, 5}, "ALIAS", "ID", "PRE1ALIAS2ID3SUF.ini"},
         }) {
        EXPECT_EQ(ComposeFileName(Mask(c.elements), c.alias, c.identifier), c.expected)
            << c.alias << " " << c.identifier;
    }
    EXPECT_EQ(ComposeFileName(FileNameMask{}, "A", "B"), "A_B.ini");  // empty prefix and suffix
}

TEST(ComposeFileName, ValuesFromFilesCannotLeaveTheFolderOrBreakTheName) {
    // Only slot 2 is used, so the name is the alias alone.
    const FileNameMask mask = Mask({0, 2, 0, 0});
    struct Case {
        std::string alias;
        const char* expected;
    };
    for (const Case& c : {
             // Slashes, backslashes, ":", quote, "*", "<", ">", "?", "|", tab, LF and NUL each
             // become "_". A bare "." or ".." becomes "_". Dots elsewhere stay, so "boot.ini"
             // gains a second ".ini". Cyrillic letters and "№" are kept.
             Case{"../../etc/passwd", ".._.._etc_passwd.ini"},
             Case{"..\\..\\boot.ini", ".._.._boot.ini.ini"},
             Case{"C:name", "C_name.ini"},
             Case{"a\"b*c<d>e?f|g", "a_b_c_d_e_f_g.ini"},
             Case{std::string("tab\there\nnul\0x", 14), "tab_here_nul_x.ini"},
             Case{"..", "_.ini"},
             Case{".", "_.ini"},
             Case{"Склад №1", "Склад №1.ini"},
         }) {
        const std::string alias = text::Utf8ToCp1251(c.alias);
        EXPECT_EQ(ComposeFileName(mask, alias, ""), text::Utf8ToCp1251(c.expected)) << c.alias;
    }
    // Texts of the settings are made safe as well.
    FileNameMask settings = Mask({1, 0, 0, 4});
    // The prefix and delimiter texts from the mask's settings go through the same replacement.
    settings.prefix = "a/b";
    settings.delimiters[0].assign(1, '\\');  // not = "\\": a false -Wrestrict of GCC 12 at -O3
    EXPECT_EQ(ComposeFileName(settings, "", ""), "a_b_SUF.ini");
}

}  // namespace
}  // namespace zorvel::files
