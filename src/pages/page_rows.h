#pragma once

#include <QString>
#include <QStringList>

#include "shell/input_filters.h"

#include <initializer_list>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// Building blocks of the page rows: an editor with its caption, up-down, unit and the row
// background that lights up with it, named after the editor ("E_Common_KEY" gives the labels
// "L_Common_KEY", "L_Common_KEY_Unit" and "L_Common_KEY_Back").
namespace zorvel::pages {

class Page;
class UpDown;

inline constexpr int kRowHeight = 22;
inline constexpr int kUpDownWidth = 17;

struct Row {
    QLabel* caption = nullptr;
    QWidget* editor = nullptr;
    UpDown* upDown = nullptr;
    QLabel* unit = nullptr;
    QLabel* back = nullptr;
};

// The row's editor as what it is.
QLineEdit& EditOf(const Row& row);
QComboBox& ComboOf(const Row& row);

// A line editor with a length limit and an input filter.
QLineEdit* MakeEdit(QWidget& parent, const char* name, int width, int maxLength,
                    shell::InputFilter filter);
// A group with its title and hint.
QGroupBox* MakeGroup(QWidget& parent, const char* name, const char* title, int hint);
QComboBox* MakeCombo(QWidget& parent, const char* name, int width, const QStringList& items);
// A check box whose focus the page tracks.
QCheckBox* MakeCheck(Page& page, QWidget& parent, const char* name, const QString& text);
// A radio button whose focus the page tracks; moving the focus onto it selects it. text is UTF-8.
QRadioButton* MakeRadio(Page& page, QWidget& parent, const char* name, const char* text);

// The row around an editor: the page tracks the editor's focus, the labels light up with it and
// a click on them focuses it. caption and unit are UTF-8; a null unit makes none; upDownName
// adds an up-down bound to a line editor.
Row MakeRow(Page& page, QWidget& editor, const char* caption, const char* unit = nullptr,
            const char* upDownName = nullptr);

// The hint of every control of the row.
void SetRowHelp(const Row& row, int number);
void SetRowEnabled(const Row& row, bool enabled);
void SetRowVisible(const Row& row, bool visible);

// A caption column as wide as the widest caption of the rows and a margin, so that their
// editors line up.
int CaptionColumn(std::initializer_list<const Row*> rows);

// Places the row with a caption column captionWidth wide; returns the row height.
int PlaceAligned(const Row& row, int left, int top, int captionWidth);

// The decimal number in the editor, or fallback when it holds none.
int NumberOr(const QLineEdit& edit, int fallback);

// word + " 1" .. word + " n" for the partitions of the current model.
QStringList PartitionItems(const char* word);

// The value label of a track bar: " (выкл)" for 0, otherwise the position in parentheses.
QString TrackBarValue(int position);

// The number of decimal digits of a non-negative value.
int DigitCount(int value);

}  // namespace zorvel::pages
