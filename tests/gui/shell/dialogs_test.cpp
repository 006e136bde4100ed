/*
 * Tests the shell's small dialogs: the error dialog, the OK message, the file key dialog, and the
 * file text and about boxes. Open clears a dialog's result, shows it and waits until it is active
 * so that key presses reach it; Press sends a key to the focused widget, or to the dialog when
 * nothing has focus. Tests check which buttons show and which has focus, what Enter, Escape and
 * closing answer, and sizes, positions, colours and texts. The file text dialog is fed through the
 * shared config text and checked for how it cuts a huge file.
 */
#include <gtest/gtest.h>

#include "gui/shell/qt_print.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "files/config_text_buffer.h"
#include "shell/button_face.h"
#include "shell/focus_colouring.h"
#include "shell/form_about.h"
#include "shell/form_debug.h"
#include "shell/form_dialog_set_key_config.h"
#include "shell/form_error_message.h"
#include "shell/form_ok_message.h"

namespace zorvel::shell {
namespace {

// Finds a child by type and object name, adding a failure that names it when none is found.
template <typename T>
T& Child(QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return *child;
}

// Shows the dialog as the user would see it and gives it the keyboard.
void Open(QDialog& dialog) {
    // Cleared so a result from an earlier showing of the same dialog cannot pass a later check.
    dialog.setResult(0);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // Keys go to the focused widget, so the dialog must be the active window first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

void Press(QDialog& dialog, Qt::Key key) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &dialog;
    QTest::keyClick(target, key);
}

class ErrorDialogTest : public ::testing::Test {
  protected:
    // Members are built in order, so the dialog exists before its buttons are looked up.
    TFormErrorMessage dialog{nullptr};
    BitButton& fix = Child<BitButton>(dialog, "B_Cancel");
    BitButton& next = Child<BitButton>(dialog, "B_Continue");
    BitButton& setDefault = Child<BitButton>(dialog, "B_Default");
};

TEST_F(ErrorDialogTest, ContinueAloneTakesEnterAndIgnoresEscape) {
    // The two flags choose the fix and continue buttons; here continue shows alone.
    dialog.SetMessages("Ошибка A", "Совет", false, true);
    Open(dialog);
    EXPECT_TRUE(next.isVisible());
    EXPECT_FALSE(fix.isVisible());
    EXPECT_FALSE(setDefault.isVisible());
    EXPECT_TRUE(next.hasFocus());
    // Without a fix button Escape leaves the dialog open.
    Press(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    Press(dialog, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), TFormErrorMessage::kAccept);
}

TEST_F(ErrorDialogTest, FixAnswersEscapeAndEnter) {
    // Each of the three keys closes the dialog with kFix; it is set and opened again for each key.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        dialog.SetMessages("Ошибка B", "Совет", true, false);
        Open(dialog);
        EXPECT_TRUE(fix.hasFocus());
        Press(dialog, key);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), TFormErrorMessage::kFix) << key;
    }
}

TEST_F(ErrorDialogTest, EnterAnswersTheFocusedButton) {
    dialog.SetErrorContinue("Ошибка C", "Совет", true);
    Open(dialog);
    EXPECT_TRUE(setDefault.isVisible());
    EXPECT_FALSE(next.isVisible());
    EXPECT_TRUE(fix.hasFocus());
    // With focus moved, Enter answers for the default button, not for fix.
    setDefault.setFocus();
    Press(dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), TFormErrorMessage::kAccept);
}

TEST_F(ErrorDialogTest, CloseBoxAnswersTwo) {
    dialog.SetMessages("Ошибка D", "Совет", true, true);
    Open(dialog);
    // Closing through the window, not a button, gives kClosed.
    dialog.close();
    EXPECT_EQ(dialog.result(), TFormErrorMessage::kClosed);
}

TEST_F(ErrorDialogTest, LooksAsDesigned) {
    dialog.SetErrorContinue("Текст ошибки", "Текст рекомендации", false);
    Open(dialog);
    EXPECT_EQ(dialog.size(), QSize(692, 468));
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(255, 255, 150));
    EXPECT_EQ(Child<QLabel>(dialog, "L_Error").text(), "Ошибка:");
    EXPECT_EQ(Child<QLabel>(dialog, "L_Recom").text(), "Рекомендация:");
    EXPECT_EQ(Child<QLabel>(dialog, "ST_Message").text(), "Текст ошибки");
    EXPECT_EQ(Child<QLabel>(dialog, "ST_Recomendation").text(), "Текст рекомендации");
    EXPECT_EQ(Child<QLabel>(dialog, "L_Error").palette().color(QPalette::WindowText), Qt::red);
    EXPECT_EQ(fix.Caption(), "Исправить");
    EXPECT_TRUE(fix.FaceOn());
    EXPECT_EQ(fix.size(), QSize(194, 49));
    EXPECT_EQ(setDefault.Caption(), "Установить \"по-умолчанию\"");
}

