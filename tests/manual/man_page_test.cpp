/*
 * Checks how help texts become roff, how the man page builder lays out headings, paragraphs,
 * option entries and examples, and how the plain help list arranges terms and texts in two
 * columns. The tests compare against the full expected text, so any change in spacing, escaping or
 * request order fails them.
 */
#include "manual/man_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manual/help_list.h"

namespace zorvel::manual {
namespace {

// Each case pairs a plain text with its roff form. Hyphens become \-, and a text that starts with
// a dot gets \& in front so it is not read as a request. Quotes, backticks and the backslash
// become named glyphs, and Cyrillic and double quotes pass through unchanged.
TEST(ManPage, TextsPrintAsWritten) {
    struct Case {
        std::string text;
        std::string roff;
    };
    const Case cases[] = {
        {"--key-file FILE", "\\-\\-key\\-file FILE"},
        {".ini files", "\\&.ini files"},
        {"'quoted' and `run`", "\\(aqquoted\\(aq and \\(garun\\(ga"},
        {"C:\\dir", "C:\\(rsdir"},
        {"показать меню \"Отладка\"", "показать меню \"Отладка\""},
    };
    for (const Case& c : cases) {
        // The streamed text names the case that failed.
        EXPECT_EQ(Escaped(c.text), c.roff) << c.text;
    }
}

TEST(ManPage, SectionsParagraphsAndEntries) {
    ManPage page("zorvel-cli", "1.2.3", "User Commands");
    page.Section("NAME");
    page.Paragraph("zorvel-cli - a tool");
    page.Section("OPTIONS");
    page.Entries(std::vector<Entry>{{"-o OUT", "writes to OUT;\n    not to standard output"}});
    page.Paragraph(".hidden");
    page.Example("for f in *.ini; do\n    zorvel-cli check \"$f\"\ndone");
    // The header upper-cases the name in .TH and leaves the date field empty. A paragraph right
    // after a heading gets no .PP, but one after entries does. Entries become .TP with the leading
    // spaces of their continuation lines dropped. The example sits in .RS 4 and .EX, keeps its own
    // indentation and still escapes hyphens.
    EXPECT_EQ(page.Text(),
              ".\\\" -*- coding: UTF-8 -*-\n"
              ".\\\" Written at build time from the program's help texts.\n"
              ".TH ZORVEL\\-CLI 1 \"\" \"zorvel\\-cli 1.2.3\" \"User Commands\"\n"
              ".SH NAME\n"
              "zorvel\\-cli \\- a tool\n"
              ".SH OPTIONS\n"
              ".TP\n\\-o OUT\nwrites to OUT;\nnot to standard output\n"
              ".PP\n\\&.hidden\n"
              ".PP\n.RS 4\n.EX\n"
              "for f in *.ini; do\n    zorvel\\-cli check \"$f\"\ndone\n"
              ".EE\n.RE\n");
}

TEST(HelpList, TermsAndTextsInColumns) {
    const std::vector<Entry> entries = {
        {"ФАЙЛ", "конфигурация;\nбез него config.ini"},
        {"--version", "версия"},
        {"--print-pdf PDF", "печатная форма"},
    };
    // Texts start at column 13, counted in characters: "  ФАЙЛ" and "  --version" fit beside their
    // texts. "  --print-pdf PDF" is 17 characters, so its text moves to the next line, indented
    // like a continuation line.
    EXPECT_EQ(HelpList(entries, 13),
              "  ФАЙЛ       конфигурация;\n"
              "             без него config.ini\n"
              "  --version  версия\n"
              "  --print-pdf PDF\n"
              "             печатная форма\n");
}

}  // namespace
}  // namespace zorvel::manual
