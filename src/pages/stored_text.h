#pragma once

#include <string>

class QLineEdit;

// The stored forms of the texts typed into free-text fields. A field that still shows the stored
// text gives it back unchanged; typed text loses the blanks at its ends that the file does not
// keep.
namespace zorvel::pages {

// A "STR" value shown with "." where it is stored with ",".
std::string DottedTextOf(const QLineEdit& edit, const std::string& stored);
// A "STR+" value, stored as typed.
std::string LineTextOf(const QLineEdit& edit, const std::string& stored);

}  // namespace zorvel::pages