class OkDialogTest : public ::testing::Test {
  protected:
    TFormOkMessage dialog{nullptr};
    BitButton& main = Child<BitButton>(dialog, "BitBtnContinue");
    BitButton& refuse = Child<BitButton>(dialog, "BitBtnCancel");
};

TEST_F(OkDialogTest, TwoButtonsAnswerEnterWithTheMainOneAndEscapeWithRefusal) {
    dialog.SetMessages("Вопрос", "Пояснение", true, TFormOkMessage::kCaptionContinue,
                       TFormOkMessage::kAlignCentre);
    Open(dialog);
    EXPECT_EQ(main.Caption(), "Продолжить");
    EXPECT_EQ(refuse.Caption(), "Отказаться");
    EXPECT_TRUE(main.hasFocus());
    const int w = dialog.frameGeometry().width();
    // The two 185-wide buttons leave the rest of the width to gaps of a quarter each, e.g. a frame
    // 600 wide gives (600 - 370) / 4 = 57, so refuse sits at 57 and main at 600 - 57 - 185 = 358.
    const int gap = (w - 2 * 185) / 4;
    EXPECT_EQ(refuse.x(), gap);
    EXPECT_EQ(main.x(), w - gap - 185);
    Press(dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), TFormOkMessage::kMain);

    // Opened again for Escape; Open clears the previous result.
    Open(dialog);
    Press(dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), TFormOkMessage::kRefuse);
}

