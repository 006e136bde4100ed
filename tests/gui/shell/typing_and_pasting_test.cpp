/*
 * Checks the input filters that BindInputFilter and BindMaskFilter put on a QLineEdit. Four paste
 * routes are tried: Ctrl+V, Shift+Insert, the context menu and a drop. On each one, refused
 * characters are removed before the text is cut to the field's length, and the caret ends after
 * what went in. The shared refusal hint names refused characters once per burst; leaving the field
 * ends the burst. Leaving a field also trims blanks the configuration file drops, but only from
 * text the user typed. Each paste case is run once for each route.
 */
#include <gtest/gtest.h>

#include "gui/shell/qt_print.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <functional>

#include "shell/input_filters.h"
#include "shell/refused_input.h"

namespace zorvel::shell {
namespace {

// A way the user puts text into a field.
struct Way {
    // Used in the generated test name, so it must be a valid test-name part.
    const char* name;
    std::function<void(QLineEdit&, const QString&)> put;
};

// The context menu runs its own event loop, so sendEvent does not return until the menu closes.
// The zero-delay timer is queued first and fires inside that loop to pick the paste item. If no
// popup is active, the ASSERT only leaves the lambda and the test fails.
void PasteByMenu(QLineEdit& edit, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // The paste item names its shortcut whatever the language of the menu.
        const QString shortcut =
            QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction* action : menu->actions()) {
            // The item is matched by the shortcut after its tab because the caption itself is
            // translated.
            if (action->text().endsWith("\t" + shortcut)) {
                action->trigger();
            }
        }
        // Closing the menu ends its loop so sendEvent below returns.
        menu->close();
    });
    const QPoint at(4, 4);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit.mapToGlobal(at));
    QApplication::sendEvent(&edit, &event);
}

// Sends a drag-enter and then a drop carrying the text at the caret, as a mouse drag would.
void Drop(QLineEdit& edit, const QString& text) {
    QMimeData mime;
    mime.setText(text);
    // At the caret: the test puts it at the end of what the edit shows.
    const QPointF at(edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
    // A drop reaches only a widget the drag entered.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &enter);
    // The drop uses the same point and action as the enter event.
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &drop);
}

// Each way is one route by which pasted text reaches the edit.
const Way kWays[] = {
    {"CtrlV",
     [](QLineEdit& edit, const QString& text) {
         QApplication::clipboard()->setText(text);
         QTest::keySequence(&edit, QKeySequence::Paste);
     }},
    {"ShiftInsert",
     [](QLineEdit& edit, const QString& text) {
         QApplication::clipboard()->setText(text);
         QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
     }},
    {"ContextMenu", PasteByMenu},
    {"Drop", Drop},
};

// A paste case checks that filtering comes before the length cut. For example, with Digital and
// length 4, "x7y99z9" loses x, y and z to give "79999", which is then cut to "7999". Cutting first
// would keep "x7y9" and give only "79".
struct PasteCase {
    InputFilter filter;
    int maxLength;
    const char* before;  // UTF-8, the caret at its end
    const char* pasted;
    const char* after;
};

// Refused characters go before the text is cut to the field's length, and the caret stands after
// what went in.
const PasteCase kPastes[] = {
    {InputFilter::Digital, 3, "", "12a-3", "123"},
    {InputFilter::Digital, 4, "", "x7y99z9", "7999"},
    {InputFilter::Text, 10, "", "Кл€№😀ü∑ab c", "Кл€№abc"},
    {InputFilter::Text, 10, "Склад", "ая 1-Б", "Склада1Б"},
    {InputFilter::PhoneNumber, 16, "", "+7 (900) 123-45-67", "+79001234567"},
    {InputFilter::Digital, 5, "1", "2x3y4z5w6", "12345"},
};

// Combine gives every paste case with every way, 6 by 4.
class PasteTest : public ::testing::TestWithParam<std::tuple<PasteCase, Way>> {};

TEST_P(PasteTest, RefusedCharactersGoFirstAndTheCaretFollowsWhatWentIn) {
    const auto& [c, way] = GetParam();
    QLineEdit edit;
    edit.setMaxLength(c.maxLength);
    BindInputFilter(edit, c.filter);
    edit.setText(QString::fromUtf8(c.before));
    way.put(edit, QString::fromUtf8(c.pasted));
    const QString after = QString::fromUtf8(c.after);
    EXPECT_EQ(edit.text(), after);
    // The caret stands right after the inserted text, which here is the end of the field.
    EXPECT_EQ(edit.cursorPosition(), after.size());
    // A paste counts as a user edit, filtered or not.
    EXPECT_TRUE(edit.isModified());
}

