#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <map>
#include <vector>

#include "editors/check_list_editors.h"
#include "editors/edit_grid.h"
#include "editors/popup_editor.h"
#include "editors/popup_list.h"
#include "pages_fixture.h"
#include "shell/hint_table.h"

namespace zorvel::pages::testing {
namespace {

// A widget's place: the names of its ancestors up to the sheet, unnamed ones by their class.
QString PathOf(const QWidget& w, const QWidget& sheet) {
    QString path;
    for (const QWidget* p = &w; p != nullptr && p != &sheet; p = p->parentWidget()) {
        path.prepend('/' + (p->objectName().isEmpty() ? QString(p->metaObject()->className())
                                                      : p->objectName()));
    }
    return sheet.objectName() + path;
}

// A popup of a grid: its editor, hint, fonts and, for a list, its layout, current item and every
// item with whether it may be taken, its colours and its check mark.
QString PopupValue(const editors::PopupEditor& popup) {
    QStringList value;
    const QWidget* editor = popup.Editor();
    value << editor->metaObject()->className() << popup.toolTip()
          << QString::number(shell::HelpContext(popup)) << popup.font().toString()
          << editor->font().toString();
    if (const auto* edit = qobject_cast<const QLineEdit*>(editor)) {
        value << QString::number(edit->maxLength());
    } else if (const auto* list = dynamic_cast<const editors::PopupList*>(editor)) {
        value << QString("columns %1 height %2 flow %3 wrapping %4 current %5")
                     .arg(list->Columns())
                     .arg(list->ItemHeight())
                     .arg(list->flow())
                     .arg(list->isWrapping())
                     .arg(list->currentRow());
        const auto* checks = dynamic_cast<const editors::TEditCLB*>(list);
        for (int i = 0; i < list->count(); ++i) {
            const editors::ItemLook look = list->LookOf(i, false);
            value << QString("%1|%2|%3 on %4|%5")
                         .arg(list->item(i)->text())
                         .arg(list->IsItemEnabled(i))
                         .arg(look.text.name(), look.background.name())
                         .arg(checks != nullptr && checks->Checked(i));
        }
    }
    return value.join(',');
}

// A grid's cells as the user reads them, which cells open which popup, and its popups.
QString GridValue(const editors::TEditSG& grid) {
    QStringList value;
    value << QString("%1x%2 current %3,%4")
                 .arg(grid.ColCount())
                 .arg(grid.RowCount())
                 .arg(grid.Col())
                 .arg(grid.Row());
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int col = 0; col < grid.ColCount(); ++col) {
            const editors::PopupEditor* popup = grid.CellEditor(col, row);
            value << grid.Cell(col, row) + "|" +
                         (popup != nullptr ? popup->Editor()->metaObject()->className() : "");
        }
    }
    for (int col = 0; col < grid.ColCount(); ++col) {
        value << QString::number(grid.ColWidth(col));
        for (const editors::PopupEditor* popup : grid.ColumnEditors(col).popups) {
            value << PopupValue(*popup);
        }
    }
    return value.join(';');
}

// What a widget of the kind shows and lets the user do.
QString ShownValue(const QWidget& w) {
    QStringList value;
    if (const auto* grid = dynamic_cast<const editors::TEditSG*>(&w)) {
        value << GridValue(*grid);
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(&w)) {
        value << edit->text() << QString::number(edit->maxLength()) << edit->inputMask()
              << QString::number(edit->isReadOnly());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        value << button->text() << QString::number(button->isChecked());
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&w)) {
        value << QString::number(combo->currentIndex()) << combo->currentText();
        for (int i = 0; i < combo->count(); ++i) {
            value << combo->itemText(i);
        }
    } else if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        value << label->text();
    } else if (const auto* slider = qobject_cast<const QAbstractSlider*>(&w)) {
        value << QString::number(slider->minimum()) << QString::number(slider->maximum())
              << QString::number(slider->value());
    } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&w)) {
        value << spin->text();
    } else if (const auto* table = qobject_cast<const QTableWidget*>(&w)) {
        value << QString("%1x%2").arg(table->rowCount()).arg(table->columnCount())
              << QString("current %1,%2").arg(table->currentRow()).arg(table->currentColumn());
        for (int row = 0; row < table->rowCount(); ++row) {
            value << QString::number(table->rowHeight(row));
            for (int col = 0; col < table->columnCount(); ++col) {
                const QTableWidgetItem* item = table->item(row, col);
                value << (item != nullptr ? item->text() + "|" + QString::number(item->flags())
                                          : QString("-"));
            }
        }
        for (int col = 0; col < table->columnCount(); ++col) {
            value << QString::number(table->columnWidth(col));
        }
    } else if (const auto* list = qobject_cast<const QListWidget*>(&w)) {
        for (int i = 0; i < list->count(); ++i) {
            value << list->item(i)->text() + "|" + QString::number(list->item(i)->checkState());
        }
    }
    return value.join(';');
}

