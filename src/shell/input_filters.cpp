#include "shell/input_filters.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

#include <algorithm>
#include <optional>

#include "files/config_reader.h"
#include "files/lexer.h"
#include "shell/qt_text.h"

namespace zorvel::shell {
namespace {

constexpr unsigned char kBackspace = 8;

bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool IsHexDigit(unsigned char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The CP1251 code of a character; none for a character the code page lacks, which every filter
// refuses.
std::optional<unsigned char> CodeOf(QChar c) {
    const std::string code = ToCp1251(QString(c));
    if (code.size() != 1 || (code[0] == '?' && c != u'?')) {
        return std::nullopt;
    }
    return static_cast<unsigned char>(code[0]);
}

bool Refused(QChar c, const AcceptedChars& accepted) {
    const std::optional<unsigned char> code = CodeOf(c);
    return !code || !accepted(*code);
}

class KeyPressFilter : public QObject {
  public:
    KeyPressFilter(QObject* parent, InputFilter filter) : QObject(parent), filter_(filter) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return QObject::eventFilter(watched, event);
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (typed.isEmpty() || !typed.at(0).isPrint() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            return false;  // editing and navigation keys are not characters
        }
        const auto accepted = [this](unsigned char c) { return Accepts(filter_, c); };
        return std::any_of(typed.begin(), typed.end(),
                           [&accepted](QChar c) { return Refused(c, accepted); });
    }

  private:
    InputFilter filter_;
};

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
    const QString old = edit.text();
    const int caret = edit.cursorPosition();
    QString kept = old;
    for (qsizetype i = kept.size() - 1; i >= 0; --i) {
        if (Refused(kept.at(i), accepted)) {
            kept.remove(i, 1);
        }
    }
    if (kept == old) {
        return;
    }
    // setText clears the user's modification flag, which the pages read.
    const bool modified = edit.isModified();
    edit.setText(kept);
    edit.setModified(modified);
    if (kept.size() < caret) {
        edit.setCursorPosition(std::max<int>(static_cast<int>(kept.size()) - 1, 0));
    } else {
        edit.setCursorPosition(caret);
    }
}

void BindKeyPressFilter(QLineEdit& edit, InputFilter filter) {
    edit.installEventFilter(new KeyPressFilter(&edit, filter));
}

void BindInputFilter(QLineEdit& edit, InputFilter filter) {
    BindKeyPressFilter(edit, filter);
    // Only what the user types, pastes or drops: a value read from a file stays as read until the
    // user changes it.
    QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&edit, filter] {
        FilterEditText(edit, [filter](unsigned char c) { return Accepts(filter, c); });
    });
}

}  // namespace zorvel::shell
