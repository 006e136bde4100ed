/*
 * Checks every InputFilter on a QLineEdit with one table row per filter, listing accepted and
 * refused characters. The typing test feeds characters as key events: the accepted string must
 * come through whole, and each refused character must leave the text unchanged. The paste test
 * puts refused and accepted characters on the clipboard and expects only the accepted ones to
 * land. Two further tests cover how FilterEditText keeps the caret, and show that a key-press-only
 * binding does not filter inserted text.
 */
#include <gtest/gtest.h>

#include "gui/shell/qt_print.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "shell/input_filters.h"

namespace zorvel::shell {
namespace {

// accepted must survive when typed as a whole string. Each character of refused is tried on its
// own and must be dropped.
struct FilterCase {
    InputFilter filter;
    const char* accepted;  // UTF-8
    const char* refused;
};

// Codes are CP1251: "Ё" is 0xA8 and "ё" 0xB8, "[" .. "`" lie between "Z" and "a". "я" is 0xFF,
// which the file reads as a line end.
const FilterCase kCases[] = {
    {InputFilter::TextSpace, " 09AZaz[`ЖАЯю", "ёЁ-.,!@#+*№я"},
    {InputFilter::Text, "09AZaz[`ЖЯЁё№", " -.,!+*#я"},
    {InputFilter::PhoneNumber, "#*+0129", " -()aA"},
    {InputFilter::Digital, "0123456789", "aA -+.Ж"},
    {InputFilter::Hex, "09AFaf", "GgЖ *x"},
    {InputFilter::HexAndStar, "*09AFaf", "Gg#+ "},
    // "ä" and "中" are not in the code page.
    {InputFilter::DottedText, "ab. Ж-_09?!#@Ёё", ",;$яä中"},
    {InputFilter::LineText, "a.b;c, Ж-?!", "$яä中"},
};

// Typed characters as the keyboard delivers them, Cyrillic included.
void Type(QLineEdit& edit, const QString& text) {
    // Each character goes in as a KeyPress with Key_unknown and the character as the event text,
    // so filters must judge by that text, which lets Cyrillic arrive without a keyboard layout.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&edit, &press);
    }
}

class InputFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(InputFilterTest, TypingKeepsOnlyAcceptedCharacters) {
    const FilterCase& c = GetParam();
    QLineEdit edit;
    BindInputFilter(edit, c.filter);
    Type(edit, QString::fromUtf8(c.accepted));
    EXPECT_EQ(edit.text(), QString::fromUtf8(c.accepted));
    for (QChar refused : QString::fromUtf8(c.refused)) {
        Type(edit, QString(refused));
        // The streamed code point names which refused character got through.
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.accepted))
            << static_cast<int>(refused.unicode());
    }
    // Backspace must still work under every filter, removing exactly one character.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text().size(), QString::fromUtf8(c.accepted).size() - 1);
}

TEST_P(InputFilterTest, PastingStripsRefusedCharacters) {
    const FilterCase& c = GetParam();
    QLineEdit edit;
    BindInputFilter(edit, c.filter);
    // Refused characters come first in the pasted text, so stripping has to work anywhere in it,
    // not only at the end.
    QApplication::clipboard()->setText(QString::fromUtf8(c.refused) +
                                       QString::fromUtf8(c.accepted));
    edit.paste();
    EXPECT_EQ(edit.text(), QString::fromUtf8(c.accepted));
}

INSTANTIATE_TEST_SUITE_P(EachFilter, InputFilterTest, ::testing::ValuesIn(kCases));

TEST(FilterEditText, AStripKeepsTheCaretAfterTheCharactersBeforeIt) {
    QLineEdit edit;
    BindInputFilter(edit, InputFilter::Digital);
    edit.insert("12ab");
    EXPECT_EQ(edit.text(), "12");
    // The refused "ab" were after the digits, so the caret ends after "12".
    EXPECT_EQ(edit.cursorPosition(), 2);
    edit.setText("1a23b45");
    edit.setCursorPosition(5);  // after "b"
    // Before the caret, "1a23b" holds three digits. After stripping, the caret must sit after
    // those three, at position 3 in "12345".
    FilterEditText(edit, [](unsigned char c) { return c >= '0' && c <= '9'; });
    EXPECT_EQ(edit.text(), "12345");
    EXPECT_EQ(edit.cursorPosition(), 3);
}

TEST(FilterEditText, KeyPressFilterAloneLetsAPasteThrough) {
    QLineEdit edit;
    // Only key presses are filtered here: the typed "ё" is refused, but insert() bypasses key
    // events, so the same character lands.
    BindKeyPressFilter(edit, InputFilter::TextSpace);
    Type(edit, "ё1");
    EXPECT_EQ(edit.text(), "1");
    edit.insert("ё");
    EXPECT_EQ(edit.text(), "1ё");
}

}  // namespace
}  // namespace zorvel::shell
