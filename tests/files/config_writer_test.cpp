/*
 * Writes configurations, built from defaults or read from text, and checks the lines that come
 * out: their order, padding, special forms and index widths, and that writing read-back defaults
 * gives the same lines. Write, ReadAndWrite and DefaultLines wrap WriteConfigText, while HasLine
 * and LineStarting search the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "files/config_writer.h"
#include "files/read_text.h"
#include "files/text_routines.h"
#include "model/commands.h"

namespace zorvel::files {
namespace {

namespace cmd = model::cmd;
using model::T_ComDevice_Config;

std::vector<std::string> Write(const T_ComDevice_Config& config, model::ModelNumber m) {
    std::vector<std::string> lines;
    WriteConfigText(config, lines, m);
    return lines;
}

// The lines written for the model after reading text into its defaults.
std::vector<std::string> ReadAndWrite(model::ModelNumber m, const std::string& text) {
    return Write(ReadText(m, text), m);
}

// Model m is current while its defaults are built, and the guard restores the previous model on
// return.
std::vector<std::string> DefaultLines(model::ModelNumber m) {
    model::ScopedCurrentModel current(m);
    return Write(T_ComDevice_Config(m), m);
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The first line starting with prefix, or "" when none.
std::string LineStarting(const std::vector<std::string>& lines, const std::string& prefix) {
    for (const auto& line : lines) {
        if (line.starts_with(prefix))
            return line;
    }
    return {};
}

std::string Pad(std::string line) {
    PadLine(line);
    return line;
}

TEST(ConfigWriter, LinesAreSortedPaddedAndComplete) {
    const auto lines = ReadAndWrite(12, "lm2-3.20 ; entry\r\ncm-2.30\r\nsz-1\r\n");
    ASSERT_GE(lines.size(), 3u);
    // The text has no header line, so the unknown header that reading gives comes first, followed
    // by the bare `fe`.
    EXPECT_EQ(lines[0], Pad("Zorvel-??????"));
    EXPECT_EQ(lines[1], Pad("fe"));
    EXPECT_TRUE(HasLine(lines, Pad("cm-2.30")));
    EXPECT_TRUE(HasLine(lines, Pad("lm2-3.20")));
    // lm4 is not in the text: instances left at their defaults are written too.
    EXPECT_TRUE(HasLine(lines, Pad("lm4-2.0")));
    const auto cm = std::find(lines.begin(), lines.end(), Pad("cm-2.30"));
    const auto lm = std::find(lines.begin(), lines.end(), Pad("lm2-3.20"));
    // Output follows command order, not input order, although `lm` came first in the text.
    EXPECT_LT(cm, lm);
    EXPECT_EQ(LineStarting(lines, "sz"), "");  // model 12 has no `sz`
    // Short lines are padded to 45 characters, here 3 plus 42 blanks. Longer lines are left as
    // they are.
    EXPECT_EQ(Pad("abc"), "abc" + std::string(42, ' '));
    const std::string longLine(50, 'x');
    EXPECT_EQ(Pad(longLine), longLine);
}

TEST(ConfigWriter, FileKeysComeNewestFirstWithSixteenBlanks) {
    const auto lines = ReadAndWrite(12, "ks1-current\r\nks2-next key\r\n");
    const std::string blanks(16, ' ');
    // `ks` lines take 16 blanks instead of padding to 45, so "ks2-next key" ends at 28 characters.
    EXPECT_EQ(lines[2], "ks2-next key" + blanks);
    EXPECT_EQ(lines[3], "ks1-current" + blanks);
}

TEST(ConfigWriter, SpecialForms) {
    const auto lines = ReadAndWrite(13,
                                    "cb1-24.\r\ncb2-24.*100#\r\nsn1-3.\r\nsn2-2.+100\r\n"
                                    "sz-1,,3\r\nws- my net  \r\nwk-secret\r\n"
                                    "ua07-!Ivan.89abcdef\r\n");
    // A `cb` line with an empty second parameter is written with 0 as its first.
    EXPECT_TRUE(HasLine(lines, Pad("cb1-0.")));
    EXPECT_TRUE(HasLine(lines, Pad("cb2-24.*100#")));
    // An `sn` line with an empty second parameter loses its first.
    EXPECT_TRUE(HasLine(lines, Pad("sn1-.")));
    EXPECT_TRUE(HasLine(lines, Pad("sn2-2.+100")));
    // The `ws` and `wk` lines are written without padding.
    EXPECT_TRUE(HasLine(lines, "ws- my net"));
    EXPECT_TRUE(HasLine(lines, "wk-secret"));
    // The name is padded to 10 characters, and the key code is upper-cased and filled with zeros
    // to 12.
    EXPECT_TRUE(HasLine(lines, Pad("ua07-!Ivan     .89ABCDEF0000")));
    EXPECT_TRUE(HasLine(lines, Pad("ua01-          .")));
    EXPECT_EQ(LineStarting(lines, "vc"), "");  // the default 0 is not written
}

TEST(ConfigWriter, ListsDropZeroItems) {
    const auto lines = ReadAndWrite(2, "sz-1,,3\r\nrz1-1,2,9\r\nrz2-\r\n");
    // Empty and zero items are not written, so "1,,3" becomes "1,3". The 9 was dropped on reading,
    // and an empty list still gives its key.
    EXPECT_TRUE(HasLine(lines, Pad("sz-1,3")));
    EXPECT_TRUE(HasLine(lines, Pad("rz1-1,2")));
    EXPECT_TRUE(HasLine(lines, Pad("rz2-")));
}

TEST(ConfigWriter, IndexFormsOfSingleInstanceAndLargeKeys) {
    model::ScopedCurrentModel current(7);
    const auto lines = Write(T_ComDevice_Config(7), 7);
    EXPECT_TRUE(HasLine(lines, Pad("mr1-0")));
    // Index and name together keep 15 characters before the dot: "ua99-" plus 10 blanks, "ua100-"
    // plus 9.
    EXPECT_EQ(LineStarting(lines, "ua99-"), Pad("ua99-          ."));
    EXPECT_EQ(LineStarting(lines, "ua100-"), Pad("ua100-         ."));
    EXPECT_EQ(LineStarting(lines, "ua250-"), Pad("ua250-         ."));
    // No `ua` instance beyond 250 is written for model 7.
    EXPECT_EQ(LineStarting(lines, "ua251-"), "");

    // Device types above 0 are written.
    const auto m17 = DefaultLines(17);
    EXPECT_TRUE(HasLine(m17, Pad("vc-18")));
    EXPECT_TRUE(HasLine(m17, Pad("at1-0")));
}

TEST(ConfigWriter, FormatLineOfMissingCommandOrNegativeIndexIsEmpty) {
    model::ScopedCurrentModel current(12);
    T_ComDevice_Config config(12);
    // Model 22 has no `cm`, so nothing is formatted. A command without parameters gives its bare
    // key.
    EXPECT_EQ(FormatLine(config, cmd::cm, 0, 22), "");
    EXPECT_EQ(FormatLine(config, cmd::fe, 0, 12), "fe");
    config.Instance(cmd::lm, 0).SetIndex(-1);
    EXPECT_EQ(FormatLine(config, cmd::lm, 0, 12), "");
}

// Writing the configuration read from a written text gives the same text, for every model.
TEST(ConfigWriter, RoundTripOfDefaultsIsStableForEveryModel) {
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        const auto written = DefaultLines(m);
        // Comparing whole lines also compares padding and order.
        EXPECT_EQ(ReadAndWrite(m, JoinLines(written)), written) << "model " << int(m);
    }
    // The expander model's recipients get the four partitions the file carries, not its sixteen.
    EXPECT_EQ(LineStarting(DefaultLines(14), "so1-"), Pad("so1-.1,2,3,4"));
}

}  // namespace
}  // namespace zorvel::files