// The tab row with its captions, and every widget of the shown tabs that shows on its sheet: where
// it is, whether it is enabled, its geometry, colours, font, hint and value.
QStringList ShownPages(window::TFormMain& main) {
    auto* tabs = main.findChild<QTabWidget*>("PagesParam");
    QStringList shown;
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabVisible(i)) {
            continue;
        }
        const QWidget& sheet = *tabs->widget(i);
        shown << QString("tab %1 %2").arg(i).arg(tabs->tabText(i));
        for (const QWidget* w : sheet.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&sheet)) {
                continue;
            }
            const QRect g = w->geometry();
            shown << QString("%1 enabled=%2 %3,%4 %5x%6 bg=%7 fg=%8 font=%9 tip=%10 %11")
                         .arg(PathOf(*w, sheet))
                         .arg(w->isEnabled())
                         .arg(g.x())
                         .arg(g.y())
                         .arg(g.width())
                         .arg(g.height())
                         .arg(w->palette().color(w->backgroundRole()).name())
                         .arg(w->palette().color(w->foregroundRole()).name())
                         .arg(w->font().toString())
                         .arg(w->toolTip().left(40))
                         .arg(ShownValue(*w));
        }
    }
    std::sort(shown.begin(), shown.end());
    // The order Tab walks through each shown sheet.
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabVisible(i)) {
            continue;
        }
        const QWidget* sheet = tabs->widget(i);
        QStringList order;
        for (const QWidget* w = sheet->nextInFocusChain(); w != sheet; w = w->nextInFocusChain()) {
            if (sheet->isAncestorOf(w) && w->isVisibleTo(sheet) &&
                w->focusPolicy() & Qt::TabFocus) {
                order << PathOf(*w, *sheet);
            }
        }
        shown << "tab order " + order.join(' ');
    }
    return shown;
}

// Every grid of the shown tabs with its cells and popups.
QStringList ShownGrids(window::TFormMain& main) {
    auto* tabs = main.findChild<QTabWidget*>("PagesParam");
    QStringList shown;
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->isTabVisible(i)) {
            const QWidget* sheet = tabs->widget(i);
            for (const editors::TEditSG* grid : sheet->findChildren<editors::TEditSG*>()) {
                if (grid->isVisibleTo(sheet)) {
                    shown << grid->objectName() + " " + GridValue(*grid);
                }
            }
        }
    }
    std::sort(shown.begin(), shown.end());
    return shown;
}

class ModelChangeReuseTest : public PagesTest {
  protected:
    // A window started on the model with every page built and drawn, as the user first sees it.
    QStringList FreshStart(model::ModelNumber m) {
        model::SetCurrentModel(m);
        settings_.SetDevice(m);
        if (main_) {
            main_->hide();
        }
        settings_.Load();  // the window takes its settings read, as at start-up
        main_ = std::make_unique<window::TFormMain>(settings_, QStringList{});
        main_->Dialogs().SetRunner(&runner_);
        main_->show();
        SettlePages();
        EXPECT_EQ(model::CurrentModel(), m);
        return ShownPages(*main_);
    }

    // Opens each list popup of the shown grids as the user does, at the first row, moves in it,
    // ticks an item of a check list and leaves with Escape, which stores nothing: the popups
    // carry the use (current item, check marks, items the editor disabled for the row).
    void UseEveryListPopup() {
        auto& tabs = Find<QTabWidget>("PagesParam");
        for (int i = 0; i < tabs.count(); ++i) {
            if (!tabs.isTabVisible(i)) {
                continue;
            }
            tabs.setCurrentIndex(i);
            for (editors::TEditSG* grid : tabs.widget(i)->findChildren<editors::TEditSG*>()) {
                if (!grid->isVisible() || grid->RowCount() < 2) {
                    continue;
                }
                for (int col = 1; col < grid->ColCount(); ++col) {
                    const editors::PopupEditor* popup = grid->CellEditor(col, 1);
                    if (popup == nullptr ||
                        dynamic_cast<editors::PopupList*>(popup->Editor()) == nullptr) {
                        continue;
                    }
                    const QRect cell = grid->CellRect(col, 1);
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                      cell.center() - grid->viewport()->pos());
                    QTest::keyClick(grid, Qt::Key_Return);
                    if (!popup->isVisible()) {
                        continue;
                    }
                    QWidget* list = popup->Editor();
                    QTest::keyClick(list, Qt::Key_Down);
                    if (dynamic_cast<editors::TEditCLB*>(list) != nullptr) {
                        QTest::keyClick(list, Qt::Key_Space);
                    }
                    QTest::keyClick(list, Qt::Key_Escape);
                }
            }
        }
        tabs.setCurrentIndex(0);
    }

    void ChooseModel(model::ModelNumber m) {
        Find<QAction>(QString("mnu_Device%1").arg(m).toUtf8().constData()).trigger();
        SettlePages();
        EXPECT_TRUE(runner_.asked.empty()) << runner_.asked.front().text.toStdString();
    }

    // The pages put off at start-up are built on the event loop's first turn.
    static void SettlePages() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
        }
    }
};

