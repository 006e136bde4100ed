#include "shell/input_filters.h"

#include <QLineEdit>
#include <QObject>

#include <algorithm>
#include <optional>

#include "files/config_reader.h"
#include "files/lexer.h"
#include "shell/field_input.h"
#include "shell/qt_text.h"

namespace zorvel::shell {
namespace {

constexpr unsigned char kBackspace = 8;

using Refuses = std::function<std::optional<Refusal>(const QString& character)>;

bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool IsHexDigit(unsigned char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The CP1251 code of a character (one code point); none for a character the code page lacks,
// which every filter refuses.
std::optional<unsigned char> CodeOf(const QString& c) {
    const std::string code = ToCp1251(c);
    if (c.size() != 1 || code.size() != 1 || (code[0] == '?' && c != u'?')) {
        return std::nullopt;
    }
    return static_cast<unsigned char>(code[0]);
}

// The filters of free text are what the file carries; the others are sets of their own.
bool GuardsFileText(InputFilter filter) {
    return filter == InputFilter::TextSpace || filter == InputFilter::Text ||
           filter == InputFilter::DottedText || filter == InputFilter::LineText;
}

std::optional<Refusal> RefusalOf(InputFilter filter, const QString& c) {
    const std::optional<unsigned char> code = CodeOf(c);
    if (code && Accepts(filter, *code)) {
        return std::nullopt;
    }
    const bool notInFile = !code || files::ReadsAsLineFeed(*code) ||
                           filter == InputFilter::DottedText || filter == InputFilter::LineText;
    return GuardsFileText(filter) && notInFile ? Refusal::NotInFile : Refusal::NotInField;
}

QString FieldCharsOf(InputFilter filter) {
    switch (filter) {
        case InputFilter::PhoneNumber:
            return "только цифры и знаки #, *, +";
        case InputFilter::Digital:
            return "только цифры";
        case InputFilter::Hex:
            return "только цифры и буквы A–F";
        case InputFilter::HexAndStar:
            return "только цифры, буквы A–F и знак *";
        default:
            return {};
    }
}

// Which blanks at a text's ends the file drops: a "STR" value loses both, a "STR+" value the
// trailing ones (the file key is one).
enum class BlankEnds { Kept, Trailing, Both };

BlankEnds BlankEndsOf(InputFilter filter) {
    switch (filter) {
        case InputFilter::TextSpace:
        case InputFilter::LineText:
            return BlankEnds::Trailing;
        case InputFilter::DottedText:
            return BlankEnds::Both;
        default:
            return BlankEnds::Kept;
    }
}

bool IsBlank(QChar c) {
    return c.unicode() <= ' ';
}

// Removes the refused characters; the caret stays after the characters before it that stay.
RefusedChars Strip(QLineEdit& edit, const Refuses& refuses) {
    const QString old = edit.text();
    const int caret = edit.cursorPosition();
    QString kept;
    int keptBeforeCaret = 0;
    RefusedChars refused;
    int at = 0;
    for (const char32_t point : old.toUcs4()) {
        const QString c = QString::fromUcs4(&point, 1);
        if (const std::optional<Refusal> why = refuses(c)) {
            refused.Add(c, *why);
        } else {
            kept += c;
            if (at < caret) {
                keptBeforeCaret += static_cast<int>(c.size());
            }
        }
        at += static_cast<int>(c.size());
    }
    if (kept != old) {
        // setText clears the user's modification flag, which the pages read.
        const bool modified = edit.isModified();
        edit.setText(kept);
        edit.setModified(modified);
        edit.setCursorPosition(keptBeforeCaret);
    }
    return refused;
}

class FilterInput : public FieldInput {
  public:
    FilterInput(QLineEdit& edit, Pastes pastes, InputFilter filter, QString quiet, BlankEnds ends)
        : FieldInput(edit, pastes), filter_(filter), quiet_(std::move(quiet)), ends_(ends) {}

  protected:
    std::optional<Refusal> RefusalOf(const QString& c) const override {
        return shell::RefusalOf(filter_, c);
    }
    bool DroppedQuietly(const QString& c) const override { return quiet_.contains(c); }
    QString FieldChars() const override { return FieldCharsOf(filter_); }

    void Left() override {
        QLineEdit& edit = Edit();
        if (ends_ == BlankEnds::Kept || !edit.isModified()) {
            return;
        }
        QString text = edit.text();
        while (!text.isEmpty() && IsBlank(text.back())) {
            text.chop(1);
        }
        bool leading = false;
        while (ends_ == BlankEnds::Both && !text.isEmpty() && IsBlank(text.front())) {
            text.remove(0, 1);
            leading = true;
        }
        if (text == edit.text()) {
            return;
        }
        edit.setText(text);
        edit.setModified(true);
        ShowFieldHint(edit, leading ? "пробелы в начале и в конце удалены: файл конфигурации их "
                                      "не сохраняет"
                                    : "пробелы в конце удалены: файл конфигурации их не сохраняет");
    }

  private:
    InputFilter filter_;
    QString quiet_;
    BlankEnds ends_;
};

// The literal characters of a Qt input mask: everything that is not a mask character or case
// switch, and what a backslash escapes.
QString MaskLiterals(const QString& mask) {
    static const QString kMaskChars = "AaNnXx90Dd#HhBb<>!";
    QString literals;
    const QString chars = mask.section(';', 0, 0);
    for (qsizetype i = 0; i < chars.size(); ++i) {
        if (chars.at(i) == '\\' && i + 1 < chars.size()) {
            literals += chars.at(++i);
        } else if (!kMaskChars.contains(chars.at(i))) {
            literals += chars.at(i);
        }
    }
    return literals;
}

}  // namespace

bool Accepts(InputFilter filter, unsigned char c) {
    if (c == kBackspace) {
        return true;
    }
    switch (filter) {
        // Every text these filters guard is written to the file, which reads "я" as a line end.
        case InputFilter::TextSpace:
            return !files::ReadsAsLineFeed(c) &&
                   (c == ' ' || IsDigit(c) || (c >= 0x41 && c <= 0x7A) || c >= 0xC0);
        case InputFilter::Text:
            return !files::ReadsAsLineFeed(c) && (IsDigit(c) || c >= 0x41);
        case InputFilter::PhoneNumber:
            return c == '#' || c == '*' || c == '+' || IsDigit(c);
        case InputFilter::Digital:
            return IsDigit(c);
        case InputFilter::Hex:
            return IsHexDigit(c);
        case InputFilter::HexAndStar:
            return c == '*' || IsHexDigit(c);
        case InputFilter::DottedText:
            // "." is stored as ",", so a "," would read back as ".".
            return c != ',' && (c == '.' || files::TextValueCarries(model::ValueType::Str, c));
        case InputFilter::LineText:
            return files::TextValueCarries(model::ValueType::StrPlus, c);
    }
    return false;
}

void FilterEditText(QLineEdit& edit, const AcceptedChars& accepted) {
    Strip(edit, [&accepted](const QString& c) -> std::optional<Refusal> {
        const std::optional<unsigned char> code = CodeOf(c);
        if (code && accepted(*code)) {
            return std::nullopt;
        }
        return Refusal::NotInField;
    });
}

void BindKeyPressFilter(QLineEdit& edit, InputFilter filter) {
    new FilterInput(edit, Pastes::Untouched, filter, {}, BlankEnds::Kept);
}

void BindInputFilter(QLineEdit& edit, InputFilter filter) {
    new FilterInput(edit, Pastes::Checked, filter, {}, BlankEndsOf(filter));
    // Whatever still gets past the checks of the ways in; a value read from a file stays as read
    // until the user changes it.
    QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&edit, filter] {
        const RefusedChars refused =
            Strip(edit, [filter](const QString& c) { return RefusalOf(filter, c); });
        if (!refused.Empty()) {
            HintRefused(edit, refused.HintText(FieldCharsOf(filter)));
        }
    });
}

void BindMaskFilter(QLineEdit& edit, InputFilter filter) {
    new FilterInput(edit, Pastes::Checked, filter, MaskLiterals(edit.inputMask()), BlankEnds::Kept);
}

}  // namespace zorvel::shell
