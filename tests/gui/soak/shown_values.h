#pragma once

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>

#include "editors/edit_grid.h"

namespace zorvel::window::testing {

// What the shown tabs show the user: each tab, and every grid cell, edit text, tick, choice and
// number of the controls in view on it, one line each, named by tab and control; of a greyed
// control only that it is greyed.
inline QStringList ShownValues(QTabWidget& tabs) {
    QStringList lines;
    for (int i = 0; i < tabs.count(); ++i) {
        if (!tabs.isTabVisible(i)) {
            continue;
        }
        QWidget& sheet = *tabs.widget(i);
        lines << sheet.objectName() + " tab";
        int unnamed = 0;
        for (QWidget* w : sheet.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&sheet)) {
                continue;
            }
            const QString name =
                sheet.objectName() + "/" +
                (w->objectName().isEmpty() ? QString("#%1").arg(unnamed++) : w->objectName());
            // The ticks that hide key codes are set again by every opening, whatever was shown.
            if (w->objectName() == "CB_HideKeyCodes" || w->objectName() == "CB_PK4_KeyHide") {
                continue;
            }
            // A greyed control holds no value the file keeps (a duty period while duty is off).
            if (!w->isEnabledTo(&sheet) && !qobject_cast<editors::TEditSG*>(w)) {
                lines << name + " (disabled)";
                continue;
            }
            if (auto* grid = qobject_cast<editors::TEditSG*>(w)) {
                for (int row = 0; row < grid->RowCount(); ++row) {
                    QStringList cells;
                    for (int col = 0; col < grid->ColCount(); ++col) {
                        cells << editors::ShortText(grid->Cell(col, row));
                    }
                    lines << QString("%1[%2] %3").arg(name).arg(row).arg(cells.join(" | "));
                }
            } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                lines << name + " " + edit->text();
            } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
                lines << name + (box->isChecked() ? " [x]" : " [ ]");
            } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
                lines << name + (radio->isChecked() ? " (o)" : " ( )");
            } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
                lines << name + " " + combo->currentText();
            } else if (auto* number = qobject_cast<QAbstractSpinBox*>(w)) {
                lines << name + " " + number->text();
            }
        }
    }
    return lines;
}

// The lines of one list that the other lacks, each marked with its side ("-" a, "+" b).
inline QStringList ChangedLines(const QStringList& a, const QStringList& b) {
    QStringList changed;
    for (const QString& line : a) {
        if (!b.contains(line)) {
            changed << "- " + line;
        }
    }
    for (const QString& line : b) {
        if (!a.contains(line)) {
            changed << "+ " + line;
        }
    }
    return changed;
}

}  // namespace zorvel::window::testing