INSTANTIATE_TEST_SUITE_P(EachWay, PasteTest,
                         ::testing::Combine(::testing::ValuesIn(kPastes),
                                            ::testing::ValuesIn(kWays)),
                         [](const auto& info) {
                             // Combine varies the way fastest, so the index divided by the number
                             // of ways is the case number. For example, index 9 with 4 ways is
                             // case 2 by ShiftInsert, giving "ShiftInsert2".
                             return std::get<1>(info.param).name +
                                    std::to_string(info.index / std::size(kWays));
                         });

// The caret ends after the kept "12", so the typed "3" follows it.
TEST(PasteTest, TheNextKeyLandsAfterThePaste) {
    QLineEdit edit;
    BindInputFilter(edit, InputFilter::Digital);
    QApplication::clipboard()->setText("12ab");
    QTest::keySequence(&edit, QKeySequence::Paste);
    QTest::keyClicks(&edit, "3");
    EXPECT_EQ(edit.text(), "123");
}

// When nothing in the paste is accepted, the selected text is not replaced by an empty string.
TEST(PasteTest, APasteOfRefusedCharactersOnlyKeepsTheSelection) {
    QLineEdit edit;
    BindInputFilter(edit, InputFilter::Digital);
    edit.setText("123");
    edit.selectAll();
    QApplication::clipboard()->setText("abc");
    QTest::keySequence(&edit, QKeySequence::Paste);
    EXPECT_EQ(edit.text(), "123");
}

// One shared label for every field. Tests hide it before acting so that isVisible afterwards shows
// whether that action raised a new hint.
QLabel& Hint() {
    return RefusalHintWindow();
}

// Each character goes in as a key press with Key_unknown and the character as its text, so
// Cyrillic and other characters with no Qt key code reach the edit as text. No release is sent.
void TypeText(QLineEdit& edit, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&edit, &press);
    }
}

// A synthetic focus-out: focus does not really move, but the filter sees the field being left.
void LeaveField(QLineEdit& edit) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &out);
}

// The Text filter refuses "я", so "Кухня" keeps only "Кухн".
TEST(RefusalHint, NamesTheRefusedCharacterAndWhyOncePerBurst) {
    QLineEdit edit;
    edit.setMaxLength(10);
    BindInputFilter(edit, InputFilter::Text);
    Hint().hide();
    TypeText(edit, "Кухня");
    EXPECT_EQ(edit.text(), "Кухн");
    ASSERT_TRUE(Hint().isVisible());
    EXPECT_EQ(Hint().text(), "символ «я» не сохраняется в файле конфигурации");

    // More refusals in the same burst say nothing more.
    Hint().hide();
    // Here "я" and "!" are refused and "1" is kept; the burst is still running, so no hint
    // appears.
    TypeText(edit, "я!1");
    EXPECT_EQ(edit.text(), "Кухн1");
    EXPECT_FALSE(Hint().isVisible());

    // Leaving the field ends the burst.
    LeaveField(edit);
    // In the new burst the space is refused, and its own hint wording names it as a space.
    TypeText(edit, "2 3");
    EXPECT_EQ(edit.text(), "Кухн123");
    ASSERT_TRUE(Hint().isVisible());
    EXPECT_EQ(Hint().text(), "пробел не допускается в этом поле");
}

struct HintCase {
    InputFilter filter;
    const char* pasted;  // UTF-8
    const char* hint;
};

// Refused characters are grouped by reason, one line per reason, and each character is named once.
// In "1a2я3a" the two "a"s appear once, and the plural wording is used for two characters.
const HintCase kHints[] = {
    {InputFilter::Digital, "1a2я3a", "символы «a», «я» не допускаются в этом поле: только цифры"},
    {InputFilter::Text, "a b€😀",
     "символ «😀» не сохраняется в файле конфигурации\nпробел не допускается в этом поле"},
    {InputFilter::TextSpace, "Ёлка я",
     "символ «я» не сохраняется в файле конфигурации\n"
     "символ «Ё» не допускается в этом поле"},
    {InputFilter::DottedText, "a,b;c", "символы «,», «;» не сохраняются в файле конфигурации"},
    {InputFilter::Hex, "0x1F\t",
     "символы «x», табуляция не допускаются в этом поле: только цифры "
     "и буквы A–F"},
};

