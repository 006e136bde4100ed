#include "files/lexer.h"

#include <array>
#include <cstring>
#include <utility>

namespace zorvel::files {
namespace {

constexpr std::uint8_t kEnd = 0;
constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kCarriageReturn = 13;
constexpr int kMaxNumberDigits = 5;

bool IsDigit(std::uint8_t c) {
    return c >= '0' && c <= '9';
}

// What a stored byte, read as the character pipe reads it, can end.
constexpr std::uint8_t kEndsLineClass = 1;
constexpr std::uint8_t kBlankClass = 2;
constexpr std::uint8_t kSeparatorClass = 4;  // "," and "-"
constexpr std::uint8_t kEndsWordClass = 8;

constexpr std::array<std::uint8_t, 256> kClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (int byte = 0; byte < 256; ++byte) {
        const auto c = ReadsAsLineFeed(static_cast<std::uint8_t>(byte))
                           ? kLineFeed
                           : static_cast<std::uint8_t>(byte);
        std::uint8_t& cls = classes[static_cast<std::size_t>(byte)];
        if (EndsLine(c))
            cls |= kEndsLineClass;
        if (c == ' ')
            cls |= kBlankClass;
        if (c == ',' || c == '-')
            cls |= kSeparatorClass;
        if (EndsWord(c))
            cls |= kEndsWordClass;
    }
    return classes;
}();

// For every combination of the classes, the bytes but 0 that have one of them, as strcspn takes
// them: runs of characters are scanned by the C library, not a byte at a time here.
using StopSet = std::array<char, 16>;
constexpr std::array<StopSet, 16> kStopSets = [] {
    std::array<StopSet, 16> sets{};
    for (std::size_t classes = 0; classes < sets.size(); ++classes) {
        std::size_t n = 0;
        for (std::size_t byte = 1; byte < kClasses.size(); ++byte) {
            if ((kClasses[byte] & classes) != 0)
                sets[classes][n++] = static_cast<char>(byte);
        }
    }
    return sets;
}();

// Keys and numbers end within a few characters, tested here; longer runs (the rest of a line, the
// blanks that pad it) go to the C library.
constexpr std::size_t kShortRun = 8;

}  // namespace

void TLitPipe::SetSource(std::string source) {
    source_ = std::move(source);
    position_ = source_.empty() ? 0 : 1;
}

std::uint8_t TLitPipe::ReadChar() {
    if (position_ == 0 || position_ > source_.size())
        return kEnd;
    const auto c = static_cast<std::uint8_t>(source_[position_ - 1]);
    ++position_;
    return ReadsAsLineFeed(c) ? kLineFeed : c;
}

void TLitPipe::UnreadChar() {
    if (position_ != 0)
        --position_;
}

std::string_view TLitPipe::Rest() const {
    if (position_ == 0 || position_ > source_.size())
        return {};
    return std::string_view(source_).substr(position_ - 1);
}

// The C library's scans stop at the 0 that ends every std::string, that is at the end of Rest().
void TLitPipe::SkipBlanks() {
    const std::string_view rest = Rest();
    if (!rest.empty() && rest[0] == ' ')
        position_ += std::strspn(rest.data(), " ");
}

std::size_t TLitPipe::SkipWhileNot(std::uint8_t classes) {
    const std::string_view rest = Rest();
    std::size_t n = 0;
    for (; n < rest.size() && n < kShortRun; ++n) {
        if ((kClasses[static_cast<std::uint8_t>(rest[n])] & classes) != 0) {
            position_ += n;
            return n;
        }
    }
    const char* stops = kStopSets[classes % kStopSets.size()].data();
    while (n < rest.size()) {
        n += std::strcspn(rest.data() + n, stops);
        // A 0 within the text stops the scan as well; it ends the run only as a line end.
        if (n == rest.size() || rest[n] != '\0' || (kClasses[0] & classes) != 0)
            break;
        ++n;
    }
    position_ += n;
    return n;
}

void TLexPipe::SetSource(std::string source) {
    chars_.SetSource(std::move(source));
    // The text of the last lexeme pointed into the text before.
    current_.Text = {};
}

