#pragma once

#include <functional>

class QLineEdit;

// The character filters of the edit fields: each accepts a set of CP1251 codes, refuses any other
// typed character and strips any other character after a change by the user (a paste). Backspace
// always passes; a character the code page lacks never does.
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

// Removes every character outside the accepted set from the edit's text; when the text became
// shorter than the old caret position, the caret goes to the new length - 1.
void FilterEditText(QLineEdit& edit, const AcceptedChars& accepted);

// The _KeyPress half: typed characters outside the set are swallowed.
void BindKeyPressFilter(QLineEdit& edit, InputFilter filter);

// Both halves: the key press filter and the strip after every change the user makes; a text set
// by the program stays as it is.
void BindInputFilter(QLineEdit& edit, InputFilter filter);

}  // namespace zorvel::shell