TEST_F(OkDialogTest, OneButtonIsCentredAndEscapeAnswersNothing) {
    dialog.SetMessages("Сохранено", "Файл", false, TFormOkMessage::kCaptionFinish,
                       TFormOkMessage::kAlignLeft);
    Open(dialog);
    EXPECT_FALSE(refuse.isVisible());
    // A lone button is centred: (width - 185) / 2.
    EXPECT_EQ(main.x(), (dialog.frameGeometry().width() - 185) / 2);
    EXPECT_EQ(main.Caption(), "Завершить");
    EXPECT_TRUE(Child<QLabel>(dialog, "StaticTextRecomendation").alignment() & Qt::AlignLeft);
    // With one button Escape does nothing; only closing the window answers kRefuse.
    Press(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
    EXPECT_EQ(dialog.result(), TFormOkMessage::kRefuse);
}

TEST_F(OkDialogTest, AnUnknownCaptionNumberKeepsTheLastCaption) {
    dialog.SetMessages("A", "B", false, TFormOkMessage::kCaptionFinish, 0);
    // 9 is a number the dialog does not take, so the caption from the call before stays.
    dialog.SetMessages("A", "B", false, 9, 0);
    Open(dialog);
    EXPECT_EQ(main.Caption(), "Завершить");
    dialog.close();
}

class KeyDialogTest : public ::testing::Test {
  protected:
    TFormDialogSetKeyConfig dialog{nullptr};
    QPushButton& ok = Child<QPushButton>(dialog, "BtnOK");
    QPushButton& cancel = Child<QPushButton>(dialog, "BtnCancel");
    // The key field comes from the dialog's accessor, not by name.
    QLineEdit& key = dialog.EditKEYConfig();
};

TEST_F(KeyDialogTest, LayoutsPlaceTheButtons) {
    // The new-key layout is 235 high with buttons at 152 and the new-key note; the other is 179
    // high with buttons at 96 and the wrong-key note.
    for (const auto& [newKey, height, top] : {std::tuple{true, 235, 152}, {false, 179, 96}}) {
        dialog.SetNewKeyLayout(newKey);
        EXPECT_EQ(dialog.height(), height);
        EXPECT_EQ(ok.y(), top);
        EXPECT_EQ(cancel.y(), top);
        EXPECT_EQ(Child<QLabel>(dialog, "StaticTextNew").isHidden(), !newKey);
        EXPECT_EQ(Child<QLabel>(dialog, "StaticTextErrorKey").isHidden(), newKey);
        // Integer quarter of the free width: one gap before ok and three between ok and cancel.
        const int gap = (dialog.width() - ok.width() - cancel.width()) / 4;
        EXPECT_EQ(ok.x(), gap);
        EXPECT_EQ(cancel.x(), ok.width() + 3 * gap);
        // The key field is centred, its right margin equal to its left.
        EXPECT_EQ(key.x() + key.width() + key.x(), dialog.width());
    }
}

TEST_F(KeyDialogTest, KeyFieldIsMaskedFilteredAndHighlighted) {
    EXPECT_EQ(key.maxLength(), 32);
    EXPECT_EQ(key.echoMode(), QLineEdit::Password);
    EXPECT_TRUE(key.font().bold());
    Open(dialog);
    EXPECT_TRUE(key.hasFocus());
    EXPECT_EQ(key.palette().color(QPalette::Base), kFocusYellow);
    // Each character is sent as a key press carrying that text, as typing would send it; ё and #
    // are refused, leaving "Ключ 1".
    for (QChar c : QString("Ключ ё#1")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&key, &press);
    }
    EXPECT_EQ(key.text(), "Ключ 1");
    EXPECT_EQ(ok.text(), "Применить");
    EXPECT_EQ(cancel.text(), "Отказаться");
    EXPECT_EQ(dialog.toolTip(), "Указание ключа, используемого для шифрования файла конфигурации");
    ok.click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    Open(dialog);
    cancel.click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(SmallDialogs, EscapeClosesTheTextAndAboutBoxes) {
    TFormDebug text(nullptr);
    TFormAbout about(nullptr);
    EXPECT_EQ(text.size(), QSize(730, 464));
    EXPECT_EQ(about.size(), QSize(377, 301));
    EXPECT_EQ(text.windowTitle(), "Текстовое содержание файла конфигурации");
    EXPECT_EQ(about.windowTitle(), "O программе");
    // The build's version, the one --version prints.
    EXPECT_EQ(Child<QLabel>(about, "ST_Version").text(), "Версия : " ZORVEL_VERSION);
    for (QDialog* dialog : {static_cast<QDialog*>(&text), static_cast<QDialog*>(&about)}) {
        Open(*dialog);
        Press(*dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible()) << dialog->objectName().toStdString();
    }
    Open(text);
    // Escape still closes the box while focus is in its text.
    text.memo_Debug().setFocus();
    Press(text, Qt::Key_Escape);
    EXPECT_FALSE(text.isVisible());
    Open(text);
    Child<QPushButton>(text, "B_Close").click();
    // The close button ends the box with result 1.
    EXPECT_EQ(text.result(), 1);
}

// The lines the file text dialog shows.
QStringList Lines(TFormDebug& text) {
    // Splits on runs of CR and LF and drops empty parts, so each line counts once whatever its
    // line end.
    return text.memo_Debug().toPlainText().split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
}

// A file far larger than any configuration shows only its start, in whole lines, and the dialog
// says so; a deciphered text (one piece with its own line ends) is cut at a line end too.
TEST(SmallDialogs, TheFileTextDialogShowsTheStartOfAHugeFileAndSaysSo) {
    const files::ScopedConfigText keep;
    TFormDebug text(nullptr);
    auto& cut = Child<QLabel>(text, "L_Debug_Cut");
    // ASCII lines of 12 to 15 bytes, e.g. lm[100]=1,90 is 12 bytes, 14 with CR LF.
    const auto line = [](int n) { return "lm[" + std::to_string(n) + "]=1,90"; };

    files::SharedConfigText().SetText(line(1) + "\r\n" + line(2) + "\r\n");
    text.ShowBuffer();
    EXPECT_EQ(Lines(text),
              (QStringList{QString::fromStdString(line(1)), QString::fromStdString(line(2))}));
    EXPECT_TRUE(cut.isHidden());

    std::string huge;
    // Grows to at least three times the limit, so the cut is sure to happen.
    for (int n = 0; huge.size() < 3 * TFormDebug::kShownBytes; ++n) {
        huge += line(n) + "\r\n";
    }
    // The same text once as a whole and once as a single piece, which lacks the split into lines.
    for (const bool piece : {false, true}) {
        files::SharedConfigText().Clear();
        if (piece) {
            files::SharedConfigText().AddPiece(huge);
        } else {
            files::SharedConfigText().SetText(huge);
        }
        text.ShowBuffer();
        // Whole lines, as many as the limit holds with their line ends.
        const QStringList shown = Lines(text);
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.first(), QString::fromStdString(line(0))) << piece;
        // The lines run from line(0) without a gap, so the cut drops only the end.
        EXPECT_EQ(shown.last(), QString::fromStdString(line(int(shown.size()) - 1))) << piece;
        std::size_t bytes = 0;
        for (const QString& l : shown) {
            // Each shown line counts with its two-byte CR LF; the lines are ASCII, so characters
            // equal bytes.
            bytes += std::size_t(l.size()) + 2;
        }
        EXPECT_LE(bytes, TFormDebug::kShownBytes) << piece;
        // No line takes 20 bytes, so shown lines ending 20 or more bytes short of the limit would
        // mean another whole line was left out.
        EXPECT_GT(bytes + 20, TFormDebug::kShownBytes) << piece;
        EXPECT_FALSE(cut.isHidden()) << piece;
        // The piece gets a line end of its own.
        const std::size_t total = huge.size() + (piece ? 2 : 0);
        const QLocale russian(QLocale::Russian);
        // The total rounds up to whole KB, e.g. 2049 bytes give (2049 + 1023) / 1024 = 3 KB, and
        // both numbers use Russian number formatting.
        EXPECT_EQ(cut.text(), "Файл слишком велик: показано начало, " + russian.toString(1024) +
                                  " КБ из " + russian.toString(qulonglong((total + 1023) / 1024)) +
                                  " КБ")
            << cut.text().toStdString();
    }
}

}  // namespace
}  // namespace zorvel::shell