void TLexPipe::NextLexeme(std::uint8_t mode, TLexema& lexeme) {
    mode_ = mode;
    if (!pushed_back_) {
        if (mode == kModeRestOfLine) {
            ReadRestOfLine();
        } else {
            ReadLexeme();
        }
    }
    pushed_back_ = false;
    lexeme = current_;
}

void TLexPipe::SetCurrent(std::uint8_t kind, std::size_t start, std::size_t end,
                          std::int32_t number) {
    current_.Kind = kind;
    current_.Text = chars_.Slice(start, end);
    current_.Number = number;
}

// Up to the line end, which is read with it.
void TLexPipe::ReadRestOfLine() {
    const std::size_t start = chars_.Offset();
    chars_.SkipWhileNot(kEndsLineClass);
    SetCurrent(kLexWord, start, chars_.Offset(), 0);
    chars_.ReadChar();
}

void TLexPipe::ReadLexeme() {
    bool in_comment = false;
    for (;;) {
        // Comments, and blanks outside string values, are passed over in runs.
        if (in_comment) {
            chars_.SkipWhileNot(kEndsLineClass);
        } else if (mode_ != kModeString) {
            chars_.SkipBlanks();
        }
        const auto c = chars_.ReadChar();
        if (in_comment) {
            // The end of the text ends a comment as well.
            if (c == kEnd) {
                current_.Kind = kLexEndOfText;
                return;
            }
            if (c == kLineFeed || c == kCarriageReturn || c == '$')
                in_comment = false;
            continue;
        }
        const bool string_mode = mode_ == kModeString;
        switch (c) {
            case kEnd:
                current_.Kind = kLexEndOfText;
                return;
            case kLineFeed:
            case kCarriageReturn:
                current_.Kind = kLexEndOfLine;
                current_.Text = kEndOfLineText;
                return;
            case '$':
                continue;
            case ';':
                in_comment = true;
                continue;
            case '.':
                current_.Kind = kLexDot;
                return;
            case ' ':
                if (!string_mode)
                    continue;
                ReadWord();
                return;
            case ',':
            case '-':
                if (string_mode) {
                    ReadWord();
                } else {
                    current_.Kind = c == ',' ? kLexComma : kLexDash;
                }
                return;
            default:
                if (IsDigit(c) && !string_mode) {
                    ReadNumber(c);
                } else {
                    ReadWord();
                }
                return;
        }
    }
}

void TLexPipe::ReadWord() {
    ContinueWord(chars_.Offset() - 1);
}

// A word ends with its line, at "." and ";", and outside string values at a blank, "," and "-". The
// line end and the blank are consumed with it; the others start the next lexeme.
void TLexPipe::ContinueWord(std::size_t start) {
    const bool string_mode = mode_ == kModeString;
    const auto ends = static_cast<std::uint8_t>(kEndsLineClass | kEndsWordClass |
                                                (string_mode ? 0 : kBlankClass | kSeparatorClass));
    chars_.SkipWhileNot(ends);
    const std::size_t end = chars_.Offset();
    const auto c = chars_.ReadChar();
    if (c == ',' || c == '-' || EndsWord(c))
        chars_.UnreadChar();
    SetCurrent(kLexWord, start, end, 0);
}

void TLexPipe::ReadNumber(std::uint8_t first) {
    const std::size_t start = chars_.Offset() - 1;
    std::int32_t value = first - '0';
    for (;;) {
        const std::size_t end = chars_.Offset();
        const auto c = chars_.ReadChar();
        if (IsDigit(c)) {
            value = value * 10 + (c - '0');
            // Six digits are no number: the lexeme goes on as a word.
            if (end + 1 - start > kMaxNumberDigits) {
                ContinueWord(start);
                return;
            }
            continue;
        }
        if (!EndsLine(c) && c != ' ')
            chars_.UnreadChar();
        SetCurrent(kLexNumber, start, end, value);
        return;
    }
}

}  // namespace zorvel::files
