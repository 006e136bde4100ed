/*
 * Tests CryptoListEntryOf, which reads a name and a grouped identifier from a header made of a
 * family line, two CR LF pairs, and then fixed-width bytes. Head builds such headers in CP1251.
 * Each test first sets the current model, because the family the header must match depends on it.
 * As the expectations show, the name is the 10 bytes after the line ends and the identifier is the
 * next 12 bytes, split into fours with dashes. Both are filled only for the current family or its
 * alias, and only when more than 22 bytes follow the line ends.
 */
#include "files/crypto_list_entry.h"

#include <gtest/gtest.h>

#include "model/current_model.h"
#include "text/cp1251.h"

namespace zorvel::files {
namespace {

// Both parts are converted to CP1251 so that the header holds the bytes a file would.
std::string Head(std::string_view familyUtf8, std::string_view afterLineEnds) {
    return text::Utf8ToCp1251(familyUtf8) + "\r\n\r\n" + text::Utf8ToCp1251(afterLineEnds);
}

TEST(CryptoListEntry, ShowsNameAndGroupedIdentifierOfTheCurrentFamily) {
    const model::ScopedCurrentModel current(12);
    // The family line matches model 12 despite a leading blank and lower case. After the line ends
    // come 10 name bytes, 12 identifier bytes and four extra bytes.
    const auto entry = CryptoListEntryOf(Head(" зорвел-f10", "Склад 3   0123456789ABxxxx"));
    EXPECT_EQ(entry.name, text::Utf8ToCp1251("Склад 3   "));
    EXPECT_EQ(entry.identifier, "0123-4567-89AB");
}

TEST(CryptoListEntry, AliasFamilyCountsAsItsFamily) {
    // The header names an alias rather than model 16's own family, and the name is still read.
    const model::ScopedCurrentModel current(16);  // family Зорвел-M15
    EXPECT_EQ(CryptoListEntryOf(Head("Зорвел-RK", "NAME0000010123456789ABx")).name, "NAME000001");
}

TEST(CryptoListEntry, OtherFamilyOrShortHeaderLeavesBothEmpty) {
    const model::ScopedCurrentModel current(12);
    // These 22 bytes are exactly 10 name bytes and 12 identifier bytes; the last case shows that
    // at least one more byte must follow.
    const std::string header = "NAME0000010123456789AB";
    const struct {
        const char* what;
        std::string head;
    } cases[] = {
        {"another family", Head("Зорвел-F22", header + "x")},
        {"no family", Head("", header + "x")},
        {"exactly 22 bytes follow", Head("Зорвел-F10", header)},
    };
    for (const auto& c : cases) {
        const auto entry = CryptoListEntryOf(c.head);
        EXPECT_EQ(entry.name, "") << c.what;
        EXPECT_EQ(entry.identifier, "") << c.what;
    }
    // The same header with one extra byte and the right family does give a name, so the empty
    // results above come from each case and not from the header text.
    EXPECT_EQ(CryptoListEntryOf(Head("Зорвел-F10", header + "x")).name, "NAME000001");
}

}  // namespace
}  // namespace zorvel::files
