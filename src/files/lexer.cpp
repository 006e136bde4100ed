#include "files/lexer.h"

#include <utility>

namespace zorvel::files {
namespace {

constexpr std::uint8_t kEnd = 0;
constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kCarriageReturn = 13;
constexpr int kMaxNumberDigits = 5;

bool EndsLine(std::uint8_t c) {
    return c == kEnd || c == kLineFeed || c == kCarriageReturn || c == '$';
}

bool IsDigit(std::uint8_t c) {
    return c >= '0' && c <= '9';
}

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
    return ReadsAsLineEnd(c) ? kLineFeed : c;
}

void TLitPipe::UnreadChar() {
    if (position_ != 0)
        --position_;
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

void TLexPipe::ReadRestOfLine() {
    for (auto c = chars_.ReadChar(); !EndsLine(c); c = chars_.ReadChar()) {
        accum_ += static_cast<char>(c);
    }
    current_ = TLexema{kLexWord, accum_, 0};
}

void TLexPipe::ReadLexeme() {
    bool in_comment = false;
    for (;;) {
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

void TLexPipe::ContinueWord() {
    const bool string_mode = mode_ == kModeString;
    for (;;) {
        const auto c = chars_.ReadChar();
        if (EndsLine(c))
            break;
        if (c == ' ' && !string_mode)
            break;
        if (((c == ',' || c == '-') && !string_mode) || c == '.' || c == ';') {
            chars_.UnreadChar();
            break;
        }
        accum_ += static_cast<char>(c);
    }
    current_ = TLexema{kLexWord, accum_, 0};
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
    current_ = TLexema{kLexNumber, accum_, value};
}

}  // namespace zorvel::files
