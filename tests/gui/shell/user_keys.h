#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include "gui/window_test_kit.h"

namespace zorvel::shell::testing {

// Plays a user's keys: characters are typed, one key each; <home>, <end>, <left>, <bs>, <del>,
// <all> (select all), <cut>, <out> (leave the field), <at:N> (click before position N), <sel:N,L>
// (select L characters from N) and <paste:TEXT> (Ctrl+V of TEXT) are what they say.
inline void Play(QLineEdit& edit, const QString& script) {
    static const QRegularExpression kToken("<([a-z]+)(?::([^>]*))?>|(.)");
    for (const QRegularExpressionMatch& m : kToken.globalMatch(script)) {
        const QString key = m.captured(1);
        const QString arg = m.captured(2);
        if (const QString typed = m.captured(3);
            typed.size() == 1 && typed.at(0).unicode() < 0x80) {
            QTest::keyClicks(&edit, typed);
        } else if (!typed.isEmpty()) {
            // As the keyboard delivers any other character: its text, no key code.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
            QApplication::sendEvent(&edit, &press);
        } else if (key == "home") {
            QTest::keyClick(&edit, Qt::Key_Home);
        } else if (key == "end") {
            QTest::keyClick(&edit, Qt::Key_End);
        } else if (key == "left") {
            QTest::keyClick(&edit, Qt::Key_Left);
        } else if (key == "bs") {
            QTest::keyClick(&edit, Qt::Key_Backspace);
        } else if (key == "del") {
            QTest::keyClick(&edit, Qt::Key_Delete);
        } else if (key == "all") {
            QTest::keySequence(&edit, QKeySequence::SelectAll);
        } else if (key == "cut") {
            QTest::keySequence(&edit, QKeySequence::Cut);
        } else if (key == "out") {
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(&edit, &out);
        } else if (key == "at") {
            const int was = edit.cursorPosition();
            edit.setCursorPosition(arg.toInt());
            const QPoint at = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            edit.setCursorPosition(was);
            QTest::mouseClick(&edit, Qt::LeftButton, {}, at);
        } else if (key == "sel") {
            edit.setSelection(arg.section(',', 0, 0).toInt(), arg.section(',', 1).toInt());
        } else if (key == "paste") {
            QApplication::clipboard()->setText(arg);
            QTest::keySequence(&edit, QKeySequence::Paste);
        } else {
            ADD_FAILURE() << "no key " << key.toStdString();
        }
    }
}

}  // namespace zorvel::shell::testing
