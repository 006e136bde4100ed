/*
 * Helpers that build page controls and group them into Rows, where the editor and its labels are
 * siblings under the editor's parent and the labels are named after the editor. MakeRow must come
 * after the editor exists and has its final parent, because the labels and up-down take that
 * parent. The Set* helpers and PlaceAligned then work on the whole row at once, skipping the parts
 * a row lacks. The remaining helpers parse, list and format the values the rows show.
 */
#include "pages/page_rows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include "model/model_counts.h"
#include "pages/page.h"
#include "pages/page_geometry.h"
#include "pages/up_down.h"
#include "shell/focus_colouring.h"
#include "shell/hint_table.h"
#include "shell/label_width.h"
#include "shell/place_row.h"

namespace zorvel::pages {
namespace {

QLabel* MakeRowLabel(QWidget& buddy, const QString& name, const QString& text) {
    // The label shares the editor's parent, so both are placed in the same coordinates.
    auto* label = new QLabel(text, buddy.parentWidget());
    label->setObjectName(name);
    // The buddy link ties the label to the editor for BindLabelClick and for focus colouring.
    label->setBuddy(&buddy);
    // Filling the background lets the label show a background colour at all.
    label->setAutoFillBackground(true);
    shell::BindLabelClick(*label);
    return label;
}

// "E_Common_KEY" -> "L_Common_KEY".
QString LabelName(const QWidget& editor) {
    // section('_', 1) keeps everything after the first underscore, so a name with no underscore
    // gives just "L_".
    return "L_" + editor.objectName().section('_', 1);
}

}  // namespace

QLineEdit* MakeEdit(QWidget& parent, const char* name, int width, int maxLength,
                    shell::InputFilter filter) {
    auto* edit = new QLineEdit(&parent);
    edit->setObjectName(name);
    // Every edit has the common row height; only the width varies.
    edit->resize(width, kRowHeight);
    edit->setMaxLength(maxLength);
    // The filter is bound after the limit; both act on what the user types.
    shell::BindInputFilter(*edit, filter);
    return edit;
}

QGroupBox* MakeGroup(QWidget& parent, const char* name, const char* title, int hint) {
    // title is UTF-8, decoded here.
    auto* group = new QGroupBox(QString::fromUtf8(title), &parent);
    group->setObjectName(name);
    shell::SetHelp(*group, hint);
    return group;
}

QComboBox* MakeCombo(QWidget& parent, const char* name, int width, const QStringList& items) {
    auto* combo = new QComboBox(&parent);
    combo->setObjectName(name);
    combo->resize(width, kRowHeight);
    combo->addItems(items);
    return combo;
}

QCheckBox* MakeCheck(Page& page, QWidget& parent, const char* name, const QString& text) {
    auto* check = new QCheckBox(text, &parent);
    check->setObjectName(name);
    check->setAutoFillBackground(true);
    // Sized to its text hint but at the row height, so that it lines up with the edit rows.
    check->resize(check->sizeHint().width(), kRowHeight);
    page.TrackFocus(*check);
    return check;
}

QRadioButton* MakeRadio(Page& page, QWidget& parent, const char* name, const char* text) {
    auto* button = new QRadioButton(QString::fromUtf8(text), &parent);
    button->setObjectName(name);
    page.TrackFocus(*button);
    // Gaining focus, whether by keyboard or by click, checks the button; losing it changes
    // nothing.
    shell::OnFocusChange(*button, [button](bool entered) {
        if (entered) {
            button->setChecked(true);
        }
    });
    return button;
}

QLineEdit& EditOf(const Row& row) {
    // No check on the cast: the row's editor must really be a QLineEdit, and ComboOf likewise
    // needs a QComboBox.
    return static_cast<QLineEdit&>(*row.editor);
}

QComboBox& ComboOf(const Row& row) {
    return static_cast<QComboBox&>(*row.editor);
}

Row MakeRow(Page& page, QWidget& editor, const char* caption, const char* unit,
            const char* upDownName) {
    Row row;
    row.editor = &editor;
    // The editor's focus is tracked before the labels exist.
    page.TrackFocus(editor);
    const QString base = LabelName(editor);
    row.caption = MakeRowLabel(editor, base, QString::fromUtf8(caption));
    if (unit != nullptr) {
        row.unit = MakeRowLabel(editor, base + "_Unit", QString::fromUtf8(unit));
    }
    // The background label is always made, with empty text, even when caption and unit are its
    // only partners.
    row.back = MakeRowLabel(editor, base + "_Back", {});
    if (upDownName != nullptr) {
        // The up-down is always bound as to a QLineEdit, so upDownName must be given only for line
        // editors.
        row.upDown = new UpDown(static_cast<QLineEdit&>(editor), editor.parentWidget());
        row.upDown->setObjectName(upDownName);
    }
    return row;
}

void SetRowHelp(const Row& row, int number) {
    for (QWidget* control :
         {static_cast<QWidget*>(row.caption), row.editor, static_cast<QWidget*>(row.upDown),
          static_cast<QWidget*>(row.unit), static_cast<QWidget*>(row.back)}) {
        // unit and upDown may be null when the row was made without them.
        if (control != nullptr) {
            shell::SetHelp(*control, number);
        }
    }
}

void SetRowEnabled(const Row& row, bool enabled) {
    // The background label is left out: it stays enabled while the rest of the row is greyed.
    for (QWidget* control : {static_cast<QWidget*>(row.caption), row.editor,
                             static_cast<QWidget*>(row.upDown), static_cast<QWidget*>(row.unit)}) {
        if (control != nullptr) {
            control->setEnabled(enabled);
        }
    }
}

void SetRowVisible(const Row& row, bool visible) {
    for (QWidget* control :
         {static_cast<QWidget*>(row.caption), row.editor, static_cast<QWidget*>(row.upDown),
          static_cast<QWidget*>(row.unit), static_cast<QWidget*>(row.back)}) {
        if (control != nullptr) {
            control->setVisible(visible);
        }
    }
}

// Every row must have a caption, as MakeRow always gives, because each caption is dereferenced.
int CaptionColumn(std::initializer_list<const Row*> rows) {
    int width = 0;
    for (const Row* row : rows) {
        width = std::max(width, shell::LabelTextWidth(*row->caption));
    }
    // E.g. captions of 120 and 95 pixels give 120 + 10 = 130.
    return width + kGroupInnerLeft;
}

int PlaceAligned(const Row& row, int left, int top, int captionWidth) {
    const int unitWidth = row.unit ? shell::LabelTextWidth(*row.unit) : 0;
    const int upDownWidth = row.upDown ? row.upDown->width() : 0;
    // The row's full width: the caption column, the editor, the up-down if any and the unit's text
    // width.
    const int width = captionWidth + row.editor->width() + upDownWidth + unitWidth;
    // The row width is handed on negated.
    return shell::PlaceRow(left, top, -width, row.upDown, row.editor, row.unit, row.caption,
                           row.back);
}

int NumberOr(const QLineEdit& edit, int fallback) {
    bool ok = false;
    // toInt fails on an empty or non-numeric text, e.g. "" or "12a" give fallback while "007"
    // gives 7.
    const int value = edit.text().toInt(&ok);
    return ok ? value : fallback;
}

QStringList PartitionItems(const char* word) {
    QStringList items;
    // E.g. "Раздел" with three partitions gives "Раздел 1", "Раздел 2", "Раздел 3"; with no
    // partitions the list is empty.
    for (int n = 1; n <= model::PartitionCount(); ++n) {
        items << QString("%1 %2").arg(QString::fromUtf8(word)).arg(n);
    }
    return items;
}

QString TrackBarValue(int position) {
    // E.g. 0 gives " (выкл)" and 5 gives " (5)".
    return position == 0 ? QString(" (выкл)") : QString(" (%1)").arg(position);
}

int DigitCount(int value) {
    // The length of the decimal text, e.g. 100 gives 3; a negative value would also count its
    // minus sign.
    return static_cast<int>(QString::number(value).size());
}

}  // namespace zorvel::pages
