#pragma once

#include <string>

class QLineEdit;

// The stored forms of the texts typed into free-text fields. A field the user has not edited since
// it was drawn, or that still shows the stored text, gives the stored text back unchanged: a text
// longer than the field or with characters the field refuses stays as read. Typed text loses the
// blanks at its ends that the file does not keep.
namespace zorvel::pages {

// A "STR" value shown as stored.
std::string PlainTextOf(const QLineEdit& edit, const std::string& stored);

// A "STR" value shown with "." where it is stored with ",".
std::string DottedTextOf(const QLineEdit& edit, const std::string& stored);
// A "STR+" value, stored as typed.
std::string LineTextOf(const QLineEdit& edit, const std::string& stored);

}  // namespace zorvel::pages
