#pragma once

#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;

// What a field refuses of what is typed or pasted into it, and the short hint below the field that
// names it and says why.
namespace zorvel::shell {

enum class Refusal {
    NotInFile,   // the configuration file cannot carry the character
    NotInField,  // the field takes a narrower set of characters
};

// The characters one keystroke or paste lost, each named once, in the order met.
class RefusedChars {
  public:
    // character is one code point.
    void Add(const QString& character, Refusal why);
    bool Empty() const { return notInFile_.isEmpty() && notInField_.isEmpty(); }
    // One sentence per reason; fieldChars says what the field takes ("только цифры") or is empty.
    QString HintText(const QString& fieldChars) const;

  private:
    QStringList notInFile_;
    QStringList notInField_;
};

// Shows the hint below the edit, once per typing burst: a burst lasts while the edit keeps its
// focus and keys follow each other within a short pause.
void HintRefused(QLineEdit& edit, const QString& text);
// Keeps the edit's burst going: called for every key the edit receives.
void ContinueBurst(QLineEdit& edit);
// Ends the edit's burst (the edit lost its focus).
void EndBurst(QLineEdit& edit);

// Shows a hint below the edit whatever the burst.
void ShowFieldHint(QLineEdit& edit, const QString& text);

// The window of these hints, created on first use.
QLabel& RefusalHintWindow();

}  // namespace zorvel::shell
