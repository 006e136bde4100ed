#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/lexer.h"

namespace zorvel::files {
namespace {

struct Expected {
    std::uint8_t kind;
    std::string text;
};

// A lexeme with its own copy of the text, which outlives the pipe.
struct Lexeme {
    std::uint8_t Kind;
    std::string Text;
    std::int32_t Number;
};

// Reads lexemes in one mode until the end of the text, which is included once.
std::vector<Lexeme> ReadAll(const std::string& source, std::uint8_t mode = kModeNormal) {
    TLexPipe pipe;
    pipe.SetSource(source);
    std::vector<Lexeme> lexemes;
    TLexema lexeme;
    do {
        pipe.NextLexeme(mode, lexeme);
        lexemes.push_back({lexeme.Kind, std::string(lexeme.Text), lexeme.Number});
    } while (lexeme.Kind != kLexEndOfText && lexemes.size() < 100);
    return lexemes;
}

void ExpectLexemes(const std::string& source, const std::vector<Expected>& expected,
                   std::uint8_t mode = kModeNormal) {
    const auto lexemes = ReadAll(source, mode);
    ASSERT_EQ(lexemes.size(), expected.size()) << source;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lexemes[i].Kind, expected[i].kind) << source << " lexeme " << i;
        EXPECT_EQ(lexemes[i].Text, expected[i].text) << source << " lexeme " << i;
    }
}

TEST(Lexer, SplitsAKeyLineIntoWordPunctuationAndNumbers) {
    // Punctuation keeps the text of the lexeme before it.
    ExpectLexemes("lm3-7.90", {{kLexWord, "lm3"},
                               {kLexDash, "lm3"},
                               {kLexNumber, "7"},
                               {kLexDot, "7"},
                               {kLexNumber, "90"},
                               {kLexEndOfText, "90"}});
}

TEST(Lexer, NumbersHaveAtMostFiveDigits) {
    const auto lexemes = ReadAll("12345 123456 12ab");
    ASSERT_EQ(lexemes.size(), 5u);
    EXPECT_EQ(lexemes[0].Kind, kLexNumber);
    EXPECT_EQ(lexemes[0].Number, 12345);
    EXPECT_EQ(lexemes[1].Kind, kLexWord);
    EXPECT_EQ(lexemes[1].Text, "123456");
    EXPECT_EQ(lexemes[2].Kind, kLexNumber);
    EXPECT_EQ(lexemes[2].Number, 12);
    EXPECT_EQ(lexemes[3].Kind, kLexWord);
    EXPECT_EQ(lexemes[3].Text, "ab");
    EXPECT_EQ(lexemes[3].Number, 0);
}

TEST(Lexer, StringModeKeepsBlanksCommasAndDashesAndGivesBackTheDot) {
    TLexPipe pipe;
    pipe.SetSource("gs1-10,0,0,1.10001");
    TLexema lexeme;
    pipe.NextLexeme(kModeNormal, lexeme);
    pipe.NextLexeme(5, lexeme);
    EXPECT_EQ(lexeme.Kind, kLexDash);
    pipe.NextLexeme(kModeString, lexeme);
    EXPECT_EQ(lexeme.Kind, kLexWord);
    EXPECT_EQ(lexeme.Text, "10,0,0,1");
    pipe.NextLexeme(3, lexeme);
    EXPECT_EQ(lexeme.Kind, kLexDot);
    pipe.NextLexeme(2, lexeme);
    EXPECT_EQ(lexeme.Number, 10001);

    ExpectLexemes(
        "a b-c",
        {{kLexWord, "a"}, {kLexWord, "b"}, {kLexDash, "b"}, {kLexWord, "c"}, {kLexEndOfText, "c"}});
    ExpectLexemes(" a b-c,d$e", {{kLexWord, " a b-c,d"}, {kLexWord, "e"}, {kLexEndOfText, "e"}},
                  kModeString);
}

TEST(Lexer, CommentRunsToTheLineEndAndSwallowsIt) {
    // The CR closes the comment; the LF after it still ends the line.
    ExpectLexemes(
        "ab;comment\r\ncd",
        {{kLexWord, "ab"}, {kLexEndOfLine, "#10"}, {kLexWord, "cd"}, {kLexEndOfText, "cd"}});
    // With a bare LF the comment takes the only line end.
    ExpectLexemes("; note\ncd", {{kLexWord, "cd"}, {kLexEndOfText, "cd"}});
    // The end of the text inside a comment ends the text.
    ExpectLexemes("ab ; open", {{kLexWord, "ab"}, {kLexEndOfText, "ab"}});
    ExpectLexemes("ab$cd", {{kLexWord, "ab"}, {kLexWord, "cd"}, {kLexEndOfText, "cd"}});
}

