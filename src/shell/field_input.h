#pragma once

#include <QObject>
#include <optional>

#include "shell/refused_input.h"

class QKeyEvent;
class QLineEdit;

// Every way text gets into a line edit - typed keys, input method, the paste key, the context
// menu's paste, the middle button's selection paste, a drop - passes the field's character check
// before the edit takes it: refused characters are named in a hint, and only what is left is cut to
// the field's length, so nothing valid is lost to what was refused.
namespace zorvel::shell {

enum class Pastes {
    Checked,    // every way in is checked
    Untouched,  // only typed keys are (the key dialog's key, whose pastes stay as they come)
};

class FieldInput : public QObject {
  public:
    FieldInput(QLineEdit& edit, Pastes pastes);

  protected:
    QLineEdit& Edit() const { return edit_; }

    // Why the field refuses the character (one code point), or nothing when it takes it.
    virtual std::optional<Refusal> RefusalOf(const QString& character) const = 0;
    // A character that a paste may carry and the field drops without a word (a mask's separators).
    virtual bool DroppedQuietly(const QString& character) const;
    // What the field takes, for the hint ("только цифры"); empty when the sentence says enough.
    virtual QString FieldChars() const;
    // Puts the checked text in place of the selection; pasted tells a paste from typing.
    virtual void Put(const QString& text, bool pasted);
    // Editing keys the field handles itself; true when it did.
    virtual bool EditKey(QKeyEvent& key);
    // The focus moved on from the edit (not to a menu or another window for a while).
    virtual void Left() {}

    // Checks the text, names what it refused and puts the rest.
    void Take(const QString& text, bool pasted);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool TypedKey(QKeyEvent& key);
    void ShowContextMenu(const QPoint& globalPos);

    QLineEdit& edit_;
    Pastes pastes_;
};

}  // namespace zorvel::shell
