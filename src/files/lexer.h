#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The lexer of configuration texts. The caller names a reading mode with every request, because
// the same characters mean different things in a key, a number, a string value and a free text.
namespace zorvel::files {

// Lexeme kinds.
inline constexpr std::uint8_t kLexEndOfLine = 0;
inline constexpr std::uint8_t kLexWord = 1;
inline constexpr std::uint8_t kLexNumber = 2;
inline constexpr std::uint8_t kLexDot = 3;
inline constexpr std::uint8_t kLexComma = 4;
inline constexpr std::uint8_t kLexDash = 5;
inline constexpr std::uint8_t kLexEndOfText = 6;

// Reading modes. The reader also passes 2, 3 and 5, which read as normal.
inline constexpr std::uint8_t kModeNormal = 0;
inline constexpr std::uint8_t kModeString = 1;
inline constexpr std::uint8_t kModeRestOfLine = 6;

// The text of an end-of-line lexeme.
inline constexpr std::string_view kEndOfLineText = "#10";

// Bytes the character pipe reads as line feeds.
inline constexpr bool ReadsAsLineFeed(std::uint8_t c) {
    return c == 0 || c == 255;
}
// Characters that end a line, and with it any value, wherever they stand.
inline constexpr bool EndsLine(std::uint8_t c) {
    return c == 0 || c == 10 || c == 13 || c == '$';
}
// Characters that end a word in every reading mode: "." separates values, ";" opens a comment.
inline constexpr bool EndsWord(std::uint8_t c) {
    return c == '.' || c == ';';
}

// One lexeme. Punctuation and the end of the text set only Kind: Text and Number stay those of the
// lexeme produced before. Text is a view into the pipe's text, valid until the pipe gets another
// text or ends: a lexeme costs no copy of its characters.
struct TLexema {
    std::uint8_t Kind = kLexEndOfLine;
    std::string_view Text;
    std::int32_t Number = 0;
};

// Hands out the characters of a text one by one; 0 once the text is exhausted.
class TLitPipe {
  public:
    void SetSource(std::string source);
    // Bytes that read as line ends read as line feeds.
    std::uint8_t ReadChar();
    void UnreadChar();
    // The characters not read yet, as stored (before bytes are read as line feeds).
    std::string_view Rest() const;
    // Passes over blanks.
    void SkipBlanks();
    // Passes over the characters none of whose classes (the lexer's character classes) is among
    // classes, up to the first that has one; returns how many.
    std::size_t SkipWhileNot(std::uint8_t classes);
    // The 0-based offset of the next character to read, and the stored characters between two
    // such offsets.
    std::size_t Offset() const { return position_ == 0 ? 0 : position_ - 1; }
    std::string_view Slice(std::size_t from, std::size_t to) const {
        return std::string_view(source_).substr(from, to - from);
    }

  private:
    std::string source_;
    std::size_t position_ = 0;  // 1-based position of the next character; 0 for an empty text
};

// Cuts lexemes out of a text; one lexeme can be pushed back.
class TLexPipe {
  public:
    void SetSource(std::string source);
    void NextLexeme(std::uint8_t mode, TLexema& lexeme);
    // The next request returns the same lexeme again, whatever mode it names.
    void PushBack() { pushed_back_ = true; }

  private:
    void ReadLexeme();
    void ReadRestOfLine();
    // The word or number starts with the character just read.
    void ReadWord();
    void ContinueWord(std::size_t start);
    void ReadNumber(std::uint8_t first);
    void SetCurrent(std::uint8_t kind, std::size_t start, std::size_t end, std::int32_t number);

    TLitPipe chars_;
    TLexema current_;
    bool pushed_back_ = false;
    std::uint8_t mode_ = kModeNormal;
};

}  // namespace zorvel::files