TEST(Lexer, RestOfLineModeKeepsEverythingUpToTheLineEnd) {
    TLexPipe pipe;
    pipe.SetSource("ws- my net ; x\r\nnext");
    TLexema lexeme;
    pipe.NextLexeme(kModeNormal, lexeme);
    pipe.NextLexeme(5, lexeme);
    pipe.NextLexeme(kModeRestOfLine, lexeme);
    EXPECT_EQ(lexeme.Kind, kLexWord);
    EXPECT_EQ(lexeme.Text, " my net ; x");
    pipe.NextLexeme(kModeNormal, lexeme);
    EXPECT_EQ(lexeme.Kind, kLexEndOfLine);

    // At the end of the text the word holds what was gathered, possibly nothing.
    pipe.SetSource("");
    pipe.NextLexeme(kModeRestOfLine, lexeme);
    EXPECT_EQ(lexeme.Kind, kLexWord);
    EXPECT_EQ(lexeme.Text, "");
}

TEST(Lexer, ControlCharactersAndTheBytesZeroAnd255) {
    // A tab is no blank: it starts a word and stays inside one.
    ExpectLexemes("\tlm1 a\tb", {{kLexWord, "\tlm1"}, {kLexWord, "a\tb"}, {kLexEndOfText, "a\tb"}});
    // 255 (a Cyrillic letter) and 0 read as line feeds.
    ExpectLexemes(std::string("ab\xFF"
                              "cd") +
                      '\0' + "e",
                  {{kLexWord, "ab"}, {kLexWord, "cd"}, {kLexWord, "e"}, {kLexEndOfText, "e"}});
    ExpectLexemes("-\xFF", {{kLexDash, ""}, {kLexEndOfLine, "#10"}, {kLexEndOfText, "#10"}});
}

// Runs longer than a key or a number are scanned otherwise; they end where short ones do.
TEST(Lexer, LongRunsEndAtTheSameCharacters) {
    ExpectLexemes(std::string("abcdefghijkl,mnopqrstuvw") + '\0' + "x          .y",
                  {{kLexWord, "abcdefghijkl"},
                   {kLexComma, "abcdefghijkl"},
                   {kLexWord, "mnopqrstuvw"},
                   {kLexWord, "x"},
                   {kLexDot, "x"},
                   {kLexWord, "y"},
                   {kLexEndOfText, "y"}});
    TLexPipe pipe;
    pipe.SetSource(std::string("0123456789 a.b;c") + '\0' + "def ghi jkl\xFFmn");
    TLexema lexeme;
    for (const char* expected : {"0123456789 a.b;c", "def ghi jkl", "mn"}) {
        pipe.NextLexeme(kModeRestOfLine, lexeme);
        EXPECT_EQ(lexeme.Text, expected);
    }
}

TEST(Lexer, EndOfTextRepeatsAndPushBackIgnoresTheMode) {
    TLexPipe pipe;
    pipe.SetSource("ab");
    TLexema lexeme;
    pipe.NextLexeme(kModeNormal, lexeme);
    pipe.PushBack();
    pipe.NextLexeme(kModeRestOfLine, lexeme);
    EXPECT_EQ(lexeme.Kind, kLexWord);
    EXPECT_EQ(lexeme.Text, "ab");
    for (int i = 0; i < 3; ++i) {
        pipe.NextLexeme(kModeString, lexeme);
        EXPECT_EQ(lexeme.Kind, kLexEndOfText);
    }
}

TEST(LitPipe, EmptyTextAndUnreadAtTheStart) {
    TLitPipe chars;
    chars.SetSource("");
    EXPECT_EQ(chars.ReadChar(), 0);
    chars.UnreadChar();
    EXPECT_EQ(chars.ReadChar(), 0);
    chars.SetSource("x");
    EXPECT_EQ(chars.ReadChar(), 'x');
    EXPECT_EQ(chars.ReadChar(), 0);
    chars.UnreadChar();
    EXPECT_EQ(chars.ReadChar(), 'x');
}

}  // namespace
}  // namespace zorvel::files
