#include "shell/ip_address_input.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "shell/field_input.h"

namespace zorvel::shell {
namespace {

constexpr int kGroups = 4;
constexpr int kGroupDigits = 3;

bool IsDigit(QChar c) {
    return c >= '0' && c <= '9';
}

bool IsSeparator(QChar c) {
    return c == '.' || c == ',';
}

bool IsWellFormed(const QString& text) {
    static const QRegularExpression kForm("^\\d{0,3}\\.\\d{0,3}\\.\\d{0,3}\\.\\d{0,3}$");
    return kForm.match(text).hasMatch();
}

// A whole pasted address, blanks already dropped.
bool IsWholeAddress(const QString& text) {
    static const QRegularExpression kAddress("^\\d{1,3}([.,]\\d{1,3}){3}$");
    return kAddress.match(text).hasMatch();
}

struct Caret {
    int group = 0;
    int offset = 0;
};

class IpAddressInput : public FieldInput {
  public:
    explicit IpAddressInput(QLineEdit& edit) : FieldInput(edit, Pastes::Checked) {
        QObject::connect(&edit, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (applying_) {
                return;
            }
            typing_ = -1;  // the program set the text
            if (IsWellFormed(text)) {
                lastGood_ = text;
            }
        });
        QObject::connect(&edit, &QLineEdit::textEdited, this, [this] { Repair(); });
        QObject::connect(&edit, &QLineEdit::cursorPositionChanged, this,
                         [this](int, int now) { CaretMoved(now); });
    }

  protected:
    std::optional<Refusal> RefusalOf(const QString& c) const override {
        if (c.size() == 1 && (IsDigit(c.at(0)) || IsSeparator(c.at(0)))) {
            return std::nullopt;
        }
        return Refusal::NotInField;
    }
    bool DroppedQuietly(const QString& c) const override {
        return c.size() == 1 && c.at(0).isSpace();
    }
    QString FieldChars() const override { return "только цифры и точки"; }

    void Put(const QString& text, bool pasted) override {
        Load();
        if (pasted && IsWholeAddress(text)) {
            groups_ = text.split(QRegularExpression("[.,]"));
            typing_ = -1;
            caret_ = {kGroups - 1, static_cast<int>(groups_.back().size())};
        } else {
            DropSelection();
            for (const QChar c : text) {
                if (IsSeparator(c)) {
                    Separator();
                } else {
                    Digit(c);
                }
            }
        }
        Apply();
    }

    bool EditKey(QKeyEvent& key) override {
        QLineEdit& edit = Edit();
        if (edit.isReadOnly()) {
            return false;
        }
        if (key.matches(QKeySequence::Cut)) {
            if (edit.hasSelectedText()) {
                edit.copy();
                Load();
                DropSelection();
                Apply();
            }
            return true;
        }
        const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete)) {
            Load();
            if (!DropSelection()) {
                key.key() == Qt::Key_Backspace ? Backspace() : Delete();
            }
            Apply();
            return true;
        }
        const QString typed = key.text();
        if (typed.isEmpty() || !typed.at(0).isPrint() ||
            (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            return false;  // Tab and the other keys that are not characters
        }
        if (!std::all_of(typed.begin(), typed.end(),
                         [](QChar c) { return IsDigit(c) || IsSeparator(c) || c == ' '; })) {
            return false;  // not the field's characters: refused with a hint
        }
        const QString kept = QString(typed).remove(' ');
        if (!kept.isEmpty()) {
            Put(kept, false);
        }
        return true;
    }

    void Left() override {
        if (typing_ >= 0) {
            Load();
            typing_ = -1;
            Apply();
        }
    }

  private:
    // The edit's text and caret as groups.
    void Load() {
        const QLineEdit& edit = Edit();
        groups_ = edit.text().split('.');
        while (groups_.size() < kGroups) {
            groups_ << QString();
        }
        groups_.resize(kGroups);
        caret_ = CaretAt(edit.cursorPosition());
    }

    Caret CaretAt(int position) const {
        Caret caret;
        int start = 0;
        while (caret.group < kGroups - 1 && position > start + groups_[caret.group].size()) {
            start += static_cast<int>(groups_[caret.group].size()) + 1;
            ++caret.group;
        }
        caret.offset = std::min(position - start, static_cast<int>(groups_[caret.group].size()));
        return caret;
    }

