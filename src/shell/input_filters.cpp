#include "shell/input_filters.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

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

// One CP1251 code per character; characters the code page lacks are refused by every filter
// because their code '?' is in no set.
std::string CodesOf(const QString& text) {
    return ToCp1251(text);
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
        for (unsigned char c : CodesOf(typed)) {
            if (!Accepts(filter_, c)) {
                return true;
            }
        }
        return false;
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
        case InputFilter::TextSpace:
            return c == ' ' || IsDigit(c) || (c >= 0x41 && c <= 0x7A) || c >= 0xC0;
        case InputFilter::Text:
            return IsDigit(c) || c >= 0x41;
        case InputFilter::PhoneNumber:
            return c == '#' || c == '*' || c == '+' || IsDigit(c);
        case InputFilter::Digital:
            return IsDigit(c);
        case InputFilter::Hex:
            return IsHexDigit(c);
        case InputFilter::HexAndStar:
            return c == '*' || IsHexDigit(c);
    }
    return false;
}

void FilterEditText(QLineEdit& edit, const AcceptedChars& accepted) {
    const QString old = edit.text();
    const int caret = edit.cursorPosition();
    QString kept = old;
    for (qsizetype i = kept.size() - 1; i >= 0; --i) {
        const std::string code = CodesOf(kept.mid(i, 1));
        if (code.size() != 1 || !accepted(static_cast<unsigned char>(code[0]))) {
            kept.remove(i, 1);
        }
    }
    if (kept == old) {
        return;
    }
    edit.setText(kept);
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
    QObject::connect(&edit, &QLineEdit::textChanged, &edit, [&edit, filter] {
        FilterEditText(edit, [filter](unsigned char c) { return Accepts(filter, c); });
    });
}

}  // namespace zorvel::shell
