#include "files/lexer.h"

#include <array>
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

// What a stored byte, read as the character pipe reads it, can end: runs of characters are
// scanned with one table lookup a byte instead of a read and a test a character.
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

void TLitPipe::SkipBlanks() {
    const std::string_view rest = Rest();
    std::size_t n = 0;
    while (n < rest.size() && rest[n] == ' ')
        ++n;
    position_ += n;
}

std::size_t TLitPipe::SkipWhileNot(std::uint8_t classes) {
    const std::string_view rest = Rest();
    std::size_t n = 0;
    while (n < rest.size() && (kClasses[static_cast<std::uint8_t>(rest[n])] & classes) == 0)
        ++n;
    position_ += n;
    return n;
}

void TLexPipe::SetSource(std::string source) {
    chars_.SetSource(std::move(source));
}

void TLexPipe::NextLexeme(std::uint8_t mode, TLexema& lexeme) {
    mode_ = mode;
    accum_.clear();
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

// The accumulated text becomes the lexeme's; accum_ is cleared before it is used again.
void TLexPipe::SetCurrent(std::uint8_t kind, std::int32_t number) {
    current_.Kind = kind;
    current_.Text.swap(accum_);
    current_.Number = number;
}

std::uint8_t TLexPipe::TakeUntil(std::uint8_t classes) {
    const std::string_view rest = chars_.Rest();
    accum_.append(rest.data(), chars_.SkipWhileNot(classes));
    return chars_.ReadChar();
}

void TLexPipe::ReadRestOfLine() {
    TakeUntil(kEndsLineClass);
    SetCurrent(kLexWord, 0);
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
                ReadWord(c);
                return;
            case ',':
            case '-':
                if (string_mode) {
                    ReadWord(c);
                } else {
                    current_.Kind = c == ',' ? kLexComma : kLexDash;
                }
                return;
            default:
                if (IsDigit(c) && !string_mode) {
                    ReadNumber(c);
                } else {
                    ReadWord(c);
                }
                return;
        }
    }
}

void TLexPipe::ReadWord(std::uint8_t first) {
    accum_.assign(1, static_cast<char>(first));
    ContinueWord();
}

// A word ends with its line, at "." and ";", and outside string values at a blank, "," and "-". The
// line end and the blank are consumed with it; the others start the next lexeme.
void TLexPipe::ContinueWord() {
    const bool string_mode = mode_ == kModeString;
    const auto ends = static_cast<std::uint8_t>(kEndsLineClass | kEndsWordClass |
                                                (string_mode ? 0 : kBlankClass | kSeparatorClass));
    const auto c = TakeUntil(ends);
    if (c == ',' || c == '-' || EndsWord(c))
        chars_.UnreadChar();
    SetCurrent(kLexWord, 0);
}

void TLexPipe::ReadNumber(std::uint8_t first) {
    accum_.assign(1, static_cast<char>(first));
    for (;;) {
        const auto c = chars_.ReadChar();
        if (IsDigit(c)) {
            accum_ += static_cast<char>(c);
            // Six digits are no number: the lexeme goes on as a word.
            if (accum_.size() > kMaxNumberDigits) {
                ContinueWord();
                return;
            }
            continue;
        }
        if (!EndsLine(c) && c != ' ')
            chars_.UnreadChar();
        break;
    }
    std::int32_t value = 0;
    for (const char digit : accum_)
        value = value * 10 + (digit - '0');
    SetCurrent(kLexNumber, value);
}

}  // namespace zorvel::files