class RefusalHintCase : public ::testing::TestWithParam<HintCase> {};

TEST_P(RefusalHintCase, APasteNamesEveryRefusedCharacterOnce) {
    const HintCase& c = GetParam();
    QLineEdit edit;
    BindInputFilter(edit, c.filter);
    Hint().hide();
    QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
    QTest::keySequence(&edit, QKeySequence::Paste);
    ASSERT_TRUE(Hint().isVisible());
    EXPECT_EQ(Hint().text(), QString::fromUtf8(c.hint));
}

INSTANTIATE_TEST_SUITE_P(EachReason, RefusalHintCase, ::testing::ValuesIn(kHints));

struct BlankCase {
    InputFilter filter;
    const char* typed;
    const char* kept;
    const char* hint;  // empty: none
};

// The file key (a "STR+" value) keeps its leading blanks and loses its trailing ones; a "STR" value
// loses both.
const BlankCase kBlanks[] = {
    {InputFilter::TextSpace, "  lead trail  ", "  lead trail",
     "пробелы в конце удалены: файл конфигурации их не сохраняет"},
    {InputFilter::DottedText, "  inter.net  ", "inter.net",
     "пробелы в начале и в конце удалены: файл конфигурации их не сохраняет"},
    {InputFilter::LineText, " my net ", " my net",
     "пробелы в конце удалены: файл конфигурации их не сохраняет"},
    {InputFilter::TextSpace, "in side", "in side", ""},
};

class BlankEndsTest : public ::testing::TestWithParam<BlankCase> {};

// Blanks are trimmed only when the field is left; the trimming counts as an edit and raises a hint
// only if something was removed.
TEST_P(BlankEndsTest, LeavingTheFieldRemovesVisiblyWhatTheFileDrops) {
    const BlankCase& c = GetParam();
    QLineEdit edit;
    BindInputFilter(edit, c.filter);
    Hint().hide();
    TypeText(edit, QString::fromUtf8(c.typed));
    LeaveField(edit);
    EXPECT_EQ(edit.text(), QString::fromUtf8(c.kept));
    EXPECT_TRUE(edit.isModified());
    EXPECT_EQ(Hint().isVisible(), *c.hint != '\0');
    if (*c.hint != '\0') {
        EXPECT_EQ(Hint().text(), QString::fromUtf8(c.hint));
    }
}

INSTANTIATE_TEST_SUITE_P(EachTextFilter, BlankEndsTest, ::testing::ValuesIn(kBlanks));

// Text set by code, as when a file is read, keeps its trailing blanks when the field is left.
TEST(BlankEndsTest, ATextReadFromTheFileStaysAsRead) {
    QLineEdit edit;
    BindInputFilter(edit, InputFilter::TextSpace);
    edit.setText("as read  ");
    LeaveField(edit);
    EXPECT_EQ(edit.text(), "as read  ");
}

// The ">" in the mask upper-cases the hex letters, and the "-" signs are the mask's own
// separators.
TEST(MaskFilter, PastesLoseSeparatorsAndRefusedCharactersBeforeTheMaskPlacesThem) {
    QLineEdit edit;
    edit.setInputMask(">hhhh-hhhh-hhhh-hhhh");
    BindMaskFilter(edit, InputFilter::Hex);
    edit.setCursorPosition(0);
    Hint().hide();
    QApplication::clipboard()->setText("0123 4567-89ab cdef");
    QTest::keySequence(&edit, QKeySequence::Paste);
    // The space and the dashes in the paste are removed and the mask puts its own separators back.
    // Only the space is named in the hint below; the dash is not.
    EXPECT_EQ(edit.text(), "0123-4567-89AB-CDEF");
    EXPECT_EQ(Hint().text(), "пробел не допускается в этом поле: только цифры и буквы A–F");

    edit.clear();
    edit.setCursorPosition(0);
    // Leaving the field ends the paste's burst, so the "g" typed next gets a hint of its own.
    LeaveField(edit);
    Hint().hide();
    QTest::keyClicks(&edit, "12g-");
    EXPECT_TRUE(Hint().isVisible());
    EXPECT_EQ(Hint().text(), "символ «g» не допускается в этом поле: только цифры и буквы A–F");
    QTest::keyClicks(&edit, "ab");
    // The typed "-" is taken as the separator and moves the caret to the second group, so "ab"
    // lands there as "AB" and the last two groups stay empty.
    EXPECT_EQ(edit.text(), "12-AB--");
}

}  // namespace
}  // namespace zorvel::shell
