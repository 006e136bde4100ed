/*
 * Checks how ConfigTextBuffer splits text into lines and joins them again, and how
 * ScopedConfigText empties the shared buffer for a scope and then puts back what it held.
 */
#include <gtest/gtest.h>

#include "files/config_text_buffer.h"

namespace zorvel::files {
namespace {

TEST(ConfigTextBuffer, SplitsAtEveryLineEndAndJoinsWithCrLf) {
    ConfigTextBuffer buffer;
    // CR LF, a lone CR and a lone LF each end a line. Text joins the lines again with CR LF after
    // every line, the last one included.
    buffer.SetText("a\r\nb\rc\nd");
    EXPECT_EQ(buffer.Lines(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(buffer.Text(), "a\r\nb\r\nc\r\nd\r\n");

    // A final line end adds no empty line; blank lines in between stay.
    buffer.SetText("a\n\n\r\nb\r\n");
    EXPECT_EQ(buffer.Lines(), (std::vector<std::string>{"a", "", "", "b"}));

    // Empty text gives no lines, and Text then adds no line end either.
    buffer.SetText("");
    EXPECT_TRUE(buffer.Lines().empty());
    EXPECT_EQ(buffer.Text(), "");
}

TEST(ConfigTextBuffer, AddingKeepsEarlierLinesAndAPieceKeepsItsLineEnds) {
    ConfigTextBuffer buffer;
    buffer.SetText("a");
    buffer.AddText("b\nc");
    // The piece stays one entry, so its inner LF reaches Text unchanged.
    buffer.AddPiece("d\ne");
    EXPECT_EQ(buffer.Text(), "a\r\nb\r\nc\r\nd\ne\r\n");
}

TEST(ConfigTextBuffer, ScopedGuardRestoresTheSharedBuffer) {
    SharedConfigText().SetText("outer");
    {
        ScopedConfigText guard;
        EXPECT_TRUE(SharedConfigText().Lines().empty());
        SharedConfigText().SetText("inner");
    }
    EXPECT_EQ(SharedConfigText().Text(), "outer\r\n");
    SharedConfigText().Clear();
}

}  // namespace
}  // namespace zorvel::files