// After every change of model in a chain, every page shows what a fresh start on that model
// shows: whether a page's controls were kept or made anew is not to be seen.
TEST_F(ModelChangeReuseTest, PagesAfterEachChangeMatchAFreshStart) {
    const std::vector<std::vector<model::ModelNumber>> chains = {
        {12, 14, 12}, {14, 22, 14}, {22, 12, 22}, {1, 24, 1},      {9, 20, 9},
        {15, 16, 15}, {13, 3, 13},  {21, 14, 21}, {14, 12, 1, 14}, {18, 11, 5, 18},
    };
    std::map<model::ModelNumber, QStringList> fresh;
    for (const std::vector<model::ModelNumber>& chain : chains) {
        for (const model::ModelNumber m : chain) {
            if (!fresh.contains(m)) {
                fresh[m] = FreshStart(m);
                ASSERT_GT(fresh[m].size(), 50) << "model " << int{m};
            }
        }
    }
    for (const std::vector<model::ModelNumber>& chain : chains) {
        FreshStart(chain.front());
        for (std::size_t i = 1; i < chain.size(); ++i) {
            ChooseModel(chain[i]);
            ASSERT_EQ(model::CurrentModel(), chain[i]);
            const QStringList& expected = fresh[chain[i]];
            const QStringList shown = ShownPages(*main_);
            // The first differences name the controls that differ.
            QStringList onlyFresh;
            QStringList onlyShown;
            std::set_difference(expected.begin(), expected.end(), shown.begin(), shown.end(),
                                std::back_inserter(onlyFresh));
            std::set_difference(shown.begin(), shown.end(), expected.begin(), expected.end(),
                                std::back_inserter(onlyShown));
            EXPECT_TRUE(onlyFresh.isEmpty() && onlyShown.isEmpty())
                << "model " << int{chain.front()} << " to " << int{chain[i]} << " (step " << i
                << "), fresh start only:\n"
                << onlyFresh.mid(0, 5).join('\n').toStdString() << "\nafter the changes only:\n"
                << onlyShown.mid(0, 5).join('\n').toStdString();
        }
    }
}

// A popup used before the change (moved in, ticked, left with Escape; its items disabled for the
// row by the grid) is, after the change, what a fresh start's popup is.
TEST_F(ModelChangeReuseTest, PopupsUsedBeforeAChangeMatchAFreshStart) {
    const std::vector<std::vector<model::ModelNumber>> chains = {
        {12, 14, 12}, {22, 12, 22}, {18, 11, 5, 18}, {21, 14, 21}, {9, 20, 9}};
    std::map<model::ModelNumber, QStringList> fresh;
    for (const std::vector<model::ModelNumber>& chain : chains) {
        for (const model::ModelNumber m : chain) {
            if (!fresh.contains(m)) {
                FreshStart(m);
                fresh[m] = ShownGrids(*main_);
                ASSERT_FALSE(fresh[m].isEmpty()) << "model " << int{m};
            }
        }
    }
    for (const std::vector<model::ModelNumber>& chain : chains) {
        FreshStart(chain.front());
        for (std::size_t i = 1; i < chain.size(); ++i) {
            UseEveryListPopup();
            ChooseModel(chain[i]);
            const QStringList shown = ShownGrids(*main_);
            ASSERT_EQ(shown.size(), fresh[chain[i]].size());
            for (qsizetype g = 0; g < shown.size(); ++g) {
                EXPECT_EQ(shown[g].toStdString(), fresh[chain[i]][g].toStdString())
                    << "model " << int{chain.front()} << " to " << int{chain[i]} << " (step " << i
                    << ")";
            }
        }
    }
}

}  // namespace
}  // namespace zorvel::pages::testing
