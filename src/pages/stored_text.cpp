/*
 * Turns the text of a line editor into the text to store, keeping the stored text unless the user
 * changed it.
 */
#include "pages/stored_text.h"

#include <QLineEdit>

#include "files/server_address.h"
#include "shell/qt_text.h"
#include "text/cp1251.h"

namespace zorvel::pages {
namespace {

// The file ends a text at its last character above a blank.
std::string WithoutTrailingBlanks(std::string text) {
    // The cast keeps cp1251 letters above 127 from comparing as negative; every byte up to the
    // blank is trimmed, so "ab \t" becomes "ab".
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') {
        text.pop_back();
    }
    return text;
}

}  // namespace

std::string PlainTextOf(const QLineEdit& edit, const std::string& stored) {
    return edit.isModified() ? WithoutTrailingBlanks(shell::ToCp1251(edit.text())) : stored;
}

std::string DottedTextOf(const QLineEdit& edit, const std::string& stored) {
    const QString text = edit.text();
    // The field may show the dotted form of the stored text; showing exactly that counts as
    // unchanged.
    if (!edit.isModified() || text == shell::ToQString(files::DottedShown(stored))) {
        return stored;
    }
    return files::DottedStored(text::Trim(shell::ToCp1251(text)));
}

std::string LineTextOf(const QLineEdit& edit, const std::string& stored) {
    const std::string text = shell::ToCp1251(edit.text());
    // The comparison is made in cp1251, the form the text is stored in.
    if (!edit.isModified() || text == stored) {
        return stored;
    }
    return WithoutTrailingBlanks(text);
}

}  // namespace zorvel::pages
