#pragma once

#include <functional>

class QLineEdit;

// The character filters of the edit fields: each accepts a set of CP1251 codes. A typed character
// outside the set is refused, a paste keeps what the set accepts before it is cut to the field's
// length, and a hint at the field names what was refused and why. Backspace always passes; a
// character the code page lacks never does.
namespace zorvel::shell {

using AcceptedChars = std::function<bool(unsigned char)>;

enum class InputFilter {
    TextSpace,    // EditTextSpace_KeyPress / EditTextSpace_Change
    Text,         // EditText_KeyPress / EditText_Change
    PhoneNumber,  // EditPhoneNumber_KeyPress / EditPhoneNumber_Change
    Digital,      // EditDigital_KeyPress / EditDigital_Change
    Hex,          // EditHex_KeyPress / EditHex_Change
    HexAndStar,   // EditHexAndStar_KeyPress / EditHexAndStar_Change
    // What a text value of the file carries back: DottedText a "STR" value shown with "." where
    // it is stored with ",", LineText a "STR+" value stored as typed.
    DottedText,
    LineText,
};

// Whether the filter accepts the CP1251 code.
bool Accepts(InputFilter filter, unsigned char code);

// Removes every character outside the accepted set from the edit's text; the caret keeps its
// place after the characters that stay.
void FilterEditText(QLineEdit& edit, const AcceptedChars& accepted);

// Typed characters outside the set are refused, with a hint; pastes pass as they come.
void BindKeyPressFilter(QLineEdit& edit, InputFilter filter);

// Typing and every way of pasting are checked; a text set by the program stays as it is. Blanks at
// the ends of a text that the file does not keep are removed, visibly and with a hint, when the
// user leaves the field.
void BindInputFilter(QLineEdit& edit, InputFilter filter);

// The same for an edit with an input mask, which places the characters: its separators pass as
// typed and drop quietly out of pastes, so "0123-4567" and "01234567" paste alike.
void BindMaskFilter(QLineEdit& edit, InputFilter filter);

}  // namespace zorvel::shell