    int PositionOf(Caret caret) const {
        int position = 0;
        for (int g = 0; g < caret.group; ++g) {
            position += static_cast<int>(groups_[g].size()) + 1;
        }
        return position + caret.offset;
    }

    QString& Group() { return groups_[caret_.group]; }

    // Removes the digits of the selection, keeping the dots; false when nothing is selected.
    bool DropSelection() {
        QLineEdit& edit = Edit();
        if (!edit.hasSelectedText()) {
            return false;
        }
        const int start = edit.selectionStart();
        const int end = edit.selectionEnd();
        QStringList kept(kGroups);
        int position = 0;
        for (int g = 0; g < kGroups; ++g) {
            for (const QChar c : groups_[g]) {
                if (position < start || position >= end) {
                    kept[g] += c;
                }
                ++position;
            }
            ++position;  // the dot
        }
        caret_ = CaretAt(start);
        groups_ = kept;
        typing_ = caret_.group;
        edit.deselect();
        return true;
    }

    void Digit(QChar digit) {
        if (typing_ != caret_.group) {
            typing_ = caret_.group;
            Group().clear();
            caret_.offset = 0;
        }
        if (Group().size() < kGroupDigits) {
            Group().insert(caret_.offset++, digit);
        } else if (caret_.group < kGroups - 1) {
            caret_ = {caret_.group + 1, 1};
            typing_ = caret_.group;
            Group() = digit;
        }
    }

    void Separator() {
        if (caret_.group < kGroups - 1) {
            caret_ = {caret_.group + 1, 0};
            typing_ = -1;
        }
    }

    void Backspace() {
        if (caret_.offset == 0) {
            if (caret_.group == 0) {
                return;
            }
            --caret_.group;
            caret_.offset = static_cast<int>(Group().size());
        }
        typing_ = caret_.group;
        if (caret_.offset > 0) {
            Group().remove(--caret_.offset, 1);
        }
    }

    void Delete() {
        if (caret_.offset == Group().size()) {
            if (caret_.group == kGroups - 1) {
                return;
            }
            caret_ = {caret_.group + 1, 0};
        }
        typing_ = caret_.group;
        if (!Group().isEmpty()) {
            Group().remove(caret_.offset, 1);
        }
    }

    // Pads every group but the one being typed and shows the result.
    void Apply() {
        for (int g = 0; g < kGroups; ++g) {
            if (g == typing_ || groups_[g].size() >= kGroupDigits) {
                continue;
            }
            const int added = kGroupDigits - static_cast<int>(groups_[g].size());
            groups_[g] = QString(added, '0') + groups_[g];
            if (caret_.group == g) {
                caret_.offset += added;
            }
        }
        QLineEdit& edit = Edit();
        applying_ = true;
        edit.setText(groups_.join('.'));
        edit.setModified(true);
        edit.setCursorPosition(PositionOf(caret_));
        applying_ = false;
        lastGood_ = edit.text();
    }

    // Leaving the group being typed pads it.
    void CaretMoved(int position) {
        if (applying_ || typing_ < 0 || Edit().hasSelectedText()) {
            return;
        }
        Load();
        caret_ = CaretAt(position);
        if (caret_.group != typing_) {
            typing_ = -1;
            Apply();
        }
    }

    // An edit the field did not make itself (undo, a word deleted): kept when it leaves an
    // address, undone otherwise.
    void Repair() {
        if (applying_) {
            return;
        }
        QLineEdit& edit = Edit();
        if (!IsWellFormed(edit.text())) {
            applying_ = true;
            edit.setText(lastGood_);
            edit.setModified(true);
            applying_ = false;
            return;
        }
        Load();
        typing_ = caret_.group;
        Apply();
    }

    QStringList groups_;
    Caret caret_;
    int typing_ = -1;  // the group the digits typed go into, -1 for none yet
    bool applying_ = false;
    QString lastGood_ = "000.000.000.000";
};

}  // namespace

void BindIpAddressInput(QLineEdit& edit) {
    new IpAddressInput(edit);
}

}  // namespace zorvel::shell
