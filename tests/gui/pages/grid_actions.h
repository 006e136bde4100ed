#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "editors/edit_grid.h"
#include "editors/list_editors.h"
#include "editors/popup_editor.h"
#include "files/config_writer.h"
#include "files/open_sequence.h"
#include "files/text_routines.h"

// What a user does with a page grid: open a cell's popup, pick an item or type a text, close it.
namespace zorvel::pages::testing {

// Selects the cell and presses Enter, as the user opens its editor; the popup, or nullptr when
// the cell is not editable.
inline editors::PopupEditor* OpenCell(editors::TEditSG& grid, int col, int row) {
    grid.window()->activateWindow();
    grid.SetCurrentCell(col, row);
    grid.setFocus();
    editors::PopupEditor* popup = grid.CellEditor(col, row);
    QTest::keyClick(&grid, Qt::Key_Return);
    return popup != nullptr && popup->isVisible() ? popup : nullptr;
}

// Picks item index of the cell's list popup with Enter.
inline void PickItem(editors::TEditSG& grid, int col, int row, int index) {
    editors::PopupEditor* popup = OpenCell(grid, col, row);
    ASSERT_NE(popup, nullptr) << "cell " << col << "," << row << " does not open";
    auto* list = static_cast<editors::TEditLB*>(popup->Editor());
    list->setCurrentRow(index);
    QTest::keyClick(list, Qt::Key_Return);
}

// Types text into the cell's edit popup (replacing its text) and ends with the key.
inline void TypeInCell(editors::TEditSG& grid, int col, int row, const QString& text,
                       Qt::Key end = Qt::Key_Return) {
    editors::PopupEditor* popup = OpenCell(grid, col, row);
    ASSERT_NE(popup, nullptr) << "cell " << col << "," << row << " does not open";
    auto* edit = static_cast<QLineEdit*>(popup->Editor());
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    for (const QChar c : text) {  // one key press at a time, Cyrillic included
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
    QTest::keyClick(edit, end);
}

// The text saving would write for the configuration.
inline std::string SavedText(const model::T_ComDevice_Config& config) {
    std::vector<std::string> lines;
    files::WriteConfigText(config, lines, model::CurrentModel());
    return files::JoinLines(lines);
}

}  // namespace zorvel::pages::testing
